/*
 * Carries a press from the engine's button to the callback. OnClick turns the press away if the
 * button is disabled or another one holds the tutorial lock; otherwise it raises the sound event
 * and starts the dip. When the dip ends, OnPushed makes the button ready again, runs the callback
 * and then raises the shared event. The engine's button is disabled during the dip, so a second
 * press meanwhile does nothing.
 */
#include "core/windows/BaseButton.h"

#include "engine/base/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(BaseButton);

namespace {

constexpr float PUSHED_SCALE = 0.9f;
constexpr float PUSH_TIME = 0.1f;

void Recolor(Image* image, Color color) {
    if (image)
        image->SetColor(color);
}

// Compares the squared length, so tiny rounding errors still count as zero. Opaque black (0, 0, 0,
// 1) has length 1 and is applied, while (0, 0, 0, 0) is skipped.
void RecolorUnlessZero(Image* image, Color color) {
    const Vec4 parts(color.R, color.G, color.B, color.A);
    if (glm::dot(parts, parts) >= 1e-10f)
        Recolor(image, color);
}

} // namespace

void BaseButton::Describe(Fields& fields) {
    SH_FIELDS(fields, _button, _clickSound, _image, _back, _front1, _front2, _texts);
    SH_FIELDS(fields, _interactableColorBack, _interactableColorFront1, _interactableColorFront2);
    SH_FIELDS(fields, _unInteractableColorBack, _unInteractableColorFront1, _unInteractableColorFront2);
}

Ref<BaseButton> BaseButton::_allowedTutorialButton;

void BaseButton::ClearShared() {
    ClickSoundEvent.Clear();
    AnyButtonClickedEvent.Clear();
    _allowedTutorialButton = nullptr;
}

// Found at once, so that a window may set its buttons up before it is first shown.
void BaseButton::Construct() {
    if (!_button)
        _button = GetNode().GetComponent<Button>();
}

void BaseButton::OnEnable() {
    // A press that was cut short by a return to the pool would leave the button deaf in its next life.
    if (_pushing && !_visibleTween.IsActive())
        EndPush();
    if (!_button)
        _button = GetNode().GetComponent<Button>();
    if (!_button)
        return;
    // OnEnable runs again each time the button is enabled. Without the clearing, handlers would
    // pile up and one press would count several times. Listeners that others put on the engine's
    // button are dropped as well.
    _button->OnClick.Clear();
    _button->OnClick.Add(this, &BaseButton::OnClick);
}

BaseButton& BaseButton::SetCallback(Action callback) {
    Callback = std::move(callback);
    return *this;
}

bool BaseButton::Interactable() const {
    return _button && _button->IsInteractable();
}

void BaseButton::SetInteractable(bool interactable) {
    SetInteractableButton(interactable);
    ApplyColors(interactable);
    if (const Ref<Text> second = TextAt(1))
        second->SetActive(interactable);
}

// The dip uses this instead of SetInteractable, so that the colours and the second label do not
// flicker at each press.
void BaseButton::SetInteractableButton(bool interactable) {
    if (_button)
        _button->SetInteractable(interactable);
}

void BaseButton::ApplyColors(bool interactable) {
    Recolor(_back, interactable ? _interactableColorBack : _unInteractableColorBack);
    Recolor(_front1, interactable ? _interactableColorFront1 : _unInteractableColorFront1);
    Recolor(_front2, interactable ? _interactableColorFront2 : _unInteractableColorFront2);
}

void BaseButton::SetColors(Color image, Color back, Color front1, Color front2) {
    Recolor(_image, image);
    RecolorUnlessZero(_back, back);
    RecolorUnlessZero(_front1, front1);
    RecolorUnlessZero(_front2, front2);
}

// Past the end it gives an empty handle: with a single label, SetInteractable finds no second one
// to show or hide.
Ref<Text> BaseButton::TextAt(int element) const {
    return element < Count(_texts) ? _texts[element] : nullptr;
}

void BaseButton::SetText(int element, std::string_view text) {
    if (const Ref<Text> label = TextAt(element))
        label->SetText(text);
}

void BaseButton::SetTextColor(int element, Color color) {
    if (const Ref<Text> label = TextAt(element))
        label->SetColor(color);
}

BaseButton& BaseButton::SetSprite(Sprite sprite) {
    _image->SetSprite(sprite);
    return *this;
}

void BaseButton::MakeTutorialButton() {
    // There is one slot for all buttons, so a later call replaces the earlier choice.
    _allowedTutorialButton = this;
}

void BaseButton::OnClick() {
    if (!Interactable() || (_allowedTutorialButton && _allowedTutorialButton != this))
        return;
    // An accepted press lifts the lock for the other buttons too.
    _allowedTutorialButton = nullptr;
    PushFeedback();
    // The default of -1 is replaced for good before the event, so listeners never hear it.
    if (_clickSound == -1)
        _clickSound = 1;
    ClickSoundEvent(_clickSound);
}

void BaseButton::PushFeedback() {
    SetInteractableButton(false);
    _pushing = true;
    _visibleTween.Kill();
    // A killed tween may have left the button part-way down, and the new dip has to start from
    // full size.
    GetNode().SetLocalScale(1);
    _visibleTween = Sequence(*this)
                        .Append(tween::Scale(GetNode(), PUSHED_SCALE, PUSH_TIME).SetEase(Ease::InSine))
                        .Append(tween::Scale(GetNode(), 1, PUSH_TIME).SetEase(Ease::OutBack))
                        .OnComplete({this, &BaseButton::OnPushed});
}

void BaseButton::OnPushed() {
    // Comes before the callback, which may disable the button, as AdBaseButton::ShowAd does. The
    // other way round, EndPush would enable it again.
    EndPush();
    Callback();
    AnyButtonClickedEvent();
}

// OnEnable calls this too, for a press that was cut short; the callback is then not run.
void BaseButton::EndPush() {
    _pushing = false;
    GetNode().SetLocalScale(1);
    SetInteractableButton(true);
}

} // namespace sh
