/*
 * Keeps one queue place from the moment a unit claims it, and turns that unit's payment into bills
 * or a reward case. The register must be set before a unit claims the place, since claiming hooks
 * the unit to the register's StopCollectMoney. That event, or a direct call of SpawnMoney, makes
 * the unit pay; bills then go to the register one by one on delayed calls.
 */
#include "world/registers/AIUnitStayPoint.h"

#include "core/balance/BalanceConfig.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/Random.h"
#include "engine/assets/Fields.h"
#include "progression/rewards/RewardFactory.h"
#include "services/boosts/BoostSystem.h"
#include "units/clients/AIUnit.h"
#include "world/points/PointStorageView.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

SH_COMPONENT(AIUnitStayPoint);

namespace {

constexpr float BILL_INTERVAL = 0.02f;
/// How long, in bill intervals, the last bill takes to land.
constexpr int LANDING_INTERVALS = 50;

} // namespace

void AIUnitStayPoint::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _stayPoint, _pointId);
}

void AIUnitStayPoint::SetConfig(const BasePointConfig& config) {
    _isBought = true;
    BasePointView::SetConfig(config);
}

void AIUnitStayPoint::SetCashRegister(CashRegisterPoint& cashRegister) {
    _cashRegister = &cashRegister;
}

// The place is taken while the unit is still on its way, so a second one finds it no longer free.
void AIUnitStayPoint::OnUnitComing(BaseUnitView& unit) {
    _isFree = false;
    unit.OnReplace.Add(this, &AIUnitStayPoint::OnLivingUnit);
    SetCurrentUnit(&unit);
    _cashRegister->StopCollectMoney.Add(this, &AIUnitStayPoint::SpawnMoneyFromCustomer);
}

void AIUnitStayPoint::OnUnitCame(BaseUnitView& unit) {
    unit.GetNode().SetRotation(Spot().Rotation());
    OnPrisonerCame(unit);
}

void AIUnitStayPoint::OnLivingUnit(BaseUnitView& unit) {
    // Unhooked at the first move, or the unit's later moves between other places would raise
    // OnLiving here again.
    unit.OnReplace.Remove(this, &AIUnitStayPoint::OnLivingUnit);
    OnLiving();
}

void AIUnitStayPoint::SetCurrentUnit(Ref<BaseUnitView> unit) {
    const auto client = unit.As<AIUnit>();
    _currentUnitIsVIP = client && client->IsRewardedVIP();
    _currentUnit = std::move(unit);
}

void AIUnitStayPoint::Release() {
    SetCurrentUnit(nullptr);
    _isFree = true;
}

void AIUnitStayPoint::ReplaceUnit(IAIUnitPoint& point) {
    if (_currentUnit)
        _currentUnit->MoveTo(point);
}

void AIUnitStayPoint::SpawnMoney(Vec3 position) {
    // Ends the running collection; left set, it would let Tick strip the new bills and make
    // GetReward refuse them.
    _cashRegister->CollectMoney = false;
    if (!_currentUnit || TrySpawnCase())
        return;
    const int bills = CountBills();
    // The VIP flag is copied, because clearing the unit below resets it before the delayed bills
    // spawn.
    const auto spawnBill = [this, position, isVip = _currentUnitIsVIP] { _cashRegister->SpawnBill(position, isVip); };
    for (int i = 0; i < bills; ++i)
        InvokeSystem::StartInvoke({this, spawnBill}, static_cast<float>(i) * BILL_INTERVAL);
    SetCurrentUnit(nullptr);
    if (_cashRegister->PlayerEnter())
        CollectAfter(bills);
    StopSpawnMoney();
}

void AIUnitStayPoint::SpawnMoneyFromCustomer() {
    _cashRegister->StopCollectMoney.Remove(this, &AIUnitStayPoint::SpawnMoneyFromCustomer);
    SpawnMoney(_cashRegister->Storage()->Position());
}

bool AIUnitStayPoint::TrySpawnCase() {
    if (_currentUnit->GetUnitConfig()->UnitType == UnitType::VIPPrisoner ||
        !_rewardFactory->CanSpawnCase(*_cashRegister) || !_flags->Has(GameFlag::TutorialSaveStep3))
        return false;
    const auto& chances = Balance().RewardCaseConfig;
    // One draw settles both questions. With a spawn chance of 20 and a gold chance of 5, a draw of
    // 50 gives no case, 12 a plain one and 3 a gold one.
    const float draw = Random::Range(0.0f, 100.0f);
    return draw <= chances.SpawnChance &&
           _rewardFactory->SpawnCase(*_cashRegister, _currentUnit->Position(),
                                     _cashRegister->RewardCasePoint()->Position(), draw <= chances.GoldCaseSpawnChance);
}

// A soft count of 4 with an income multiplier of 1.5 makes 6 bills; for a VIP under a boost of 2,
// 12.
int AIUnitStayPoint::CountBills() const {
    const int bills = ClampToInt(static_cast<float>(_currentUnit->SoftCount()) * _cashRegister->GetIncomeMultiplier());
    const auto client = _currentUnit.As<AIUnit>();
    if (!client || !client->IsVIP())
        return bills;
    const auto boost = _boosts->GetAdBoost(AdPlacement::BoostPrisoner);
    return boost ? ClampToInt(static_cast<float>(bills) * _boosts->GetBoostValue(boost)) : bills;
}

// Ten bills wait (10 + 50) * 0.02 = 1.2 seconds. A newer payment replaces the pending wait.
void AIUnitStayPoint::CollectAfter(int bills) {
    _collectSequence.Kill();
    _collectSequence = tween::After(*this, static_cast<float>(bills + LANDING_INTERVALS) * BILL_INTERVAL,
                                    {_cashRegister.Get(), &CashRegisterPoint::GetReward});
}

} // namespace sh
