/*
 * Turns upgrade levels into staff and into their speed and capacity. UpgradableParams holds the
 * current balance row of each upgrade: Init fills it, LoadSave and UpgradeParam overwrite its
 * rows, and the queries look up the current or the next row from the level stored there. Init has
 * to come first, because an upgrade that is not in the list is treated as unknown. A purchase
 * replaces the row, then hires or applies the new value, then sends its events. New workers other
 * than cashiers and wardens are enrolled with the Dispatcher, which finds their jobs from then on.
 */
#include "units/dispatch/AIPoliceSystem.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/state/AppEventProvider.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "units/UnitFactory.h"
#include "units/dispatch/Dispatcher.h"
#include "units/dogs/AIDogSecurity.h"
#include "units/dogs/AIDogWalker.h"
#include "units/staff/AICashier.h"
#include "units/staff/AIPolicemanAssistant.h"
#include "units/staff/AIPolicemanClerk.h"
#include "units/staff/AIPolicemanRoom4.h"
#include "units/staff/AIPolicemanSecurity.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/staff/PoliceSpawnPoint.h"

namespace sh {

namespace {

using Param = GameParamType;

/// The upgrades of one kind of worker.
struct Role {
    UnitType Type;
    Param Count, Speed, Capacity;
};

// Ties each upgrade to the role it acts on, and each role to its upgrades. None stands where a
// role has no capacity upgrade. Cashiers and wardens are absent, so no speed or capacity upgrade
// reaches them through this table.
constexpr Role ROLES[] = {
    {UnitType::AIPolicemanSecurity, Param::SecurityCount, Param::SecuritySpeed, Param::SecurityCapacity},
    {UnitType::AIDogSecurity, Param::DogSecurityCount, Param::DogSecuritySpeed, Param::DogSecurityCapacity},
    {UnitType::AIPolicemanClerk, Param::ClerkCount, Param::ClerkSpeed, Param::None},
    {UnitType::AIPolicemanAssistant, Param::AssistantCount, Param::AssistantSpeed, Param::None},
    {UnitType::AIPolicemanRoom4, Param::PoliceRoom4Count, Param::PoliceRoom4Speed, Param::None},
};

/// Each step of a cashier upgrade puts one cashier at every register that is listed for it.
struct CashierPost {
    Param Upgrade;
    int PlaceId;
};

// An upgrade may have several rows: one step of CashierRoom1 puts a cashier at register 0 and
// another at register 3, while CashierRoom2 serves register 1 alone.
constexpr CashierPost CASHIER_POSTS[] = {{Param::CashierRoom1, 0}, {Param::CashierRoom1, 3}, {Param::CashierRoom2, 1},
                                         {Param::CashierRoom3, 2}, {Param::CashierRoom4, 6}, {Param::DogCashier, 4},
                                         {Param::DogCashier, 5}};

// Searches the column that the caller names, so one helper finds a role by its unit type or by any
// of its upgrades. Null when no role matches.
template <class T>
const Role* FindRole(T Role::*field, T value) {
    return FindIf(ROLES, [&](const Role& role) { return role.*field == value; });
}

// Matches the level number written in the row, not its position in the table. Null when the table
// has no such level.
const ParamValueConfig* RowOfLevel(const UpgradeParamConfig& table, int level) {
    return FindIf(table.ParamValueConfigs, [level](const ParamValueConfig& row) { return row.Level == level; });
}

} // namespace

// The constructor and destructor are defined here because the header only declares Dispatcher, and
// unique_ptr needs the complete type to delete it.
AIPoliceSystem::AIPoliceSystem() = default;
AIPoliceSystem::~AIPoliceSystem() = default;

void AIPoliceSystem::Construct() {
    _dispatcher = GetContainer().Make<Dispatcher>();
}

// Starts every upgrade at its level 1 row. A table without one is logged and ends the method at
// once, so the tables after it are not added and the dispatcher is not told to listen.
void AIPoliceSystem::Init() {
    UpgradableParams.clear();
    for (const UpgradeParamConfig& table : _balance->DefaultBalance().UpgradePoliceParamConfig) {
        const ParamValueConfig* first = RowOfLevel(table, 1);
        if (!first) {
            Log::Error("Can`t find ParamValueConfig 1 level for type {0}", NameOf(table.Type));
            return;
        }
        UpgradableParams.push_back({table.Type, *first});
    }
    _dispatcher->ListenToClients();
}

// ---- Hiring

std::vector<Ref<PoliceSpawnPoint>> AIPoliceSystem::GetAllSpawnPolicePoint(UnitType unitType) const {
    return Filter(_pointsFactory->GetPointsTypeOf<PoliceSpawnPoint>(PointType::SpawnPolicePoint),
                  [unitType](const Ref<PoliceSpawnPoint>& point) { return point->PoliceType() == unitType; });
}

Ref<PoliceSpawnPoint> AIPoliceSystem::GetFreeSpawnPolicePoint(UnitType unitType) const {
    // Empty when every point of the role is taken, which is what limits how many workers
    // SpawnPoliceMan can place.
    return FirstOf(GetAllSpawnPolicePoint(unitType),
                   [](const Ref<PoliceSpawnPoint>& point) { return point->IsFree(); });
}

Ref<CashRegisterPoint> AIPoliceSystem::GetCashRegisterPoint(int placeId) const {
    return _pointsFactory->GetCashierPointById(placeId);
}

Ref<StationUnit> AIPoliceSystem::SpawnPoliceMan(UnitType unitType, bool activatePoliceman, bool isBoost) {
    // A cashier stands at a register, so he needs no spawn point, and he is not enrolled for jobs
    // either.
    if (unitType == UnitType::AICashier)
        return _unitFactory->SpawnAIPoliceman(unitType);
    const Ref<PoliceSpawnPoint> point = GetFreeSpawnPolicePoint(unitType);
    // The factory is asked only once a free point is found, so no worker is made who has nowhere
    // to stand.
    const Ref<StaffUnit> worker = point ? _unitFactory->SpawnAIPoliceman(unitType).As<StaffUnit>() : nullptr;
    if (!worker)
        return nullptr;
    // Must be set before PutToWork, which reads it to choose the worker's speed and capacity, as
    // does Enrol to decide whether to watch for his despawn.
    worker->SetIsBoost(isBoost);
    if (unitType == UnitType::AIPolicemanWarden)
        return nullptr; // he takes his post himself, and has a queue of his own

    worker->SetSpawnPoint(*point);
    PutToWork(*worker, activatePoliceman);
    return worker;
}

// A boosted worker gets the fixed super values instead of the upgraded ones, provided his type is
// in ROLES and is not AIPolicemanRoom4. Boosted or not, he is enrolled, and is offered a job now
// only if activate is set.
void AIPoliceSystem::PutToWork(StaffUnit& worker, bool activate) {
    const UnitType type = worker.GetUnitType();
    // The policemen at the visitors' desks always keep to their upgraded speed.
    const bool isSuper = worker.IsBoost() && FindRole(&Role::Type, type) && type != UnitType::AIPolicemanRoom4;
    if (isSuper) {
        worker.ApplyCapacity(_balance->DefaultBalance().SuperCapacity);
        worker.ApplySpeed(_balance->DefaultBalance().SuperSpeed);
    }
    // Enrolled before the first job is offered, so that the dispatcher already hears him when he
    // reports himself free.
    _dispatcher->Enrol(worker);
    if (activate)
        _dispatcher->OnWorkerFree(worker);
    // These calls go over the whole role, not only the newcomer, so his colleagues are set again
    // too.
    if (!isSuper) {
        ApplySpeed(type);
        ApplyCapacity(type);
    }
}

Ref<StationUnit> AIPoliceSystem::SpawnCashier(int placeId) {
    const Ref<AICashier> cashier = SpawnPoliceMan(UnitType::AICashier, true, false).As<AICashier>();
    if (cashier)
        cashier->SetCashPoint(GetCashRegisterPoint(placeId));
    return cashier;
}

// A count upgrade adds one worker and a cashier upgrade fills each of its posts. Any other type
// matches neither table and hires nobody, which lets callers pass every upgrade through here.
void AIPoliceSystem::Hire(GameParamType type, bool activate) {
    if (const Role* role = FindRole(&Role::Count, type))
        SpawnPoliceMan(role->Type, activate, false);
    for (const CashierPost& post : CASHIER_POSTS)
        if (post.Upgrade == type)
            SpawnCashier(post.PlaceId);
}

std::vector<Ref<StaffUnit>> AIPoliceSystem::StaffOf(UnitType unitType) const {
    // The factory keeps a list of its own type for each role. Copying them into one common type
    // lets the callers treat all roles alike, and their loops do not depend on the factory's list
    // staying unchanged.
    const auto copy = [](const auto& list) { return std::vector<Ref<StaffUnit>>(list.begin(), list.end()); };
    switch (unitType) {
    case UnitType::AIPolicemanSecurity:
        return copy(_unitFactory->GetAllSecurityPoliceman());
    case UnitType::AIPolicemanClerk:
        return copy(_unitFactory->GetAllClerkPoliceman());
    case UnitType::AIPolicemanAssistant:
        return copy(_unitFactory->GetAllAssistantPoliceman());
    case UnitType::AIPolicemanRoom4:
        return copy(_unitFactory->GetAllRoom4Policeman());
    case UnitType::AIDogSecurity:
        return copy(_unitFactory->GetAllDogSecurities());
    default:
        return {};
    }
}

// ---- Upgrades

void AIPoliceSystem::ApplySpeed(UnitType unitType) {
    // With no such role or no such upgrade loaded, the workers keep the speed they have.
    const Role* role = FindRole(&Role::Type, unitType);
    if (const UpgradableParam* speed = role ? FindParam(role->Speed) : nullptr)
        for (const Ref<StaffUnit>& worker : StaffOf(unitType))
            worker->ApplySpeed(speed->ParamValueConfig.Value);
}

void AIPoliceSystem::ApplyCapacity(UnitType unitType) {
    const Role* role = FindRole(&Role::Type, unitType);
    if (const UpgradableParam* capacity = role ? FindParam(role->Capacity) : nullptr)
        for (const Ref<StaffUnit>& worker : StaffOf(unitType))
            worker->ApplyCapacity(RoundToInt(capacity->ParamValueConfig.Value));
}

void AIPoliceSystem::UpgradeParam(GameParamType type) {
    // Null for an upgrade at its last level or one that is not known here. Nothing changes then,
    // and no event is sent.
    const ParamValueConfig* next = FindRow(type, 1);
    if (!next)
        return;
    // The result can be dereferenced unchecked, because FindRow returns a row only for a type that
    // is in UpgradableParams.
    FindIf(UpgradableParams, [type](const UpgradableParam& param) {
        return param.GameParamType == type;
    })->ParamValueConfig = *next;
    // Comes after the row is replaced, since ApplySpeed and ApplyCapacity read the current row.
    // The analytics event below likewise reports the new level: a step from 2 to 3 sends 3.
    ApplyUpgrade(type);
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::BuyUpgrade, {type, GetLevel(type)});
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::BuyUpgrade, {type});
}

