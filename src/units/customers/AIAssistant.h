/*
 * Declares the agreement between a walking collector and the points he serves. A point handed to
 * MoveTo gets OnAssistantComing at the start of the walk and OnAssistantCame from Stop, and it
 * gives the position to walk to.
 */
#pragma once

#include "engine/scene/Pool.h"
#include "units/base/StationUnit.h"

namespace sh {

class AIAssistant;
class GameProgress;

enum class AIAssistantState { None, Idle, Move, MovingCase, IdleCase, MovingToSource };

/// A point that serves collectors.
class IAssistantPoint {
public:
    virtual ~IAssistantPoint() = default;
    virtual bool CanAssistantComeOver() const = 0;
    virtual void OnAssistantComing(AIAssistant& assistant) = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual void OnAssistantCame(AIAssistant& assistant) = 0;
    virtual bool IsAssistantFree() const = 0;
    virtual void SetIsAssistantFree(bool isFree) = 0;
};

/// A generic collector, who walks to a point and times a collection there.
class AIAssistant : public StationUnit {
public:
    using Pool = PoolOf<AIAssistant>;

    Event<AIAssistant&> OnCollectEnd;

    void Reset() override;
    void TearDown() override;
    void Tick(float deltaTime) override;
    std::string_view StateName() const override;

    using StationUnit::MoveTo;
    // The using line keeps the base overloads callable, which this one would otherwise hide.
    void MoveTo(IAssistantPoint& point, AIAssistantState state);
    using StationUnit::SetState;
    void SetState(AIAssistantState state);
    /// Also tells the point that he has come.
    void Stop(AIAssistantState state);
    void StartCollect(float time);

    AIAssistantState CurrentState() const { return _customerState; }
    bool IsFreeAssistant() const { return _isFreeAssistant; }
    void SetIsFreeAssistant(bool isFree) { _isFreeAssistant = isFree; }

private:
    // Set from MoveTo until Stop or TearDown, and null otherwise.
    Ref<IAssistantPoint> _currentAssistantPoint;
    Ref<GameProgress> _collectProgress;
    // Kept apart from the state of StationUnit, which has its own SetState.
    AIAssistantState _customerState = AIAssistantState::None;
    // True after Reset, false from the start of a walk, and true again on reaching a source.
    bool _isFreeAssistant = false;
};

} // namespace sh
