#pragma once

#include "core/windows/BaseUIView.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Sprite.h"

namespace sh {

class Image;

/// An icon that bursts out of a place on the screen, flies to its counter and shrinks into it.
class ResourceBubbleUI : public BaseUIView {
public:
    using Pool = PoolOf<ResourceBubbleUI>;

    Event<ResourceBubbleUI&> OnFinished;

    void Describe(Fields& fields) override;

    void SetConfig(Node& parent, Vec2 startPos, Vec2 targetPos, Sprite icon, float delay);
    void Hide();

private:
    void Fly(Vec2 to, float duration, float delay, Ease ease, Action then);
    void FlyToTarget();
    void Shrink();

    Ref<Image> _icon;
    float _firstPhaseDuration = 0.2f;
    float _secondPhaseDelay = 0.2f;
    float _secondPhaseDuration = 0.2f;
    Vec2 _targetPos{0};
    Tween _tween;
};

} // namespace sh