void AIPoliceSystem::ApplyUpgrade(GameParamType type) {
    const auto tellTutorial = [this](GameEvents event) { _eventProvider->TriggerEvent(AppEventType::Tutorial, event); };
    // For these two rooms the tutorial is told before the cashier is spawned; for the upgrades at
    // the end of the method, after the hiring.
    if (type == Param::CashierRoom3 || type == Param::CashierRoom4)
        tellTutorial(GameEvents::BuyCashier);

    Hire(type, true);
    if (const Role* role = FindRole(&Role::Speed, type))
        ApplySpeed(role->Type);
    if (const Role* role = FindRole(&Role::Capacity, type))
        ApplyCapacity(role->Type);

    if (type == Param::SecurityCount)
        tellTutorial(GameEvents::BuyUpgrade);
    else if (type == Param::CashierRoom1 || type == Param::DogCashier)
        tellTutorial(GameEvents::BuyCashier);
    else if (type == Param::CashierRoom2)
        tellTutorial(GameEvents::BuyRoom2Clerk);
}

void AIPoliceSystem::LoadSave(const AIPoliceSystemData& data) {
    // With nothing saved the current rows stay, and nobody is hired here.
    if (data.UpgradableParams.empty())
        return;
    // Goes by the upgrades that the balance has: a saved entry for any other is dropped, and one
    // that the save lacks keeps its present row. The whole row is copied, so its saved value and
    // price count as well as its level.
    for (UpgradableParam& param : UpgradableParams)
        if (const UpgradableParam* saved = FindIf(data.UpgradableParams, [&](const UpgradableParam& entry) {
                return entry.GameParamType == param.GameParamType;
            }))
            param = *saved;

    // The value of a count or cashier upgrade is the number of steps to hire: a SecurityCount of 3
    // gives i = 0, 1, 2 and so three officers, if there are points for them. Speeds and capacities
    // pass through the same loop, but Hire does nothing for them. Nobody is offered a job yet.
    for (const UpgradableParam& param : UpgradableParams)
        for (int i = 0; static_cast<float>(i) < param.ParamValueConfig.Value; ++i)
            Hire(param.GameParamType, false);
    for (const Role& role : ROLES)
        ApplySpeed(role.Type);
    for (const Role& role : ROLES)
        ApplyCapacity(role.Type);
}

