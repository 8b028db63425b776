#pragma once

#include "core/windows/BaseUIView.h"
#include "engine/anim/Tween.h"

namespace sh {

/// How a window comes and goes. It plays in unscaled time, and calls back when it has ended.
class BaseUIAnimation : public BaseUIView {
public:
    float DurationShow = 0.3f;
    float DurationHide = 0.1f;
    Ease CurveShow = Ease::InOutSine;
    Ease CurveHide = Ease::InOutSine;

    void Describe(Fields& fields) override;
    virtual void Init();

    // `windowRect` is the window's panel, if it has one.
    virtual void PlayOpenAnimation(Ref<RectTransform> windowRect, Action callback) = 0;
    virtual void PlayCloseAnimation(Ref<RectTransform> windowRect, Action callback) = 0;

protected:
    /// Replaces the running tween, whose callback is dropped.
    void Play(const Tween& motion, Ease curve, Action callback);

    Ref<RectTransform> _cacheRect;

private:
    Ref<RectTransform> _target;
    Tween _tween;
};

} // namespace sh
