#include "world/seats/HoldingPoint.h"

#include "core/Layers.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/seats/SeatView.h"

namespace sh {

void HoldingPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, IsEnableOnStart, _entryView, _prisonIcon, _blockColliderList);
    fields.Require({"interactiveView", "entryView"});
}

// Counted from the seats rather than kept by hand: a seat taken without a hand-over (the tutorial seats one of its
// prisoners itself) is not counted in, while every seat freed is counted out, so a tally drifts below what the
// point holds and lets in more than it has room for.
int HoldingPoint::UnitCount() const {
    return Count(_places) - CountFreeSeats(_places);
}

// Capped by the seats too: one let in beyond them has no seat to go to, and stays behind with whoever led him.
int HoldingPoint::EmptyPlace() const {
    return std::min(_capacity, Count(_places)) - UnitCount();
}

void HoldingPoint::SetUpPlaces(const BasePointConfig& config, int defaultCapacity) {
    for (const auto& place : _places) {
        place->Show();
        place->OnFree.Add(this, &HoldingPoint::OnFreePlace);
    }
    _capacity = static_cast<int>(FirstLevelParam(config, GameParamType::Capacity, static_cast<float>(defaultCapacity)));
    _entryView->TriggerEnterAction.Add(this, &HoldingPoint::OnEntryEnter);
    _entryView->TriggerExitAction.Add(this, &HoldingPoint::OnEntryExit);
    _entryView->SetActive(false);
}

void HoldingPoint::OpenEntry() {
    _entryView->SetActive(true);
    ShowFreeIcons(true);
}

void HoldingPoint::ShowFreeIcons(bool shown) {
    for (const auto& icon : _prisonIcon)
        icon->SetActive(shown);
}

void HoldingPoint::CheckFull() {
    if (HaveEmptyPlace())
        return;
    ShowFreeIcons(false);
    OnFull();
}

void HoldingPoint::EnableBlockCollider(bool flag) {
    for (const auto& collider : _blockColliderList)
        collider->SetEnabled(flag);
}

void HoldingPoint::OnEntryEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    _playerAtEntry = true;
    OnPlayerAtEntry();
    if (TakeFromPlayer())
        _device->Vibrate(Haptic::LightImpact);
}

void HoldingPoint::OnEntryExit(Collider& other) {
    if (IsPlayer(other))
        _playerAtEntry = false;
    else if (other.Layer() == AI_UNIT_LAYER && OnUnitLeftEntry(other) && _playerAtEntry)
        TakeFromPlayer();
}

void HoldingPoint::OnFreePlace() {
    ShowFreeIcons(true);
    RaiseFree();
}

} // namespace sh
