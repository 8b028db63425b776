/*
 * Runs a queue of units on one side and a pile of bills on the other. A unit reaching the front
 * place puts an item on the tray; while someone stands on the serve pad, a timer hands it over and
 * raises OnServe, and a front unit that leaves pulls the others forward. Payments arrive through
 * SpawnBill, which tracks shown bills and counted bills separately. GetReward credits the count at
 * once, and Tick then clears the shown bills. SetConfig has to come first, since it wires the
 * pads, places and timers.
 */
#include "world/registers/CashRegisterPoint.h"

#include "core/Layers.h"
#include "core/balance/BalanceConfig.h"
#include "core/camera/CameraLook.h"
#include "core/camera/GameCamera.h"
#include "core/effects/FxFactory.h"
#include "core/guidance/PlayerArrow.h"
#include "core/params/GameParamFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/BonusSystem.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "core/widgets/UIFactory.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "services/boosts/BoostSystem.h"
#include "ui/hud/GameWindow.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"
#include "world/registers/AIUnitStayPoint.h"

namespace sh {

SH_COMPONENT(CashRegisterPoint);

namespace {

constexpr float CHECK_REWARD_PERIOD = 0.5f;
constexpr float MONEY_TEXT_HEIGHT = 0.6f;
constexpr float BILL_FX_TIME = 1;
/// Every point needs an id of its own in the save; a queue place gets one that is made from its register's.
constexpr int IDS_PER_REGISTER = 100;

} // namespace

void CashRegisterPoint::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _aiPoint, _interactiveView, _moneyInteractive, _storage, _itemStorage, _maxSoft, _cashLimit,
              _rewardCasePoint, _cameraLook, _softReceivedPlace, _incomeRelatedParam, _servMoneyVFX);
    // The camera look and the serve effect are not required, so their uses check for null.
    fields.Require({"aiPoint", "interactiveView", "moneyInteractive", "storage", "itemStorage", "rewardCasePoint"});
}

void CashRegisterPoint::SetConfig(const BasePointConfig& config) {
    // Without a row for level 1, no pad, place or timer is set up.
    const PointLevelConfig* row = FindLevelRow(config, 1);
    if (!row)
        return;
    BasePointView::SetConfig(config);
    // Comes before CreateTimers, which reads this register's Timer parameter.
    CreateLevelParams(*row);
    _isBought = _isFree = true;
    HookPads();
    SetUpQueue();
    CreateTimers();
}

void CashRegisterPoint::HookPads() {
    _interactiveView->TriggerEnterAction.Add(this, &CashRegisterPoint::OnServeTriggerEnter);
    _interactiveView->TriggerExitAction.Add(this, &CashRegisterPoint::OnServeTriggerExit);
    _moneyInteractive->TriggerEnterAction.Add(this, &CashRegisterPoint::OnMoneyTriggerEnter);
    _moneyInteractive->TriggerExitAction.Add(this, &CashRegisterPoint::OnMoneyTriggerExit);
}

void CashRegisterPoint::SetUpQueue() {
    _prisonerStayPoints = GetNode().GetComponentsInChildren<AIUnitStayPoint>();
    int placeId = ID() * IDS_PER_REGISTER;
    for (const auto& place : _prisonerStayPoints) {
        // Register 3 numbers its places 301, 302 and so on. A 101st place would get 401, the first
        // place id of register 4.
        place->SetId(++placeId);
        place->SetIsFree(true);
        place->SetCashRegister(*this);
    }
    if (_prisonerStayPoints.empty())
        return;
    AIUnitStayPoint& front = *_prisonerStayPoints.front();
    // Only the front place is hooked: arrivals and departures further back neither lay out an item
    // nor move the queue.
    front.OnLiving.Add(this, &CashRegisterPoint::Replace);
    front.OnPrisonerCame.Add(this, &CashRegisterPoint::SpawnItem);
    OnServe.Add(&front, &AIUnitStayPoint::Serve);
}

