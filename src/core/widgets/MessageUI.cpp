/*
 * Plays a pooled notice from SetConfig to OnFinished. The rise and fade run as one sequence, while
 * Hide and Move share a second tween. Either the sequence or Hide can finish the notice, and both
 * do so through OnCompleted.
 */
#include "core/widgets/MessageUI.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace sh {

SH_COMPONENT(MessageUI);

namespace {

constexpr float DURATION = 2;
constexpr float RISE = 250;
constexpr float HIDE_RISE = 120;
constexpr float HIDE_TIME = 0.5f;
constexpr float MOVE_TIME = 0.2f;

} // namespace

void MessageUI::Describe(Fields& fields) {
    SH_FIELDS(fields, _text, _back, _animation, _defaultBackColor, _defaultTextColor);
    fields.Require({"text", "back", "animation"});
}

// Puts back everything an earlier showing may have changed: parent, scale, position, clip and the
// faded colours.
void MessageUI::SetConfig(Node& parent, std::string_view text) {
    GetNode().SetParent(parent, Keep::Local);
    GetNode().SetLocalScale(1);
    GetRectTransform().SetAnchoredPosition(Vec2(0));
    _animation->Stop();
    _animation->Rewind();
    _text->SetText(text);
    _text->SetColor(_defaultTextColor);
    _back->SetColor(_defaultBackColor);

    const float half = DURATION / 2;
    _visibleTween.Kill();
    // The rise takes 2 seconds. The text fades during the first and the background during the
    // second, so both are gone when it ends.
    _visibleTween = Sequence(*this)
                        .Append(tween::LocalMoveY(GetNode(), RISE, DURATION).SetEase(Ease::Linear))
                        .Insert(0, tween::Fade(*_text, 0, half).SetEase(Ease::Linear))
                        .Insert(half, tween::Fade(*_back, 0, half).SetEase(Ease::Linear))
                        .OnComplete({this, &MessageUI::OnCompleted});
}

void MessageUI::OnCompleted() {
    // After an early Hide the sequence is still running; killing it keeps it from completing the
    // notice a second time.
    std::exchange(_visibleTween, {}).Kill();
    OnFinished(*this);
}

void MessageUI::Hide() {
    _animation->Play();
    _moveTween.Kill();
    RectTransform& rect = GetRectTransform();
    // Relative to the current place: from y 80 it goes to 200.
    _moveTween = tween::AnchorMoveY(rect, rect.AnchoredPosition().y + HIDE_RISE, HIDE_TIME)
                     .OnComplete({this, &MessageUI::OnCompleted});
}

void MessageUI::Move(float newPos) {
    // Shares its tween with Hide, so a Move replaces an exit still under way.
    _moveTween.Kill();
    _moveTween = tween::LocalMoveY(GetNode(), newPos, MOVE_TIME);
}

} // namespace sh
