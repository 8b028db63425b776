#include "units/staff/AIPolicemanAssistant.h"

#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/court/JudgePoint.h"
#include "world/points/PointStorageView.h"
#include "world/points/PointsFactory.h"

namespace sh {

SH_COMPONENT(AIPolicemanAssistant);

namespace {
constexpr float WORK_CHECK_PERIOD = 0.5f;
constexpr float GENERATOR_REACH = 0.2f;
/// The pose in which he walks to the one whom he fetches.
constexpr float GO_TO_CRIMINAL_POSE = 0.2f;
} // namespace

void AIPolicemanAssistant::Reset(const UnitConfig& config) {
    Courier::Reset(config);
    SetDuty(Duty::Idle);
    _progresses->CreateProgress(this, GameParamType::Timer, WORK_CHECK_PERIOD, true)
        ->CompletedEvent.Add(this, &AIPolicemanAssistant::CheckJudge);
}

void AIPolicemanAssistant::TearDown() {
    ReleaseCriminal();
    ReleaseJudge();
    Courier::TearDown();
}

std::string_view AIPolicemanAssistant::StateName() const {
    return NameOf(_assistantState);
}

void AIPolicemanAssistant::SetDuty(Duty duty) {
    _assistantState = duty;
    _isFree = duty == Duty::Idle || duty == Duty::GoToSpawn || duty == Duty::WaitFreeJudge;
}

bool AIPolicemanAssistant::IsEscorting() const {
    return _currentCriminal && _currentCriminal->IsFollowing(*this);
}

void AIPolicemanAssistant::OnArrived() {
    switch (_assistantState) {
    case Duty::GoToCriminal:
        return TryTakeCriminal();
    case Duty::GoToJudge:
        return TryPutCriminal();
    case Duty::GoToGenerator:
        return OnCameToGenerator();
    case Duty::GoToJudgeResource:
        return OnCameToJudgeRes();
    default:
        Halt();
        SetState(UnitState::Idle);
    }
}

// ---- Choosing work

void AIPolicemanAssistant::CheckJudge() {
    if (IsFree())
        TryFindJudge();
}

void AIPolicemanAssistant::TryFindJudge() {
    // One whom the player has led off meanwhile will never wait for him again: kept, he would bind this assistant to
    // him for good, sending him back to his post at every check.
    if (_currentCriminal && !IsEscorting() && _currentCriminal->State() != UnitState::WaitingCop)
        ReleaseCriminal();

    if (const Ref<JudgePoint> judge = FindFreeJudge()) {
        if (IsEscorting())
            return GoToJudge(*judge);
        if (const Ref<AIUnit> unit = _currentCriminal ? nullptr : FindWaitingCriminal())
            return GoToCriminal(*unit);
    }
    if (const Ref<JudgePoint> judge = FindAskingJudge())
        GoToItemGenerator(*judge);
    else if (_currentCriminal && !IsEscorting())
        GoToCriminal(*_currentCriminal);
    else if (_assistantState != Duty::GoToSpawn)
        GoToSpawn();
}

Ref<JudgePoint> AIPolicemanAssistant::FindFreeJudge() const {
    return _pointsFactory->FirstPointOf<JudgePoint>(PointType::JudgePoint, [](const JudgePoint& judge) {
        return judge.IsBought && judge.IsRunning() && judge.UnitCount() <= 0;
    });
}

// The one who has waited longest, or with one assistant to four judges the last in the room might wait for ever.
Ref<JudgePoint> AIPolicemanAssistant::FindAskingJudge() const {
    Ref<JudgePoint> longest;
    for (const Ref<JudgePoint>& judge : _pointsFactory->GetPointsTypeOf<JudgePoint>(PointType::JudgePoint))
        if (judge->IsCanCame() && judge->CanSpendResource() && (!longest || judge->AskedAt() < longest->AskedAt()))
            longest = judge;
    return longest;
}

Ref<AIUnit> AIPolicemanAssistant::FindWaitingCriminal() const {
    return FirstOf(_unitFactory->GetAllUnit(), [](const Ref<AIUnit>& unit) {
        return unit->Skin() == UnitSkinType::Convicted && unit->State() == UnitState::Waiting &&
               !unit->IsHasPoliceMan();
    });
}

// ---- Escorting

void AIPolicemanAssistant::GoToCriminal(AIUnit& unit) {
    if (IsEscorting())
        return;
    _currentCriminal = &unit;
    unit.SetState(UnitState::WaitingCop);
    unit.SetCurrentAssistant(this);
    unit.SetIsHasPoliceMan(true);
    unit.OnPlayerTakeCriminal.Add(this, &AIPolicemanAssistant::OnPlayerTakeCriminalAction);
    SetDuty(Duty::GoToCriminal);
    SetOut(unit.Position(), ARRIVAL_DISTANCE, GO_TO_CRIMINAL_POSE);
}

void AIPolicemanAssistant::TryTakeCriminal() {
    if (!_currentCriminal)
        return GoToSpawn();
    if (!_currentCriminal->CanStartTake())
        return;
    SetDuty(Duty::TakeCriminal);
    _currentCriminal->SetOwner(this, false);
    _currentCriminal->StartTake(&GetNode());
    _currentCriminal->ChangeSpeed(*this);
    TryFindJudge();
}

void AIPolicemanAssistant::GoToJudge(JudgePoint& judge) {
    _currentJudge = &judge;
    SetDuty(Duty::GoToJudge);
    SetOut(judge.Position());
}

void AIPolicemanAssistant::TryPutCriminal() {
    if (_currentJudge->UnitCount() > 0)
        return GoToSpawn();
    if (_currentJudge->TryPutCriminalFromPolice(*this))
        ReleaseCriminal();
    ReleaseJudge();
    TryFindJudge();
}

// The claim goes whatever he was doing: kept while he fetched a judge's item, it would bind him for good to one whom
// he can never take.
void AIPolicemanAssistant::OnPlayerTakeCriminalAction() {
    ReleaseCriminal();
    GoToSpawn();
}

void AIPolicemanAssistant::ReleaseCriminal() {
    const Ref<AIUnit> unit = std::exchange(_currentCriminal, nullptr);
    if (!unit)
        return;
    unit->OnPlayerTakeCriminal.Remove(this, &AIPolicemanAssistant::OnPlayerTakeCriminalAction);
    unit->SetCurrentAssistant(nullptr);
    unit->SetIsHasPoliceMan(false);
    if (unit->State() == UnitState::WaitingCop)
        unit->SetState(UnitState::Waiting);
}

// ---- Fetching a judge's item

void AIPolicemanAssistant::GoToItemGenerator(JudgePoint& judge) {
    _currentJudge = &judge;
    judge.SetIsCanCame(false);
    judge.SetAssistant(this);
    judge.OnGotItem.Add(this, &AIPolicemanAssistant::GoToSpawn); // the player brought it first
    if (SetOutForGenerator(judge.ItemStorage()->ParamType(), GENERATOR_REACH)) {
        SetDuty(Duty::GoToGenerator);
    } else {
        // Left standing, one who asked with a prisoner in tow would stand so for good, since he looks for work only
        // when free. Sent back, he lets the judge go and his checks go on.
        Log::Debug("Can`t find generator");
        GoToSpawn();
    }
}

void AIPolicemanAssistant::OnCameToGenerator() {
    if (!TryTakeItem())
        return GoToSpawn();
    SetDuty(Duty::GoToJudgeResource);
    SetOut(_currentJudge->PutResourcePoint()->Position());
}

void AIPolicemanAssistant::OnCameToJudgeRes() {
    if (IsCatchingItem())
        return;
    if (!_currentJudge->PlaceItem(*this, ItemType()))
        return GoToSpawn();
    ReleaseJudge();
    EmptyHands();
    TryFindJudge();
}

// A judge who still lacks his item asks again, once nobody has the job.
void AIPolicemanAssistant::ReleaseJudge() {
    const Ref<JudgePoint> judge = std::exchange(_currentJudge, nullptr);
    if (!judge)
        return;
    judge->OnGotItem.Remove(this, &AIPolicemanAssistant::GoToSpawn);
    if (judge->Assistant() == this)
        judge->SetAssistant(nullptr);
}

void AIPolicemanAssistant::GoToSpawn() {
    ReleaseJudge();
    EmptyHands();
    SetDuty(Duty::GoToSpawn);
    SetOutForSpawn();
}

void AIPolicemanAssistant::WaitForEmptyJudge() {
    GoToSpawn();
    SetDuty(Duty::WaitFreeJudge);
}

} // namespace sh
