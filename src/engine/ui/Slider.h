#pragma once

#include "engine/ui/Pressable.h"

namespace sh {

class Image;
class RectTransform;

/// A value shown as a filled image and a handle, from left to right. Make it not interactable for a plain gauge.
class Slider : public Pressable {
public:
    Event<float> OnValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamped to the range; a change raises OnValueChanged.
    void SetValue(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);

    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;

protected:
    void Construct() override;

private:
    void Redraw();

    Ref<Image> _fill;
    Ref<RectTransform> _handle;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
};

} // namespace sh
