/*
 * Runs a hearing from the walk to the judge's seat up to the verdict. The stay clock times it;
 * near the end the countdown pauses the clock and asks for the judge's item, and
 * JudgeProgressResume lets it run on. EndHearing frees the seat and draws the verdict at random,
 * and after a short delay SetAdjudication sends the man to the register queue. The verdict is
 * kept, since it picks his exit when he pays.
 */
#include "units/clients/AIUnit.h"

#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/Random.h"
#include "engine/nav/NavAgent.h"
#include "units/clients/ClientMood.h"
#include "units/clients/StayClock.h"
#include "world/court/ConvictedSeatView.h"
#include "world/court/JudgePoint.h"

namespace sh {

// A convicted man before the judge: the hearing, its pause for the judge's item, and the verdict.

namespace {

// The seconds left on the countdown when the judge asks for his item.
constexpr int JUDGE_RESOURCE_QUERY_TIME = 5;
constexpr int TUTORIAL_QUERY_TIME = 2;
constexpr float VERDICT_DELAY = 0.6f;

} // namespace

void AIUnit::MoveToJudge(BasePointView& judgePoint) {
    auto* judge = dynamic_cast<JudgePoint*>(&judgePoint);
    const Ref<ConvictedSeatView> seat = judge ? judge->GetFreePoint() : nullptr;
    if (!seat)
        return;
    // The seat is taken as he sets off, not when he sits down, so nobody else is sent to it
    // meanwhile.
    seat->SetFree(false);
    _currentConvictedSeat = seat;
    _currentJudgePoint = judge;
    _myOwner = judge;
    _mood->HideBubble();
    _selectCycle->Deactivate();

    WalkTo(seat->Pos()->Position());
    _agent->SetAvoidance(false);
    _agent->SetSpeed(BaseSpeed());
    SetState(UnitState::MovingToCell);
    SetLayerWeight(ARMS_LAYER, 0);
    OnChangeOwner(*this, _myOwner);
}

void AIUnit::OnJudgeReached() {
    _agent->SetEnabled(false);
    SetState(UnitState::Idle);
    SetRotation(_currentConvictedSeat->Pos()->LocalRotation());
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CameToJudge);
    UpdateIncomeTimer();
    // Begin reads the clock's length for its countdown, so the length has to be settled before
    // this.
    _stay->Begin();
}

// With a countdown from 20, the call with 5 comes after 15 seconds. Begin raises no event for its
// starting value, so a countdown that starts at 5 first reports 4 and does not pause here.
void AIUnit::OnCountdown(int secondsLeft) {
    const int queryTime = _flags->Has(GameFlag::Room3Tutorial) ? TUTORIAL_QUERY_TIME : JUDGE_RESOURCE_QUERY_TIME;
    if (_skin == UnitSkinType::Convicted && secondsLeft == queryTime)
        JudgeProgressPause();
}

void AIUnit::JudgeProgressPause() {
    _currentJudgePoint->SetJudgeResource();
    _currentJudgePoint->ShowBubble();
    _currentJudgePoint->SetCanSpendResource(true);
    _currentJudgePoint->SetIsCanCame(true);
    _stay->Pause();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GotDecision);
}

// A second item may land after the hearing is over.
void AIUnit::JudgeProgressResume() {
    // In the delay before the verdict the judge is still set but the seat is already gone, so
    // testing the judge alone would restart the clock.
    if (!_currentJudgePoint || !_currentConvictedSeat)
        return;
    _currentJudgePoint->HideBubble();
    _stay->Resume();
}

void AIUnit::EndHearing() {
    OnAdjudication(*this);
    if (const auto seat = std::exchange(_currentConvictedSeat, nullptr))
        seat->SetFree(true);
    _convictedType = Random::RandomValue(std::array{ConvictedType::Convicted, ConvictedType::Justified});
    InvokeSystem::StartInvoke({this, &AIUnit::SetAdjudication}, VERDICT_DELAY);
}

void AIUnit::SetAdjudication() {
    OnJudgement(*this);
    JoinQueue();
    _currentJudgePoint = nullptr;
    _agent->SetAvoidance(true);
}

Vec3 AIUnit::VerdictExit(ConvictedType verdict) const {
    const LevelView& level = *_levelSystem->CurrentLevel();
    return (verdict == ConvictedType::Justified ? level.LeaveJustifiedPoint() : level.LeaveConvictedPoint())
        ->Position();
}

// Follows the verdict of the unit passed in, not this unit's own, and neither pays nor raises
// OnReplace.
void AIUnit::LeaveJudgePoint(const AIUnit& unit) {
    WalkTo(VerdictExit(unit.ConvictedUnitType()));
    SetState(UnitState::Leaving);
}

} // namespace sh