void CashRegisterPoint::CreateTimers() {
    const auto loop = [this](GameParamType type, float period, void (CashRegisterPoint::*handler)()) {
        Ref<GameProgress> timer = _progresses->CreateProgress(this, type, period, true);
        timer->CompletedEvent.Add(this, handler);
        return timer;
    };
    const float servePeriod = _params->GetParamValue(this, GameParamType::Timer);
    _progressGives = loop(GameParamType::Timer, servePeriod, &CashRegisterPoint::OnGiveItem)->Pause();
    // Left running, unlike the other two: a player who stays on the money pad raises no new enter
    // event, so this check picks up payments made while he stands there.
    loop(GameParamType::CheckRewardTimer, CHECK_REWARD_PERIOD, &CashRegisterPoint::CheckReward);
    _checkServeIndicator = loop(GameParamType::DelayInIndicateServeCustomers, Balance().DelayServeIndicator.Delay,
                                &CashRegisterPoint::CheckServeIndicator)
                               ->Pause();
}

void CashRegisterPoint::Restore() {
    SetActive(true);
    _isBought = _isFree = true;
}

Ref<AIUnitStayPoint> CashRegisterPoint::GetFreeAIUnitStayPoint() {
    return FirstOf(_prisonerStayPoints, [](const auto& place) { return place->IsFree(); });
}

// Unlike GetFreeAIUnitStayPoint, it also passes over places that are not bought.
Ref<AIUnitStayPoint> CashRegisterPoint::GetFirstFreePoint() const {
    return FirstOf(_prisonerStayPoints, [](const auto& place) { return place->IsBought() && place->IsFree(); });
}

std::vector<Ref<BaseUnitView>> CashRegisterPoint::Prisoners() const {
    std::vector<Ref<BaseUnitView>> units;
    for (const auto& place : _prisonerStayPoints)
        if (place->CurrentUnit())
            units.push_back(place->CurrentUnit());
    return units;
}

void CashRegisterPoint::OnServeTriggerEnter(Collider& other) {
    if (other.Layer() == CASHIER_LAYER) {
        _cashierEnter = true;
        StartServing();
    } else if (IsPlayer(other)) {
        OnPlayerCameToServe();
    }
}

void CashRegisterPoint::OnPlayerCameToServe() {
    _device->Vibrate(Haptic::LightImpact);
    _playerCashRegisterEnter = true;
    if (_playerArrow->BodyArrow()->ActiveSelf())
        _playerArrow->Hide(false);
    // With a cashier on the pad, serving already runs; starting it again would serve an extra time
    // between the timer's beats.
    if (_cashierEnter)
        return;
    StartServing();
    if (_flags->Has(GameFlag::TutorialSaveStep8))
        return;
    // The wait starts from zero again when SpawnItem next plays it.
    _checkServeIndicator->Reset()->Pause();
    ShowServeIndicator(false);
}

// The timer stops here only when the player leaves a pad without a cashier. After a cashier leaves
// it runs on, and OnGiveItem stops it at the next beat if nobody is there.
void CashRegisterPoint::OnServeTriggerExit(Collider& other) {
    if (other.Layer() == CASHIER_LAYER) {
        _cashierEnter = false;
    } else if (IsPlayer(other)) {
        _playerCashRegisterEnter = false;
        if (!_cashierEnter)
            _progressGives->Reset()->Pause();
    }
}

// Serves at once and then on the timer: with a period of 2 seconds, at 0, 2, 4. The enter flag
// must be set before the call, because OnGiveItem serves nothing when it finds nobody on the pad.
void CashRegisterPoint::StartServing() {
    OnGiveItem();
    _progressGives->Play();
}

