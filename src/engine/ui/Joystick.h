#pragma once

#include "engine/ui/Pressable.h"

namespace sh {

/// A stick that appears wherever its rectangle is pressed, and trails a finger that goes beyond its rim.
/// Show and hide the whole control with SetActive.
class Joystick : public Pressable {
public:
    void Describe(Fields& fields) override;

    /// Right and up, at most 1 long; zero when untouched or inside the dead zone.
    Vec2 Direction() const { return _direction; }
    /// Until the next press.
    void HideBackground();

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool inside) override;

protected:
    void Construct() override;
    void OnDisable() override;

private:
    Ref<Node> _background;
    Ref<Node> _handle;
    float _radius = 110;
    float _deadZone = 0.1f;
    Vec2 _center{0};
    Vec2 _direction{0};
};

} // namespace sh
