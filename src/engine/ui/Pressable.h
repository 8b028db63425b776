#pragma once

#include "engine/scene/Component.h"

namespace sh {

/// Takes the presses that land in its node's rectangle. Points are in the node's own units.
class Pressable : public Component {
public:
    void Describe(Fields& fields) override;

    /// When off it still stops a press, but does nothing with it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// The node's rectangle, widened by the padding.
    Rect TouchArea() const;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// `inside` is false too when the press was taken away.
    virtual void OnRelease(bool /*inside*/) {}

protected:
    void Construct() override;

private:
    bool _interactable = true;
    Vec2 _padding{0};
};

} // namespace sh