void CashRegisterPoint::OnGiveItem() {
    // Skips this beat but leaves the timer alone, so the next beat tries again.
    if (_gameCamera->IsMoving())
        return;
    if (!_playerCashRegisterEnter && !_cashierEnter) {
        _progressGives->Reset()->Pause();
        return;
    }
    if (_prisonerStayPoints.empty() || !_prisonerStayPoints.front()->CurrentUnit())
        return;
    const AIUnitStayPoint& front = *_prisonerStayPoints.front();
    // A Ref of its own, since OnServe may empty or refill the front place, and the check below
    // compares against the unit that stood there before.
    const Ref<BaseUnitView> unit = front.CurrentUnit();
    const bool handedOver = MoveItemToPrisoner(*unit);
    OnServe();
    ShowServeIndicator(false);
    // A car policeman takes no item: he pays and leaves on OnServe.
    const bool served = handedOver || front.CurrentUnit() != unit;
    // With a cashier on the pad the task event is not raised, even if the player stands there too.
    if (served && !_cashierEnter)
        _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::ServeCriminal);
}

bool CashRegisterPoint::MoveItemToPrisoner(BaseUnitView& unit) {
    const GameParamType type = _itemStorage->ParamType();
    const Ref<CollectableItem> first = _itemsFactory->GetFirstItemFrom(*_itemStorage, type);
    // One still flying into the tray cannot be handed on (the item service ignores the move), so serving with it
    // would count a customer served who got nothing.
    if (!first || first->Move())
        return false;
    // SpawnItem hid it for its time on the tray.
    first->SetActive(true);
    _itemsFactory->MoveItemsFromTo(*_itemStorage, *unit.Storage(), type, 1, true);
    if (_cashierEnter)
        ++_prisonerStayPoints.front()->CashierOrderCount;
    return true;
}

void CashRegisterPoint::SpawnItem() {
    CollectableItem& item = _itemsFactory->SpawnItem(*_itemStorage, _itemStorage->ParamType());
    item.SetActive(false);
    _itemsFactory->MoveItem(ItemBehaviorType::MoveJump, item, *_itemStorage, false);
    // Only an arrival while the player is away starts the wait. When it ends, CheckServeIndicator
    // shows the effect unless a cashier is on the pad.
    if (!_flags->Has(GameFlag::TutorialSaveStep8) && !_playerCashRegisterEnter)
        _checkServeIndicator->Play();
}

void CashRegisterPoint::Replace() {
    // Goes front to back, so place 1 sends its unit to place 0 before the unit of place 2 is sent
    // to place 1. Empty places are passed over.
    for (size_t i = 1; i < _prisonerStayPoints.size(); ++i)
        _prisonerStayPoints[i]->ReplaceUnit(*_prisonerStayPoints[i - 1]);
}

void CashRegisterPoint::ShowServeIndicator(bool shown) {
    if (_servMoneyVFX)
        _servMoneyVFX->SetActive(shown);
}

void CashRegisterPoint::CheckServeIndicator() {
    if (!_cashierEnter)
        ShowServeIndicator(true);
}

void CashRegisterPoint::SpawnBill(Vec3 position, bool isVipUnit) {
    CollectableItem& bill = _itemsFactory->SpawnItem(*_storage, GameParamType::Soft);
    bill.SetPosition(position);
    _itemsFactory->MoveItem(ItemBehaviorType::MoveJump, bill, *_storage, IsMaxSoftCount());
    // Comes after the move, so that both ask IsMaxSoftCount about the same pile. With a maximum of
    // 30 and 29 shown, this bill is still listed; the next one is only counted.
    AddItem(bill, isVipUnit);
}

void CashRegisterPoint::AddItem(CollectableItem& item, bool isVipUnit) {
    if (!IsMaxSoftCount())
        _cashList.emplace_back(&item);
    // The money limit expressed in bills: 1000 at a SoftValue of 5 is 200, so with 200 counted
    // only a VIP's bill still adds to the count. The division keeps its fraction: a limit of 3.3
    // bills admits a fourth.
    const float billLimit = static_cast<float>(_cashLimit) / static_cast<float>(Balance().SoftValue);
    if (isVipUnit || billLimit > static_cast<float>(_currentSoftCount))
        ++_currentSoftCount;
}

