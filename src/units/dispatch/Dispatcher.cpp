/*
 * Pairs jobs with free staff from two directions. Events from prisoners, police cars and visitor
 * desks look for a free worker, and a worker who reports himself free looks for a waiting job. No
 * queue is kept: a job that finds nobody is simply left as it is, and is found later by searching
 * the units or points again. Hence both directions are needed. Workers must be enrolled to be
 * heard, and the points are hooked once the level is ready.
 */
#include "units/dispatch/Dispatcher.h"

#include "core/level/LevelSystem.h"
#include "core/tools/Random.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/dogs/AIDogSecurity.h"
#include "units/dogs/DogFactory.h"
#include "units/staff/AIPolicemanAssistant.h"
#include "units/staff/AIPolicemanClerk.h"
#include "units/staff/AIPolicemanRoom4.h"
#include "units/staff/AIPolicemanSecurity.h"
#include "world/court/JudgePoint.h"
#include "world/garage/PoliceCarPoint.h"
#include "world/points/PointsFactory.h"
#include "world/visitors/VisitorPoint.h"

namespace sh {

namespace {

template <class Worker>
Ref<Worker> FirstFree(const Units<Worker>& workers) {
    return FirstOf(workers, [](const Ref<Worker>& worker) { return worker->IsFree(); });
}

// The owner may be empty, which counts as no bench.
bool IsBench(const Ref<IUnitOwner>& owner) {
    return owner && owner->GetUnitOwnerType() == UnitOwnerType::SeatPoint;
}

bool IsWaitingOnBench(const Ref<AIUnit>& unit) {
    return unit->State() == UnitState::Waiting && IsBench(unit->Owner());
}

bool IsWaitingForJudge(const Ref<AIUnit>& unit) {
    return unit->State() == UnitState::Waiting && unit->Skin() == UnitSkinType::Convicted;
}

// The car is set first, and stays set even when the draw gives None and the clerk is sent to no
// generator. With several resources required, one of them is picked at random.
void SendFor(AIPolicemanClerk& clerk, PoliceCarPoint& car) {
    clerk.SetVisitorPoint(car);
    if (const GameParamType item = Random::RandomValue(car.RequiredResources()); item != GameParamType::None)
        clerk.GoToItemGeneratorTypeOf(item);
}

void SendFor(AIPolicemanRoom4& policeman, VisitorPoint& desk) {
    policeman.SetVisitorPoint(desk);
    policeman.GoToItemGeneratorTypeOf(desk.CurrentNeedRes());
}

} // namespace

// The points are hooked only when the level reports that everything is initialised, because
// HookPoints walks over all of them.
void Dispatcher::Construct() {
    _levelSystem->OnAllInited.Add(this, &Dispatcher::HookPoints);
}

void Dispatcher::ListenToClients() {
    _unitFactory->OnUnitChangeOwner.Add(this, &Dispatcher::OnUnitChangeOwner);
}

void Dispatcher::HookPoints() {
    for (const auto& judge : _pointsFactory->GetPointsTypeOf<JudgePoint>(PointType::JudgePoint))
        judge->OnFree.Add(this, &Dispatcher::OnFreeJudge);
    for (const auto& car : _pointsFactory->GetPointsTypeOf<PoliceCarPoint>(PointType::PoliceCarPoint)) {
        car->CycleComplete.Add(this, &Dispatcher::OnCycleComplete);
        // Called once by hand, so that a car can get a clerk at the start without completing a
        // cycle first.
        OnCycleComplete(*car);
    }
    for (const auto& desk : _pointsFactory->GetPointsTypeOf<VisitorPoint>(PointType::VisitorPoint))
        desk->OnCustomerCame.Add(this, &Dispatcher::OnVisitorCame);
}

void Dispatcher::Enrol(StaffUnit& worker) {
    worker.OnFree.Add(this, &Dispatcher::OnWorkerFree);
    // Only boosted workers are watched for their despawn, when their OnFree listener is taken off
    // again.
    if (worker.IsBoost())
        worker.OnDeSpawn.Add(this, &Dispatcher::OnDeSpawn);
}

void Dispatcher::OnDeSpawn(IAi& worker) {
    // The cast holds because Enrol, which adds this listener, takes only a StaffUnit.
    static_cast<StaffUnit&>(worker).OnFree.Remove(this, &Dispatcher::OnWorkerFree);
}

// ---- A job turns up

void Dispatcher::OnUnitChangeOwner(AIUnit& unit, Ref<IUnitOwner> owner) {
    // The judge counts as a seat, so a convict whom he takes would bring a free officer to him. The officer cannot take
    // him, and no cell would take a convict: he would wait at his post for a cell, never free again, for the rest of
    // the level.
    if (unit.Skin() == UnitSkinType::PrisonerTutorial || unit.Skin() == UnitSkinType::Convicted || !IsBench(owner))
        return;
    // Only the first free officer is considered. If there is none, the prisoner stays on the
    // bench, where OnPolicemanFree can find him later.
    const Ref<AIPolicemanSecurity> officer = FirstFree(_unitFactory->GetAllSecurityPoliceman());
    if (!officer)
        return;
    // A free officer may already be leading somebody. He is then sent only for a prisoner of the
    // same skin, the same rule that OnPolicemanFree applies.
    const Ref<AIUnit> led = _unitFactory->GetFirstUnitByOwner(*officer);
    if (!led || led->Skin() == unit.Skin())
        officer->GoToCriminal(unit);
}

void Dispatcher::OnCycleComplete(PoliceCarPoint& car) {
    // With no free clerk nothing is noted down: OnClerkFree finds the car later by its open order.
    if (const auto clerk = FirstFree(_unitFactory->GetAllClerkPoliceman()))
        SendFor(*clerk, car);
}

void Dispatcher::OnVisitorCame(VisitorPoint& desk) {
    if (const auto policeman = FirstFree(_unitFactory->GetAllRoom4Policeman()))
        SendFor(*policeman, desk);
}

void Dispatcher::OnFreeJudge() {
    // Clears the mark on every convict who waits for a judge, not just on one.
    for (const Ref<AIUnit>& unit : _unitFactory->GetAllUnit())
        if (IsWaitingForJudge(unit))
            unit->SetIsHasPoliceMan(false);
}

// ---- A worker is free

// Assistants look for work on their own timer, and a walker waits for his dog.
void Dispatcher::OnWorkerFree(StaffUnit& worker) {
    // The unit type decides which class the worker is cast to, so each case must name the class
    // that really belongs to its type.
    switch (worker.GetUnitType()) {
    case UnitType::AIPolicemanSecurity:
        return OnPolicemanFree(static_cast<AIPolicemanSecurity&>(worker));
    case UnitType::AIPolicemanClerk:
        return OnClerkFree(static_cast<AIPolicemanClerk&>(worker));
    case UnitType::AIPolicemanRoom4:
        return OnPolicemanRoom4Free(static_cast<AIPolicemanRoom4&>(worker));
    case UnitType::AIDogSecurity:
        return OnDogSecurityFree(static_cast<AIDogSecurity&>(worker));
    default:
        return;
    }
}

// Draws at random among the prisoners waiting on a bench, limited to one skin if he already leads
// somebody. When none fits, the draw is empty and he is given nothing.
void Dispatcher::OnPolicemanFree(AIPolicemanSecurity& officer) {
    const Ref<AIUnit> led = _unitFactory->GetFirstUnitByOwner(officer);
    const auto fits = [&](const Ref<AIUnit>& unit) {
        return IsWaitingOnBench(unit) && (!led || led->Skin() == unit->Skin());
    };
    if (const Ref<AIUnit> unit = Random::RandomValue(Filter(_unitFactory->GetAllUnit(), fits)))
        officer.GoToCriminal(*unit);
}

void Dispatcher::OnClerkFree(AIPolicemanClerk& clerk) {
    // A clerk who still has a car keeps it, so reporting free again does not move him to another.
    if (clerk.CurrentVisitorPoint())
        return;
    const auto cars = Filter(_pointsFactory->GetPointsTypeOf<PoliceCarPoint>(PointType::PoliceCarPoint),
                             [](const Ref<PoliceCarPoint>& car) { return car->HasOrder(); });
    if (const Ref<PoliceCarPoint> car = Random::RandomValue(cars))
        SendFor(clerk, *car);
}

void Dispatcher::OnPolicemanRoom4Free(AIPolicemanRoom4& policeman) {
    if (policeman.CurrentVisitorPoint())
        return;
    // A desk qualifies only if it has an order and its AwaitClerk is not set.
    const auto desks = Filter(_pointsFactory->GetPointsTypeOf<VisitorPoint>(PointType::VisitorPoint),
                              [](const Ref<VisitorPoint>& desk) { return desk->HasOrder() && !desk->AwaitClerk(); });
    if (const Ref<VisitorPoint> desk = Random::RandomValue(desks))
        SendFor(policeman, *desk);
}

void Dispatcher::OnDogSecurityFree(AIDogSecurity& handler) {
    // Without dogs neither search is made. Otherwise FindWaitingResDog goes first, and
    // FindWaitingDog is tried only when it finds nothing.
    if (_dogFactory->GetAllDogs().empty())
        Log::Debug("Dogs count = 0");
    else if (!handler.FindWaitingResDog())
        handler.FindWaitingDog();
}

void Dispatcher::OnAssistantFree(AIPolicemanAssistant& assistant) {
    const Ref<AIUnit> unit = Random::RandomValue(Filter(_unitFactory->GetAllUnit(), [](const Ref<AIUnit>& client) {
        return IsWaitingForJudge(client) && client->IsHasPoliceMan();
    }));
    const auto isFree = [](const JudgePoint& judge) { return judge.IsBought && judge.UnitCount() <= 0; };
    // The convict is fetched only if some judge is bought and has no unit, so the assistant does
    // not set out while all are taken.
    if (unit && _pointsFactory->FirstPointOf<JudgePoint>(PointType::JudgePoint, isFree))
        assistant.GoToCriminal(*unit);
}

// ---- Queries

bool Dispatcher::HaveCriminal() const {
    return AnyOf(_unitFactory->GetAllUnit(), IsWaitingOnBench);
}

bool Dispatcher::HaveJudgeCriminal() const {
    return static_cast<bool>(Random::RandomValue(Filter(_unitFactory->GetAllUnit(), IsWaitingOnBench)));
}

Ref<AIPolicemanAssistant> Dispatcher::FindFreePolicemanAssistant() const {
    return FirstFree(_unitFactory->GetAllAssistantPoliceman());
}

Ref<AIPolicemanAssistant> Dispatcher::FindWaitingPolicemanCriminalTypeOf(UnitSkinType /*skin*/) const {
    // The skin plays no part: the first assistant in this state will do.
    return FirstOf(_unitFactory->GetAllAssistantPoliceman(), [](const Ref<AIPolicemanAssistant>& assistant) {
        return assistant->PolicemanAssistantState() == AIPolicemanAssistantState::WaitFreeJudge;
    });
}

Ref<AIPolicemanSecurity> Dispatcher::FindWaitPolicemanCriminalTypeOf(UnitSkinType skin) const {
    return FirstOf(_unitFactory->GetAllSecurityPoliceman(), [skin](const Ref<AIPolicemanSecurity>& officer) {
        // The criminal is tested before his skin is read, because an officer may have none.
        return officer->PolicemanSecurityState() == AIPolicemanSecurityState::WaitFreeCell &&
               officer->CurrentCriminal() && officer->CurrentCriminal()->Skin() == skin;
    });
}

} // namespace sh