// Puts each upgrade back to the first row listed in its table. It touches only the rows: staff are
// neither removed nor given new values here.
void AIPoliceSystem::NewLevelResetParams() {
    for (UpgradableParam& param : UpgradableParams)
        if (const UpgradeParamConfig* table = FindTable(param.GameParamType))
            param.ParamValueConfig = table->ParamValueConfigs.front();
}

// ---- Queries

const UpgradableParam* AIPoliceSystem::FindParam(GameParamType type) const {
    return FindIf(UpgradableParams, [type](const UpgradableParam& param) { return param.GameParamType == type; });
}

const UpgradeParamConfig* AIPoliceSystem::FindTable(GameParamType type) const {
    return FindIf(_balance->DefaultBalance().UpgradePoliceParamConfig,
                  [type](const UpgradeParamConfig& table) { return table.Type == type; });
}

// Adds levelsAhead to the current level and looks for that number: at level 3, 0 finds the row of
// level 3 and 1 that of level 4. Null when the type is unknown or the table has no such level, and
// the queries below turn that into 0 or false.
const ParamValueConfig* AIPoliceSystem::FindRow(GameParamType type, int levelsAhead) const {
    const UpgradableParam* param = FindParam(type);
    const UpgradeParamConfig* table = FindTable(type);
    return param && table ? RowOfLevel(*table, param->ParamValueConfig.Level + levelsAhead) : nullptr;
}

