/*
 * Opens a door when a unit or the player enters its trigger and closes it after they leave, with
 * the door type deciding who counts. A unit's exit schedules the close after a cooldown, while the
 * player's exit closes it at once. The handlers share _isPrisonerEnter, which is set while a unit
 * stands inside: it keeps further units from replaying the opening and blocks a close.
 */
#include "world/doors/DoorView.h"

#include "core/Layers.h"
#include "core/timing/InvokeSystem.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "units/clients/AIUnit.h"
#include "world/areas/OffAvoidCollider.h"
#include "world/doors/SlidingDoorAnimator.h"

namespace sh {

SH_COMPONENT(DoorView);

void DoorView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _animationOpen, _animationClose, _doorType, _cooldownClose, _slidingDoorAnimator);
    fields.Check(_slidingDoorAnimator || (_animationOpen && _animationClose),
                 "a slidingDoorAnimator or both animations");
}

bool DoorView::IsUnitThatOpens(const Collider& other) const {
    return other.Layer() == AI_UNIT_LAYER && _doorType != DoorType::Room;
}

bool DoorView::IsPlayerThatOpens(const Collider& other) const {
    return other.Layer() == PLAYER_LAYER && _doorType != DoorType::Cell;
}

void DoorView::OnTriggerEnter(Collider& other) {
    if (IsUnitThatOpens(other))
        OnUnitEnter(other);
    else if (IsPlayerThatOpens(other))
        PlayAnimation(true);
}

void DoorView::OnUnitEnter(Collider& other) {
    if (_doorType == DoorType::Street) {
        if (other.GetNode().GetComponent<OffAvoidCollider>())
            return;
        if (const Ref<AIUnit> unit = other.GetNode().GetComponent<AIUnit>())
            unit->OnCollider();
    }
    if (!_isPrisonerEnter)
        PlayAnimation(true);
}

void DoorView::OnTriggerStay(Collider& other) {
    // With two units inside, the first to leave clears the flag and schedules a close; the next
    // stay event of the other sets the flag again and cancels that close. The exchange limits the
    // cancel to the moment the flag changes.
    if (IsUnitThatOpens(other) && !std::exchange(_isPrisonerEnter, true))
        InvokeSystem::CancelInvoke({this, &DoorView::CloseDoorsEnter}, true);
}

void DoorView::OnTriggerExit(Collider& other) {
    if (IsUnitThatOpens(other)) {
        _isPrisonerEnter = false;
        InvokeSystem::StartInvoke({this, &DoorView::CloseDoorsEnter}, _cooldownClose);
    } else if (IsPlayerThatOpens(other)) {
        CloseDoorsEnter();
    }
}

void DoorView::CloseDoorsEnter() {
    // When the player leaves a street door while a unit is still inside, the flag keeps it open
    // for the unit.
    if (!_isPrisonerEnter)
        PlayAnimation(false);
}

void DoorView::PlayAnimation(bool open) {
    if (!_slidingDoorAnimator)
        (open ? _animationOpen : _animationClose)->Play();
    else if (open)
        _slidingDoorAnimator->OpenDoors();
    else
        _slidingDoorAnimator->CloseDoors();
}

} // namespace sh
