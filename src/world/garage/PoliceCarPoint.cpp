/*
 * Runs the endless cycle of a patrol car: order, delivery, trip, payment, next order. Tick takes
 * items from the player and PlaceItem takes them from clerks; both count them against
 * _requiredResources, and emptying that list completes the order. The driver then turns and
 * vanishes, the car drives out and back on a timed bar, and the driver reappears and goes to the
 * register. His return posts the next order. CompleteBuy must run first, since it prepares the car
 * and the driver and posts the first order.
 */
#include "world/garage/PoliceCarPoint.h"

#include <array>

#include "core/balance/BalanceConfig.h"
#include "core/effects/FxFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/timing/GameProgressFactory.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/Random.h"
#include "core/widgets/BubbleView.h"
#include "core/widgets/ProgressBarView.h"
#include "core/widgets/UIFactory.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Fields.h"
#include "units/staff/AICarPoliceman.h"
#include "world/garage/PoliceCarView.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/items/TrashPointView.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"
#include "world/points/PointsFactory.h"

namespace sh {

SH_COMPONENT(PoliceCarPoint);

namespace {

constexpr std::array SUPPLIES{GameParamType::Res1, GameParamType::Res2, GameParamType::Res4};

constexpr float TRIP_TIME = 16;
constexpr float FIRST_TRIP_TIME = 5;
constexpr float TURN_TIME = 0.5f;
constexpr float TELEPORT_TIME = 1;
constexpr float TELEPORT_HEIGHT = 0.25f;
/// Carrying this many of one kind after a delivery brings up the hint about the bin.
constexpr int LEFTOVERS_FOR_HINT = 2;

} // namespace

void PoliceCarPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, IsEnableOnStart, _car, _carPath, _cop, _copPosition, _bubblePosition, _progressBarPosition,
              _minResAmount, _maxResAmount, _pointTimer);
    fields.Require(
        {"interactiveView", "car", "carPath", "cop", "copPosition", "bubblePosition", "progressBarPosition"});
}

void PoliceCarPoint::SetConfig(const BasePointConfig& config) {
    BuyablePoint::SetConfig(config);
    // StartTrip switches the pad off, possibly with the player still on it, so his presence has to
    // be cleared here.
    _interactiveView->OnInteractiveDisable.Add(this, &PoliceCarPoint::OnInteractiveDisable);
    if (IsEnableOnStart)
        CompleteBuy(false);
}

void PoliceCarPoint::CompleteBuy(bool byPlayer) {
    // Before the purchase's clip starts to scale them.
    _car->Init();
    _car->SetPath(_carPath);
    BuyablePoint::CompleteBuy(byPlayer);
    FinishPurchase(byPlayer);
    _cop->Init();
    _cop->OnReturned.Add(this, &PoliceCarPoint::CompleteCycle);
    PostRandomOrder();
}

void PoliceCarPoint::Tick(float deltaTime) {
    _cop->Tick(deltaTime);
    _spendLeftTime -= deltaTime;
    CheckSpendResource();
}

std::vector<GameParamType> PoliceCarPoint::RequiredResources() const {
    std::vector<GameParamType> types;
    for (const RequireItem& line : _requiredResources)
        if (line.Count > 0)
            types.push_back(line.Type);
    return types;
}

void PoliceCarPoint::PostRandomOrder() {
    const GameParamType type = Random::RandomValue(SUPPLIES);
    // The upper bound is exclusive, hence the + 1: with the defaults 2 and 7 an order asks for 2
    // to 7 items of one kind.
    GetNeedResources(type, Random::Range(_minResAmount, _maxResAmount + 1));
    CycleComplete(*this);
}