int AIPoliceSystem::GetLevel(GameParamType type) const {
    const ParamValueConfig* row = FindRow(type, 0);
    return row ? row->Level : 0;
}

int AIPoliceSystem::GetPrice(GameParamType type) const {
    const ParamValueConfig* row = FindRow(type, 1);
    return row ? row->Price : 0;
}

int AIPoliceSystem::GetAIPrice(GameParamType type) const {
    const ParamValueConfig* row = FindRow(type, 0);
    return row ? row->Price : 0;
}

// Counts the rows, which equals the highest level as long as the levels run from 1 without gaps.
int AIPoliceSystem::GetMaxLevel(GameParamType type) const {
    const UpgradeParamConfig* table = FindTable(type);
    return table && FindParam(type) ? Count(table->ParamValueConfigs) : 0;
}

float AIPoliceSystem::GetParamValue(GameParamType type, bool nextLevel) const {
    const ParamValueConfig* row = FindRow(type, nextLevel ? 1 : 0);
    return row ? row->Value : 0;
}

// The first test keeps an unknown type from passing as fully upgraded, since it has no next row
// either.
bool AIPoliceSystem::IsCap(GameParamType type) const {
    return FindParam(type) && !FindRow(type, 1);
}

// Needs a next row in every case. Only a speed upgrade also needs somebody in its role; counts,
// capacities and cashiers do not.
bool AIPoliceSystem::CanUpgrade(GameParamType type) const {
    const Role* role = FindRole(&Role::Speed, type);
    return FindRow(type, 1) && (!role || !StaffOf(role->Type).empty());
}

} // namespace sh
