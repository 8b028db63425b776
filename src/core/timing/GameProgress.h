#pragma once

#include <string>

#include "core/Interfaces.h"
#include "core/enums/GameParamType.h"
#include "engine/base/Event.h"

namespace sh {

enum class GameProgressState { None, Active, Completed, Paused };

/// Counts from 0 to a target: play time when it is updatable, otherwise whatever its owner adds. It starts active.
class GameProgress final : public Object {
public:
    GameProgress(const IGameProgress* owner, GameParamType type, float target, bool looped, bool updatable);

    Event<> PlayEvent;
    Event<> UpdatedEvent;
    Event<> CompletedEvent;
    const Ref<const IGameProgress> Owner;
    const GameParamType Type;

    /// Goes on from the current value, so a completed timer completes again on its next tick.
    Ref<GameProgress> Play();
    Ref<GameProgress> Pause();
    /// Active, from 0.
    Ref<GameProgress> Reset();
    /// Also goes back to 0, without an event or a change of state.
    void SetTarget(float target);
    void SetState(GameProgressState state) { _state = state; }

    void Tick(float deltaTime);
    /// Moves the value in any state.
    void Change(float delta, bool checkProgress = true);
    /// Completes at most once; a looped timer drops its overshoot.
    void CheckProgress();
    /// Drops every subscriber.
    void Despawned();

    GameProgressState State() const { return _state; }
    bool IsActive() const { return _state == GameProgressState::Active; }
    bool IsCompleted() const { return _state == GameProgressState::Completed; }
    bool IsPaused() const { return _state == GameProgressState::Paused; }
    /// Counts play time on its own.
    bool IsTicking() const { return IsActive() && _updatable; }
    float CurrentValue() const { return _current; }
    float TargetValue() const { return _target; }
    float LeftValue() const { return _target - _current; }
    float ProgressValue() const { return _current == 0 ? 0 : _current / _target; }
    std::string ToString() const;

private:
    GameProgressState _state = GameProgressState::Active;
    float _target;
    float _current = 0;
    bool _looped;
    bool _updatable;
};

} // namespace sh
