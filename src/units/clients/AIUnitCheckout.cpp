/*
 * Takes a client from the register queue to the exit. He joins the queue, reports to his point
 * once he stands in place, and is served when an item lands in his own storage; his skin then
 * decides how he goes. A visitor or a convicted man pays and leaves at once, while a prisoner
 * first gets delayed calls that change his looks and send him off. These paths meet in
 * PayAndLeave, which walks him out, takes the money and raises OnReplace.
 */
#include "units/clients/AIUnit.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "engine/base/Lists.h"
#include "engine/nav/NavAgent.h"
#include "progression/rewards/RewardCase.h"
#include "progression/rewards/RewardFactory.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "units/clients/AggressiveView.h"
#include "units/clients/ClientMood.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/items/VisualView.h"
#include "world/points/PointStorageView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

// A client's way out: the register's queue, being served, paying and leaving.

namespace {

constexpr float SERVED_FX_TIME = 1;
constexpr float CASE_LOOK_DELAY = 0.5f;
/// Thin enough to slip past the queue.
constexpr float LEAVING_RADIUS = 0.01f;
/// Which of each round of served prisoners smile.
constexpr int SMILING_TURNS[] = {3, 5, 6, 8, 10};
// A round is 13 prisoners long: counts 1 to 12 pass, and the thirteenth exceeds this and puts the
// count back to 0.
constexpr int LAST_TURN = 12;

} // namespace

void AIUnit::SetCashRegister() {
    _currentVisitorSeat = nullptr;
    _agent->SetAvoidance(true);
    JoinQueue();
}

void AIUnit::OnQueueing() {
    SetState(UnitState::Register);
}

void AIUnit::OnQueuePlaceReached() {
    if (!_currentPoint)
        return;
    _agent->SetEnabled(false);
    SetState(UnitState::Idle);
    SetLayerWeight(ARMS_LAYER, 0);
    // The point hears of him last, when he already stands idle with his agent off.
    _currentPoint->OnUnitCame(*this);
}

// The register serves a client by handing him one item.
void AIUnit::OnEndTransaction(CollectableItem& /*item*/, const Ref<IStorage>& /*from*/, const Ref<IStorage>& to) {
    // Items that land in another storage are ignored, and he keeps listening.
    if (to != static_cast<IStorage*>(_storage.Get()))
        return;
    // One item is enough: he stops listening before anything else, so a second one cannot make him
    // pay twice.
    _items->OnEndTransactionFromTo.Remove(this, &AIUnit::OnEndTransaction);
    if (IsPrisonerSkin(_skin)) {
        OnPrisonerServed();
    } else if (_skin == UnitSkinType::Visitor) {
        PayAndLeave(_levelSystem->CurrentLevel()->LeaveVisitorPoint()->Position());
    } else if (_skin == UnitSkinType::Convicted) {
        PayAndLeave(VerdictExit(_convictedType));
        if (_flags->Has(GameFlag::Room3Tutorial))
            _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::ServedRoom3);
    }
    if (GetUnitType() == UnitType::VIPPrisoner)
        _vipPrisonerVFX->Deactivate();
}

void AIUnit::OnPrisonerServed() {
    const BalanceConfig& balance = _balance->DefaultBalance();
    PlayTeleportFx(SERVED_FX_TIME);
    // Both delays run from this moment, so the change of clothes comes before the walk only if
    // ChangeVisualDelay is the shorter one.
    InvokeSystem::StartInvoke({this, &AIUnit::BecomeCivilian}, balance.ChangeVisualDelay);
    InvokeSystem::StartInvoke({this, &AIUnit::GoToLiving}, balance.LivingDelay);
    if (!_flags->Has(GameFlag::TutorialPaused) || !_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::ServeCriminal);
    if (_flags->Has(GameFlag::CanSpawnCase))
        DropRewardCase();
    CountHappy();
}

void AIUnit::BecomeCivilian() {
    // Any skin other than Prisoner1 becomes Civil2, so this must run only for a prisoner.
    _skin = _skin == UnitSkinType::Prisoner1 ? UnitSkinType::Civil : UnitSkinType::Civil2;
    _view->Show(_skin);
    _rewardedCase->Deactivate();
    GetNode().SetLocalScale(1);
}

void AIUnit::DropRewardCase() {
    // The flag goes before the spawn is tried, so one request gives at most one case, and it is
    // spent even if the factory returns none.
    _flags->RemoveFlag(GameFlag::CanSpawnCase);
    _flags->Set(GameFlag::TutorialSaveStep15);
    const Ref<RewardCase> rewardCase =
        _rewardFactory->SpawnCase(*this, Position(), _cashRegister->RewardCasePoint()->Position(), false);
    if (!rewardCase)
        return;
    rewardCase->OnGetReward.Add(this, &AIUnit::OnRewardCaseTaken);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::WaitingRewardCase);
    InvokeSystem::StartInvoke({rewardCase.Get(), &RewardCase::CameraLook}, CASE_LOOK_DELAY);
}

void AIUnit::OnRewardCaseTaken(RewardCase& rewardCase) {
    rewardCase.OnGetReward.Remove(this, &AIUnit::OnRewardCaseTaken);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GotRewardCase);
}

void AIUnit::CountHappy() {
    AggressiveView& moods = *_levelSystem->CurrentLevel()->GetAggressiveView();
    moods.IncreaseHappyCount();
    if (Contains(SMILING_TURNS, moods.HappyCount()))
        _mood->Smile();
    else if (moods.HappyCount() > LAST_TURN)
        moods.ResetHappyCount();
}

void AIUnit::GoToLiving() {
    _agent->SetRadius(LEAVING_RADIUS);
    PayAndLeave(_pointsFactory->GetNearestExitPoint(Position())->Position());
    OnCollider();
}

void AIUnit::PayAndLeave(Vec3 exit) {
    WalkTo(exit);
    Pay();
    SetState(UnitState::Leaving);
    // Raised last, so that listeners find him paid up and already in the Leaving state.
    OnReplace(*this);
}

// The cast drops the fraction: a parameter value of 1.5 and a soft count of 3 give 4.5, which
// becomes 4.
int AIUnit::GetIncome() const {
    return static_cast<int>(_upgrades->GetParamValue(GameParamType::Room1Income) * static_cast<float>(_softCount));
}

} // namespace sh
