/*
 * Walks a driver to the garage's register, has him pay there and brings him home. GoToCashRegister
 * joins the queue, OnQueueing sets him walking, and Tick notices when he has arrived. At the
 * register he then listens for his place's OnServe, which runs SpawnCash and so Return; back home,
 * Tick raises OnReturned.
 */
#include "units/staff/AICarPoliceman.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/nav/NavAgent.h"
#include "world/registers/AIUnitStayPoint.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

SH_COMPONENT(AICarPoliceman);

namespace {
constexpr int GARAGE_REGISTER_ID = 1;
constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr float WALK_ANIMATION = 1;
} // namespace

void AICarPoliceman::Construct() {
    PayingUnit::Construct();
    // Home is where he stands when constructed, until SetSpawnPosition names another spot.
    _spawnPosition = Position();
}

void AICarPoliceman::Init() {
    const UnitConfig* config = FindIf(_balance->DefaultBalance().Units,
                                      [](const UnitConfig& row) { return row.UnitType == UnitType::AICarPoliceman; });
    if (!config) {
        Log::Error("Can`t find UnitConfig type of {0}", NameOf(UnitType::AICarPoliceman));
        return;
    }
    Configure(*config);
    _softCount = ClampToInt(ConfigValue(GameParamType::Soft));
    Stand();
}

std::string_view AICarPoliceman::StateName() const {
    return NameOf(_policemanState);
}

void AICarPoliceman::GoToCashRegister() {
    if (!_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CarPolicemanComesFromTask);
    UseCashRegister(GARAGE_REGISTER_ID);
    if (_cashRegister)
        JoinQueue();
    else
        Log::Info("Why CashRegister point in Room 2 is NULL ??");
}

void AICarPoliceman::OnQueueing() {
    // A place he was already listening at is dropped before he moves on; otherwise its OnServe
    // could make him pay while walking.
    StopAwaitingService();
    if (!_currentPoint)
        return;
    _policemanState = PolicemanState::Move;
    SetState(UnitState::Moving, WALK_ANIMATION);
}

void AICarPoliceman::Tick(float deltaTime) {
    PayingUnit::Tick(deltaTime);
    // Within 0.01 counts as there: at 0.02 he walks on, at 0.005 he stops.
    if (_policemanState == PolicemanState::Idle || _agent->RemainingDistance() > ARRIVAL_DISTANCE)
        return;
    // Read before Stand, which resets the state to Idle; read after it, a walk home would pass for
    // an arrival at the register.
    const bool isBack = _policemanState == PolicemanState::Return;
    Stand();
    if (isBack)
        OnReturned();
    else
        OnPlaceReached();
}

void AICarPoliceman::Stand() {
    _policemanState = PolicemanState::Idle;
    _agent->SetEnabled(false);
    SetState(UnitState::Idle);
}

// He is handed nothing: he pays as soon as the register turns to him.
void AICarPoliceman::OnPlaceReached() {
    _awaitedPlace = _currentPoint.As<AIUnitStayPoint>();
    _awaitedPlace->OnServe.Add(this, &AICarPoliceman::SpawnCash);
}

void AICarPoliceman::StopAwaitingService() {
    if (const auto place = std::exchange(_awaitedPlace, nullptr))
        place->OnServe.Remove(this, &AICarPoliceman::SpawnCash);
}

void AICarPoliceman::SpawnCash() {
    // He stops listening before he pays, so one wait brings one payment even if the place serves
    // again.
    StopAwaitingService();
    if (!_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CarPolicemanServe);
    Pay();
    OnReplace(*this);
    Return();
}

void AICarPoliceman::Return() {
    _policemanState = PolicemanState::Return;
    WalkTo(_spawnPosition);
    SetState(UnitState::Moving, WALK_ANIMATION);
}

} // namespace sh
