/*
 * Lets the player supply a mission at a van that drives in for it. A created mission fills
 * _requiredResources and, if the point is bought, sends the van out; its arrival shows the bubble,
 * switches on the pad and opens deliveries. Tick then takes items from an idle player on the pad
 * until the list is empty, which completes the mission and opens the window. Removing the mission
 * closes the point and sends the van back. _isVanOut and _isAvailable hold the stage reached.
 */
#include "world/garage/SWATPoint.h"

#include "core/balance/BalanceConfig.h"
#include "core/camera/GameCamera.h"
#include "core/guidance/TargetArrow.h"
#include "core/state/GameFlags.h"
#include "core/tools/Random.h"
#include "core/widgets/BubbleView.h"
#include "core/widgets/UIFactory.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "progression/swat/SWATMissionData.h"
#include "progression/swat/SWATMissionsSystem.h"
#include "ui/rewards/SwatWindow.h"
#include "world/garage/PoliceCarView.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"

namespace sh {

namespace {

constexpr float PARKED_HEADING = 180;
constexpr float ARROW_HEIGHT = 1.5f;
constexpr float LOOK_TIME = 0.5f;
constexpr int MIN_RES_AMOUNT = 2;
constexpr int MAX_RES_AMOUNT = 7;

} // namespace

SH_COMPONENT(SWATPoint);

void SWATPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, IsEnableOnStart, _car, _carPath, _bubblePosition, _cameraLookPoint, _characters);
    fields.Require({"interactiveView", "car", "carPath", "bubblePosition", "cameraLookPoint", "characters"});
}

void SWATPoint::SetConfig(const BasePointConfig& config) {
    _interactiveView->SetActive(false);
    _interactiveView->OnInteractiveDisable.Add(this, &SWATPoint::LeavePad);
    _swatMissionsSystem->MissionCreated.Add(this, &SWATPoint::OnMissionCreated);
    _swatMissionsSystem->MissionRemove.Add(this, &SWATPoint::OnMissionRemove);
    BuyablePoint::SetConfig(config);
    if (IsEnableOnStart)
        CompleteBuy(false);
}

void SWATPoint::CompleteBuy(bool byPlayer) {
    FinishPurchase(byPlayer);
    _car->Init();
    _car->SetPath(_carPath);
    BuyablePoint::CompleteBuy(byPlayer);
}

void SWATPoint::OnInteractiveTriggerEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    _playerEnter = true;
    // Deliveries need no window. Once the order is complete _isAvailable is false again, so a
    // player who left and steps back on the pad gets the window once more.
    if (!_isAvailable)
        _windows->OpenWindow<SwatWindow>();
    if (!_isBought)
        _playerView->SetIsPlayerEnterFlag(true);
}

void SWATPoint::OnInteractiveTriggerExit(Collider& other) {
    if (IsPlayer(other))
        LeavePad();
}

// Serves both the player's exit and the pad being switched off under him, so neither leaves him
// marked as present or the window open.
void SWATPoint::LeavePad() {
    SetPlayerOnPad(false);
    if (const auto window = _windows->GetWindow<SwatWindow>(); window && !window->IsClosed())
        _windows->CloseWindow(window);
}

void SWATPoint::OnMissionCreated(SWATMissionData& mission) {
    _requiredResources.clear();
    for (const RequireProgressItem& resource : mission.Resources)
        _requiredResources.emplace_back(resource.Type, resource.Count);
    // A mission created before the purchase still fills the list but sends no van. The false value
    // kept here makes OnMissionRemove leave the buy pad alone.
    _isVanOut = _isBought;
    if (!_isVanOut)
        return;
    // Subscribed before the drive starts, so that the arrival cannot be missed.
    _car->OnDestinationReached.Add(this, &SWATPoint::OnCarTargetReached);
    _car->Run();
}