float CashRegisterPoint::GetIncomeMultiplier() const {
    return _upgradePlayerSystem->GetParamValue(_incomeRelatedParam, false);
}

float CashRegisterPoint::GetBoostValue() const {
    return _boosts->GetBoostValue(_boosts->GetAdBoost(AdPlacement::BoostIncome));
}

void CashRegisterPoint::OnMoneyTriggerEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    _playerEnter = true;
    GetReward();
}

void CashRegisterPoint::OnMoneyTriggerExit(Collider& other) {
    if (IsPlayer(other))
        _playerEnter = false;
}

void CashRegisterPoint::GetReward() {
    // CollectMoney doubles as a latch: once set, the periodic check does nothing until the next
    // payment clears it.
    if (!_playerEnter || CollectMoney)
        return;
    CollectMoney = true;
    _spawnBubblePosition = _gameCamera->SceneCam()->WorldToScreen(_playerView->Position());
    // The count is zeroed as it is read, so the same bills cannot be credited twice.
    const int bills = std::exchange(_currentSoftCount, 0);
    if (bills > 0)
        _device->Vibrate(Haptic::LightImpact);
    // Three bills at a SoftValue of 5, with a bonus of 1.5 and a boost of 1, make 22.5; the cast
    // below credits 22.
    const float amount = static_cast<float>(Balance().SoftValue) * static_cast<float>(bills) *
                         _bonusSystem->GetBonusValue(GameParamType::BoostIncome) * GetBoostValue();
    if (amount >= 1)
        Credit(static_cast<int>(amount));
}

void CashRegisterPoint::Credit(int amount) {
    _gameSystem->AddCurrency(GameParamType::Soft, amount, _softReceivedPlace);
    _uiFactory->ShowMoneyText(std::to_string(amount), _playerView->Position() + UP * MONEY_TEXT_HEIGHT);
    if (const auto hud = _windows->GetWindow<GameWindow>())
        hud->PlayGetSoftSoftAnimation();
}

// Clears the shown bills only, as GetReward has already credited the money. One bill goes per
// call, from the top, so 30 bills take 30 calls; a new payment interrupts this by resetting
// CollectMoney.
void CashRegisterPoint::Tick(float) {
    if (!CollectMoney || _cashList.empty())
        return;
    // Copied before the pop, which destroys the list's own Ref. The effect needs the bill's
    // position and rotation, so removal comes last.
    const Ref<CollectableItem> bill = _cashList.back();
    _cashList.pop_back();
    if (const auto fx = _fxFactory->PlayFx(FXType::Soft, BILL_FX_TIME, bill->Position()))
        fx->GetNode().SetRotation(bill->GetNode().Rotation());
    _itemsFactory->RemoveItem(*bill);
    _uiFactory->SpawnResourceBubble(GameParamType::Soft, 1, _spawnBubblePosition);
}

void CashRegisterPoint::GetRewardDelay() {
    // The count is left alone, so the next credit still includes this bill.
    _itemsFactory->MoveItemsFromTo(*_storage, *_playerView, GameParamType::Soft, 1, true);
    // That bill goes back to its pool, where a later collection must not find it.
    std::erase_if(_cashList, [this](const Ref<CollectableItem>& bill) { return bill->Parent() != _storage.Get(); });
}

void CashRegisterPoint::CameraLook() {
    if (_cameraLook)
        _cameraLook->Launch();
}

// Spawning alone serves nobody: HasCashier turns true only when a collider on the cashier layer
// enters the serve pad.
void CashRegisterPoint::SpawnCashier() {
    _policeSystem->SpawnPoliceMan(UnitType::AICashier, true, false);
}

} // namespace sh
