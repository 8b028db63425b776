/*
 * Opens and closes a window by tweening the local scale of its panel, with the durations and
 * curves that it inherits from the base class.
 */
#include "core/windows/ScaleGuiAnim.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace sh {

SH_COMPONENT(ScaleGuiAnim);

void ScaleGuiAnim::Describe(Fields& fields) {
    BaseUIAnimation::Describe(fields);
    SH_FIELDS(fields, _showStartScale, _hideEndScale);
}

ScaleGuiAnim& ScaleGuiAnim::CopyFrom(Ref<ScaleGuiAnim> source) {
    if (source) {
        DurationShow = source->DurationShow;
        DurationHide = source->DurationHide;
        CurveShow = source->CurveShow;
        CurveHide = source->CurveHide;
        _showStartScale = source->_showStartScale;
        _hideEndScale = source->_hideEndScale;
    }
    return *this;
}

Node& ScaleGuiAnim::Panel(Ref<RectTransform> windowRect) const {
    // The caller's rectangle wins over the cached one. One of the two must be set, as the result
    // is dereferenced.
    return (windowRect ? windowRect : _cacheRect)->GetNode();
}

void ScaleGuiAnim::PlayOpenAnimation(Ref<RectTransform> windowRect, Action callback) {
    // Set at once, so that a panel left at another scale, such as 0.7 after a close, starts from
    // 0.5 by default.
    Panel(windowRect).SetLocalScale(_showStartScale);
    Play(tween::Scale(Panel(windowRect), 1, DurationShow), CurveShow, std::move(callback));
}

void ScaleGuiAnim::PlayCloseAnimation(Ref<RectTransform> windowRect, Action callback) {
    Play(tween::Scale(Panel(windowRect), _hideEndScale, DurationHide), CurveHide, std::move(callback));
}

} // namespace sh