void SWATPoint::OnCarTargetReached() {
    _car->OnDestinationReached.Remove(this, &SWATPoint::OnCarTargetReached);
    _car->GetNode().SetRotation(Euler(0, PARKED_HEADING, 0));
    // Comes before _isAvailable is set, because Deliver uses the bubble without checking that it
    // exists.
    ShowBubble();
    _swatMissionsSystem->CarArrived();
    _isAvailable = true;
    _interactiveView->SetActive(true);
    _characters->Activate();
    if (!_flags->Has(GameFlag::FirstSwatMission)) {
        _targetArrow->Show(GetNode(), UP * ARROW_HEIGHT);
        _gameCamera->TutorialMoveTo(*_cameraLookPoint, LOOK_TIME, false, false);
    }
}

void SWATPoint::OnMissionRemove() {
    // A mission that the van never set out for leaves the point as it is, buy pad and all.
    if (!std::exchange(_isVanOut, false))
        return;
    // The mission may end while the van is still on its way out; without this, reaching the end of
    // the path would open deliveries for a mission that is gone.
    _car->OnDestinationReached.Remove(this, &SWATPoint::OnCarTargetReached);
    _isAvailable = false;
    HideBubble();
    _car->Return();
    _interactiveView->SetActive(false);
    _characters->Deactivate();
    if (!_flags->Has(GameFlag::FirstSwatMission)) {
        _targetArrow->Hide(false);
        _targetArrow->Clear();
        _flags->Set(GameFlag::FirstSwatMission);
    }
}

void SWATPoint::OnCarReturned() {
    _car->OnDestinationReached.Remove(this, &SWATPoint::OnCarReturned);
    _car->Reset();
}

void SWATPoint::Tick(float deltaTime) {
    _spendLeftTime -= deltaTime;
    CheckSpendResource();
}

void SWATPoint::CheckSpendResource() {
    if (_spendLeftTime <= 0 && _playerEnter)
        SpendResources();
}

void SWATPoint::SpendResources() {
    if (!_isAvailable || _playerView->State() != UnitState::Idle)
        return;
    // An empty list has no valid index to draw. If the player lacks the kind drawn, nothing is
    // spent and the next tick draws again.
    if (!_requiredResources.empty()) {
        const int line = Random::Range(0, Count(_requiredResources));
        if (_items->GetItemCountFromPlayer(_requiredResources[line].Type) > 0)
            Deliver(line);
    }
    // Tested apart from the delivery, so a mission that asks for nothing is completed as soon as
    // the player stands idle on the pad.
    if (_requiredResources.empty())
        CompleteOrder();
}

void SWATPoint::Deliver(int line) {
    // Copied first, because the line may be erased below while the bubble and the mission still
    // need its type. With lines of 2 and 1, one delivery to the second erases it and leaves the
    // first.
    const GameParamType type = _requiredResources[line].Type;
    _items->LateMoveItemsFromPlayer(*_storageView, type, 1, true);
    if (--_requiredResources[line].Count <= 0)
        _requiredResources.erase(_requiredResources.begin() + line);
    _bubble->RemoveItem(type);
    _swatMissionsSystem->UpdateProgress(type, 1);
    _spendLeftTime = Balance().CollectDelay;
}

void SWATPoint::CompleteOrder() {
    // Cleared first, so that later ticks find the point closed and do not complete the same
    // mission again.
    _isAvailable = false;
    _swatMissionsSystem->MissionComplete();
    HideBubble();
    _windows->OpenWindow<SwatWindow>();
}

std::vector<GameParamType> SWATPoint::RequiredResources() const {
    std::vector<GameParamType> types;
    for (const RequireItem& line : _requiredResources)
        if (line.Count > 0)
            types.push_back(line.Type);
    return types;
}

std::vector<RequireItem> SWATPoint::GetResources() const {
    // The upper bound is exclusive, so each of the two kinds gets 2 to 7 items, 4 to 14 together.
    const auto amount = [] { return Random::Range(MIN_RES_AMOUNT, MAX_RES_AMOUNT + 1); };
    return {{GameParamType::Res1, amount()}, {GameParamType::Res4, amount()}};
}

void SWATPoint::ShowBubble() {
    if (!_bubble)
        _bubble = _uiFactory->SpawnBubbleView(_bubblePosition->Position());
    _bubble->SetRequireList(_requiredResources);
    _bubble->SetActive(true);
}

void SWATPoint::HideBubble() {
    if (_bubble)
        _bubble->SetActive(false);
}

} // namespace sh
