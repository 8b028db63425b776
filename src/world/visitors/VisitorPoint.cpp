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
    _currentNeedResList = {_storageView->ParamType()};
    if (_storageView2)
        _currentNeedResList.push_back(_storageView2->ParamType());
    if (_policeAnimator)
        _policeAnimator->SetTrigger("Sitting_2");
    for (const auto& seat : _seats)
        seat->Init();
    _interactiveView->SetActive(_isCanBuy || IsEnableOnStart);
    if (IsEnableOnStart) {
        FinishPurchase(false);
        ShowSeats();
        CycleComplete(*this);
    }
}

void VisitorPoint::CompleteBuy(bool byPlayer) {
    BuyablePoint::CompleteBuy(byPlayer);
    ShowSeats();
}

void VisitorPoint::ShowSeats() {
    for (const auto& seat : _seats)
        seat->Show();
}

Ref<VisitorSeatView> VisitorPoint::GetFreePoint() const {
    return _currentUnit ? nullptr : FirstFreeSeat(_seats);
}

void VisitorPoint::OnInteractiveTriggerEnter(Collider& other) {
    if (IsPlayer(other)) {
        _playerEnter = true;
        TryTakeFromPlayer();
    } else if (!_hasOrder && IsExpectedVisitor(other)) {
        PostOrder();
    }
}

bool VisitorPoint::IsExpectedVisitor(Collider& other) const {
    return _currentUnit && other.Layer() == AI_UNIT_LAYER &&
           other.GetNode().GetComponentInChildren<AIUnit>() == _currentUnit;
}

void VisitorPoint::PostOrder() {
    _currentNeedRes = Random::RandomValue(_currentNeedResList);
    _bubble = _uiFactory->SpawnBubble();
    _bubble->Show(NameOf(_currentNeedRes), false);
    _bubble->UpdatePosition(Unflat(Flat(Position()), BUBBLE_HEIGHT), Vec3(0));
    _hasOrder = true;
    OnCustomerCame(*this);
}

void VisitorPoint::TryTakeFromPlayer() {
    if (!_hasOrder || _currentUnit->State() != UnitState::VisitorSeat ||
        _items->GetItemCountFromPlayer(_currentNeedRes) == 0)
        return;
    _items->LateMoveItemsFromPlayer(*_storageView, _currentNeedRes, 1, true);
    CompleteOrder();
}

// What a policeman brings is used up too: kept, it would pile up on the desk by one a visitor, for good.
void VisitorPoint::PlaceItem(IStorage& from) {
    if (!_hasOrder)
        return;
    _items->MoveItemsFromTo(from, *_storageView, _currentNeedRes, 1, true);
    CompleteOrder();
}

void VisitorPoint::CompleteOrder() {
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::VisitorGotItem);
    std::exchange(_currentUnit, nullptr)->SetCashRegister();
    _uiFactory->RemoveBubble(std::exchange(_bubble, nullptr));
    for (const auto& seat : _seats)
        seat->SetFree(true);
    _hasOrder = _awaitClerk = false;
    OrderComplete(*this);
}

} // namespace sh
