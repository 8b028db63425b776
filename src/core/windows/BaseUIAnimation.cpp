#include "core/windows/BaseUIAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace sh {

void BaseUIAnimation::Describe(Fields& fields) {
    SH_FIELDS(fields, _target, DurationShow, DurationHide, CurveShow, CurveHide);
}

void BaseUIAnimation::Init() {
    _cacheRect = _target ? _target.Get() : &GetRectTransform();
}

// Also for a slide: an opening left running would report its window open after it has closed.
void BaseUIAnimation::Play(const Tween& motion, Ease curve, Action callback) {
    _tween.Kill();
    _tween = motion.SetEase(curve).SetClock(TweenClock::Unscaled).OnComplete(std::move(callback));
}

} // namespace sh
