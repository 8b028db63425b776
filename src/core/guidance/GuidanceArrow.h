#pragma once

#include "core/BaseView.h"
#include "core/Interfaces.h"

namespace sh {

enum class ArrowState { None, Show, Hide };

/// What the two arrows share. Whoever shows an arrow hides it before its target goes.
class GuidanceArrow : public BaseView, public ITickableSystem {
public:
    virtual void Show(Node& target, Vec3 offset);
    void ShowLastTarget();
    void Hide(bool nullLastTarget);
    /// Forgets without hiding.
    virtual void Clear();

    ArrowState State() const { return _state; }
    Ref<Node> Target() const { return _target; }

    void Tick(float deltaTime) override;

protected:
    virtual void SetVisible(bool visible) = 0;
    virtual void PointAt(Vec3 aim) = 0;

private:
    ArrowState _state = ArrowState::None;
    Ref<Node> _target;
    Ref<Node> _lastTarget;
    Vec3 _offset{0};
};

} // namespace sh
