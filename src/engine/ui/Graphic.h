#pragma once

#include "engine/scene/Component.h"

namespace sh {

class RectTransform;
class UiPainter;
class UiSystem;

/// Something drawn in a node's rectangle: on a canvas, or without one as a decal in the world.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    RectTransform& GetRectTransform() const;
    /// Whether a press stops here instead of reaching what is behind.
    bool BlocksPresses() const { return _blocksPresses; }

    virtual void Paint(UiPainter& painter) = 0;

protected:
    void Construct() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color;
    bool _blocksPresses = false;
    mutable RectTransform* _rect = nullptr;
    Inject<UiSystem> _ui{this};
};

} // namespace sh
