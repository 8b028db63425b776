/*
 * Walks an assistant to a point and tells the point when he sets out and when he arrives. Tick
 * watches the remaining distance and, on arrival, moves him from a walking state to the matching
 * standing one through Stop. The collection has its own timer, made in Reset, whose end is raised
 * as OnCollectEnd.
 */
#include "units/customers/AIAssistant.h"

#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/nav/NavAgent.h"

namespace sh {

SH_COMPONENT(AIAssistant);

namespace {

constexpr float ARRIVAL_DISTANCE = 0.01f;

float AnimationOf(AIAssistantState state) {
    switch (state) {
    case AIAssistantState::Move:
    case AIAssistantState::MovingToSource:
        return 0.4f;
    case AIAssistantState::MovingCase:
        return 0.5f;
    case AIAssistantState::IdleCase:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void AIAssistant::Reset() {
    _isFreeAssistant = true;
    _collectProgress = _progresses->CreateProgress(this, GameParamType::Timer, 0, false)->Pause();
    _collectProgress->CompletedEvent.Add(this, [this] { OnCollectEnd(*this); });
    Init();
}

void AIAssistant::TearDown() {
    // Units are pooled, so listeners from one use must not be called in the next.
    OnCollectEnd.Clear();
    _currentAssistantPoint = nullptr;
    _customerState = AIAssistantState::None;
    StationUnit::TearDown();
}

std::string_view AIAssistant::StateName() const {
    return NameOf(_customerState);
}

void AIAssistant::Tick(float /*deltaTime*/) {
    if (_agent->RemainingDistance() >= ARRIVAL_DISTANCE)
        return;
    // Only a walk to the source sets him free by itself. It happens before Stop, so the point
    // already finds him free in OnAssistantCame.
    if (_customerState == AIAssistantState::MovingToSource)
        _isFreeAssistant = true;
    if (_customerState == AIAssistantState::MovingToSource || _customerState == AIAssistantState::MovingCase)
        Stop(AIAssistantState::IdleCase);
    else if (_customerState == AIAssistantState::Move)
        Stop(AIAssistantState::Idle);
}

void AIAssistant::MoveTo(IAssistantPoint& point, AIAssistantState state) {
    _currentAssistantPoint = &point;
    _isFreeAssistant = false;
    // He already counts as busy when the point hears that he is coming.
    point.OnAssistantComing(*this);
    WalkTo(point.GetPosition());
    SetState(state);
}

void AIAssistant::SetState(AIAssistantState state) {
    // The exchange gives back the old state, so the animator is written only on a real change.
    if (std::exchange(_customerState, state) != state)
        SetAnimatorFloat(AnimationFloat::MoveSpeed, AnimationOf(state));
}

void AIAssistant::Stop(AIAssistantState state) {
    SetState(state);
    // The point is let go before it is told, so OnAssistantCame may send him on with MoveTo
    // without the new target being lost.
    if (const auto point = std::exchange(_currentAssistantPoint, nullptr))
        point->OnAssistantCame(*this);
}

void AIAssistant::StartCollect(float time) {
    _collectProgress->SetTarget(time);
    _collectProgress->Reset();
}

} // namespace sh