// Also creates the bubble on first use, which CountDelivered relies on without a check. The pad is
// switched on again because StartTrip switched it off.
void PoliceCarPoint::GetNeedResources(GameParamType type, int needCount) {
    _requiredResources = {{type, needCount}};
    _state = PointState::Available;
    _hasOrder = true;
    if (!_bubble)
        _bubble = _uiFactory->SpawnBubbleView(_bubblePosition->Position());
    _bubble->SetRequireList(_requiredResources);
    UpdateBubble();
    _interactiveView->ResetOutlineBodyScale();
    _interactiveView->SetActive(true);
}

// The bubble is not a child of the point, so it would otherwise hang over a room that is still closed.
void PoliceCarPoint::UpdateBubble() {
    if (_bubble)
        _bubble->SetActive(_hasOrder && GetNode().ActiveInHierarchy());
}

void PoliceCarPoint::CheckSpendResource() {
    if (_spendLeftTime > 0 || !_playerEnter || !_hasOrder || !IsBought() || _state != PointState::Available ||
        _playerView->State() != UnitState::Idle)
        return;
    // There is a line to pick from, because _hasOrder is cleared as soon as the list runs empty.
    // If the player lacks the kind drawn, the delay is not restarted and the next tick tries
    // again.
    const GameParamType type = Random::RandomValue(_requiredResources).Type;
    if (_items->GetItemCountFromPlayer(type) == 0)
        return;
    _items->LateMoveItemsFromPlayer(*_cop->Storage(), type, 1, true);
    _spendLeftTime = Balance().CollectDelay;
    CountDelivered(type);
    if (_requiredResources.empty()) {
        CompleteOrder();
        CheckTrashHint();
    }
}

void PoliceCarPoint::PlaceItem(IStorage& from, GameParamType itemType) {
    // The item moves to the driver's storage even when its kind is no longer due, for instance
    // because the player delivered the last one first. The order then stays as it is.
    _items->MoveItemsFromTo(from, *_cop->Storage(), itemType, 1, true);
    if (!CountDelivered(itemType))
        return;
    if (_requiredResources.empty())
        CompleteOrder();
    else
        _awaitClerk = false;
}

// Counts one item against the order, or returns false when its kind is not listed. A line of 2
// goes to 1, then to 0 and is erased; both callers take an empty list as a complete order.
bool PoliceCarPoint::CountDelivered(GameParamType type) {
    RequireItem* line = FindIf(_requiredResources, [type](const RequireItem& item) { return item.Type == type; });
    if (!line)
        return false;
    --line->Count;
    std::erase_if(_requiredResources, [](const RequireItem& item) { return item.Count <= 0; });
    _bubble->RemoveItem(type);
    return true;
}

void PoliceCarPoint::CompleteOrder() {
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GiveResources);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::SendPoliceCar);
    _state = PointState::NotAvailable;
    _hasOrder = false;
    OrderComplete(*this);
    UpdateBubble();
    // The very first trip lasts 5 seconds, 2.5 each way. The flag has to be tested before it is
    // set below, or the short trip would never happen.
    if (!_flags->Has(GameFlag::FirstPoliceCarEvent))
        SetTripTime(FIRST_TRIP_TIME);
    _flags->Set(GameFlag::FirstPoliceCarEvent);
    tween::LocalRotateBy(_cop->GetNode(), {0, 180, 0}, TURN_TIME).OnComplete({this, &PoliceCarPoint::StartTrip});
}

// Must run after CompleteOrder: by then this car has no order, so PlayerCarriesWantedItem passes
// over it and its empty list.
void PoliceCarPoint::CheckTrashHint() {
    const auto hasLeftovers = [this](GameParamType type) {
        return _items->GetItemCountFromPlayer(type) >= LEFTOVERS_FOR_HINT;
    };
    const auto bin = _points->GetFirstPointByType(PointType::Trash).As<TrashPointView>();
    if (!bin || _flags->Has(GameFlag::TrashTutorComplete) || !_flags->Has(GameFlag::TutorialSaveStep14) ||
        !AnyOf(SUPPLIES, hasLeftovers))
        return;
    // The hint has two stages. The camera shows the bin once, when no car wants what the player
    // carries; after a later order that again leaves him with leftovers, a tutorial already
    // started is completed.
    if (_flags->Has(GameFlag::PlayerFirstTrashLook)) {
        if (_flags->Has(GameFlag::TrashTutorStarted))
            bin->TrashTutorComplete();
    } else if (!PlayerCarriesWantedItem()) {
        _flags->Set(GameFlag::PlayerFirstTrashLook);
        bin->MoveCameraToTrash();
    }
}

