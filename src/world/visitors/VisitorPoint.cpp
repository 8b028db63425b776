/*
 * Runs a desk that serves one visitor at a time. A visitor is assigned through SetCurrentUnit, and
 * his arrival on the pad makes PostOrder pick an item and announce it. The player delivers by
 * stepping on the pad, a policeman through PlaceItem, and both paths end in CompleteOrder, which
 * releases the visitor and the seats. _currentUnit reserves the desk, while _hasOrder says that
 * the item has been chosen.
 */
#include "world/visitors/VisitorPoint.h"

#include "core/Layers.h"
#include "core/state/AppEventProvider.h"
#include "core/tools/Random.h"
#include "core/widgets/Bubble.h"
#include "core/widgets/UIFactory.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "units/clients/AIUnit.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"

namespace sh {

SH_COMPONENT(VisitorPoint);

namespace {
constexpr float BUBBLE_HEIGHT = 0.4f;
}

void VisitorPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, IsEnableOnStart, _storageView2, _policeAnimator, _isCanBuy);
    fields.Require({"interactiveView", "storageView"});
}

void VisitorPoint::SetConfig(const BasePointConfig& config) {
    _seats = GetNode().GetComponentsInChildren<VisitorSeatView>();
    BuyablePoint::SetConfig(config);
    // Rebuilt from the storages: one type with a single storage, two entries with the second one.
    _currentNeedResList = {_storageView->ParamType()};
    if (_storageView2)
        _currentNeedResList.push_back(_storageView2->ParamType());
    if (_policeAnimator)
        _policeAnimator->SetTrigger("Sitting_2");
    for (const auto& seat : _seats)
        seat->Init();
    // Must stay ahead of the start-bought branch, which turns the pad on again; the other way
    // round, such a desk would be left without its delivery pad.
    if (!_isCanBuy) {
        _interactiveView->SetActive(false);
        _playerView->SetIsPlayerEnterFlag(false);
    }
    if (IsEnableOnStart) {
        StartBought();
        ShowSeats();
        _interactiveView->SetActive(true);
        KeepPadAsTrigger();
        // The furniture is hidden until the desk is bought, so one that starts bought would stand without it.
        ShowAssets();
    }
    if (_isBought)
        CycleComplete(*this);
}

void VisitorPoint::CompleteBuy(bool byPlayer) {
    BuyablePoint::CompleteBuy(byPlayer);
    StopSelling();
    ShowSeats();
    // Played for the player's own purchase only, not when the desk is bought by other means.
    if (byPlayer)
        _interactiveView->PlayVfx();
    KeepPadAsTrigger();
    ShowAssets(); // hidden until now, like the start-bought desk's
    ShowNextPoints();
}

void VisitorPoint::ShowSeats() {
    for (const auto& seat : _seats)
        seat->Show();
}

Ref<VisitorSeatView> VisitorPoint::GetFreePoint() const {
    // An assigned visitor blocks the desk from the moment he is set, even if he is still on his
    // way and the seats are free.
    return _currentUnit ? nullptr : FirstFreeSeat(_seats);
}

void VisitorPoint::OnInteractiveTriggerEnter(Collider& other) {
    if (IsPlayer(other)) {
        _playerEnter = true;
        TryTakeFromPlayer();
    } else if (IsExpectedVisitor(other)) {
        PostOrder();
    }
}

// Other units may cross the pad too, so the layer alone is not enough: the unit found under the
// collider must be the very one assigned.
bool VisitorPoint::IsExpectedVisitor(Collider& other) const {
    return _currentUnit && other.Layer() == AI_UNIT_LAYER &&
           other.GetNode().GetComponentInChildren<AIUnit>() == _currentUnit;
}

void VisitorPoint::PostOrder() {
    _currentNeedRes = Random::RandomValue(_currentNeedResList);
    if (!_bubble) {
        _bubble = _uiFactory->SpawnBubble();
        _bubble->Show(NameOf(_currentNeedRes), false);
        _bubble->UpdatePosition(Unflat(Flat(Position()), BUBBLE_HEIGHT), Vec3(0));
    }
    // Set before the event, because a listener that answers with PlaceItem at once would be turned
    // away without it.
    _hasOrder = true;
    OnCustomerCame(*this);
}

void VisitorPoint::TryTakeFromPlayer() {
    // The order is posted as soon as the visitor reaches the pad, but the player's item is
    // accepted only once he is actually seated.
    const bool seatTaken = AnyOf(_seats, [](const Ref<VisitorSeatView>& seat) { return !seat->IsFree(); });
    if (!_isBought || !_currentUnit || !seatTaken || _currentUnit->State() != UnitState::VisitorSeat)
        return;
    if (_currentNeedRes == GameParamType::None || _items->GetItemCountFromPlayer(_currentNeedRes) == 0)
        return;
    // One item serves a visitor: a player who carries 3 of the kind keeps 2.
    _items->LateMoveItemsFromPlayer(*_storageView, _currentNeedRes, 1, true);
    CompleteOrder();
}

// What a policeman brings is used up too: kept, it would pile up on the desk by one a visitor, for good.
void VisitorPoint::PlaceItem(IStorage& from) {
    // If the player was quicker, the order is gone by the time the policeman arrives, and he keeps
    // his item.
    if (!_hasOrder)
        return;
    _items->MoveItemsFromTo(from, *_storageView, _currentNeedRes, 1, true);
    CompleteOrder();
}

void VisitorPoint::CompleteOrder() {
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::VisitorGotItem);
    std::exchange(_currentUnit, nullptr)->SetCashRegister();
    _uiFactory->RemoveBubble(std::exchange(_bubble, nullptr));
    // By now _currentUnit is empty, so a listener that hears of a freed seat can get it from
    // GetFreePoint.
    for (const auto& seat : _seats)
        seat->SetFree(true);
    // Both flags drop before OrderComplete, so its listeners find the desk ready for the next
    // visitor.
    _hasOrder = _awaitClerk = false;
    OrderComplete(*this);
}

} // namespace sh
