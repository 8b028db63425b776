/*
 * Turns collisions with a floor trigger into events and controls the visible pieces around it. A
 * collider is first handed to the subscribers, and then the outline's body reacts if it was the
 * player. The template may omit the pieces, so the methods test for them before use. Visibility is
 * split: Show and Hide cover text, outline and trigger, while the picture and the outline's body
 * have calls of their own.
 */
#include "world/points/InteractiveView.h"

#include "core/effects/FxFactory.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

constexpr float CONFETTI_TIME = 1.5f;
constexpr float TRIGGER_HEIGHT = 1;

void SetActiveIfSet(Ref<Node> node, bool active) {
    if (node)
        node->SetActive(active);
}

} // namespace

SH_COMPONENT(InteractiveView);

void InteractiveView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _text, _outline, _pointImage, _particlePoint, _collider, _animation, _outlineBodyAnimation,
              _size);
}

void InteractiveView::Construct() {
    if (!_collider)
        _collider = GetNode().GetComponent<Collider>();
    // Only a box can take the size; a collider of another shape keeps its own even when `_size` is
    // given.
    if (const Ref<BoxCollider> box = _collider.As<BoxCollider>(); box && _size)
        box->SetSize(Unflat(*_size, TRIGGER_HEIGHT));
}

void InteractiveView::OnTriggerEnter(Collider& other) {
    TriggerEnterAction(other);
    PlayOutlineClip(other, "Increase");
}

void InteractiveView::OnTriggerExit(Collider& other) {
    TriggerExitAction(other);
    PlayOutlineClip(other, "Decrease");
}

void InteractiveView::PlayOutlineClip(const Collider& other, std::string_view clip) {
    if (_outlineBodyAnimation && IsPlayer(other))
        _outlineBodyAnimation->Play(clip);
}

void InteractiveView::SetText(std::string_view text) {
    if (_text)
        _text->SetText(text);
}

void InteractiveView::PlayVfx() {
    // Without a particle point the confetti starts at the pad's own position.
    _fxFactory->PlayFx(FXType::Confetti, CONFETTI_TIME, _particlePoint ? _particlePoint->Position() : Position());
}

void InteractiveView::SetShown(bool shown) {
    if (_text)
        _text->SetActive(shown);
    SetActiveIfSet(_outline, shown);
    // The trigger follows the visuals, so a hidden pad notices nobody unless ActivateCollider is
    // called afterwards.
    EnableCollider(shown);
}

void InteractiveView::EnableCollider(bool enabled) {
    if (_collider)
        _collider->SetEnabled(enabled);
}

void InteractiveView::HidePointImage() {
    SetActiveIfSet(_pointImage, false);
}

void InteractiveView::ActivateOutlineBody() {
    if (_outlineBodyAnimation)
        _outlineBodyAnimation->SetActive(true);
}

void InteractiveView::DeactivateOutlineBody() {
    if (_outlineBodyAnimation)
        _outlineBodyAnimation->SetActive(false);
}

void InteractiveView::ResetOutlineBodyScale() {
    if (_outlineBodyAnimation)
        _outlineBodyAnimation->GetNode().SetLocalScale(1);
}

void InteractiveView::DisableVisual() {
    // The outline and the collider are left as they are, so a caller that wants the whole pad gone
    // also calls Hide.
    HidePointImage();
    DeactivateOutlineBody();
    if (_text)
        _text->SetActive(false);
}

void InteractiveView::PlayAnimation() {
    if (_animation)
        _animation->Play();
}

void InteractiveView::StopAnimation() {
    if (_animation) {
        _animation->Stop();
        _animation->Rewind();
    }
    // Done even without a clip, so the pad ends at full scale in either case.
    GetNode().SetLocalScale(1);
}

} // namespace sh