bool PoliceCarPoint::PlayerCarriesWantedItem() const {
    return AnyOf(_points->GetPointsTypeOf<PoliceCarPoint>(PointType::PoliceCarPoint), [this](const auto& car) {
        return car->_hasOrder && _items->GetItemCountFromPlayer(car->_requiredResources.front().Type) > 0;
    });
}

void PoliceCarPoint::SetTripTime(float seconds) {
    _pointTimer = seconds;
    _car->SetMoveDuration(seconds / 2);
}

void PoliceCarPoint::StartTrip() {
    ShowCop(false);
    _car->Run();
    _car->OnDestinationReached.Add(this, &PoliceCarPoint::OnCarArrived);
    _interactiveView->SetActive(false);
    // Has to come before Play, because the first trip creates the progress in there.
    ShowTripBar();
    _progressIncome->Play();
}

void PoliceCarPoint::ShowTripBar() {
    if (!_progressIncome) {
        _progressIncome = _progresses->CreateProgress(this, GameParamType::Speed, _pointTimer, false)->Pause();
        _progressIncome->UpdatedEvent.Add(this, &PoliceCarPoint::UpdateTripText);
        _progressBar = _uiFactory->SpawnProgressBar(_progressBarPosition->Position(), *_progressIncome, true);
        _progressBar->EnableText(true);
    }
    _progressBar->ChangeProgress(*_progressIncome, true);
    _progressBar->SetActive(true);
}

void PoliceCarPoint::UpdateTripText() {
    _progressBar->UpdateText(static_cast<int>(_progressIncome->LeftValue()) % 60);
}

// One event reports both ends of the path, so the handlers are swapped to tell the legs apart. The
// car waits for the time left beyond the drive home: with 2.5 seconds left and 2.5 a leg, that is
// 0.
void PoliceCarPoint::OnCarArrived() {
    _car->OnDestinationReached.Remove(this, &PoliceCarPoint::OnCarArrived);
    _car->OnDestinationReached.Add(this, &PoliceCarPoint::OnCarReturned);
    InvokeSystem::StartInvoke({_car.Get(), &PoliceCarView::Return},
                              _progressIncome->LeftValue() - _car->MoveDuration());
}

void PoliceCarPoint::OnCarReturned() {
    _car->OnDestinationReached.Remove(this, &PoliceCarPoint::OnCarReturned);
    _car->Reset();
    // Later trips take 16 seconds, 8 each way. The progress outlives a trip, so its target is
    // changed as well.
    SetTripTime(TRIP_TIME);
    _progressIncome->SetTarget(TRIP_TIME);
    _progressIncome->Reset()->Pause();
    _progressBar->SetActive(false);
    // He is moved while hidden, so that the effect in ShowCop plays where he appears.
    _cop->GetNode().SetPosition(_copPosition->Position());
    ShowCop(true);
    _cop->GoToCashRegister();
}

void PoliceCarPoint::ShowCop(bool shown) {
    _fxFactory->PlayFx(FXType::Teleport, TELEPORT_TIME, _cop->Position() + UP * TELEPORT_HEIGHT);
    _cop->SetActive(shown);
}

void PoliceCarPoint::CompleteCycle() {
    // An absolute heading, so that the half turn of each departure does not add up over the
    // cycles.
    _cop->GetNode().SetRotation(Euler(0, 180, 0));
    PostRandomOrder();
}

} // namespace sh
