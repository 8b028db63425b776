/*
 * Moves a value toward a target and reports it through three events. Tick hands play time to
 * Change, which adds it, raises UpdatedEvent and then lets CheckProgress decide on completion, so
 * listeners to an update see the raw sum before it is capped or reset.
 */
#include "core/timing/GameProgress.h"

#include <fmt/core.h>

namespace sh {

GameProgress::GameProgress(const IGameProgress* owner, GameParamType type, float target, bool looped, bool updatable)
    : Owner(owner), Type(type), _target(target), _looped(looped), _updatable(updatable) {}

Ref<GameProgress> GameProgress::Play() {
    if (IsCompleted() || IsPaused())
        _state = GameProgressState::Active;
    PlayEvent();
    return this;
}

Ref<GameProgress> GameProgress::Pause() {
    if (IsActive())
        _state = GameProgressState::Paused;
    return this;
}

Ref<GameProgress> GameProgress::Reset() {
    _state = GameProgressState::Active;
    _current = 0;
    // Checked before UpdatedEvent, so a target of 0 or less completes at once.
    CheckProgress();
    UpdatedEvent();
    return this;
}

void GameProgress::SetTarget(float target) {
    _current = 0;
    _target = target;
}

void GameProgress::Tick(float deltaTime) {
    if (IsTicking())
        Change(deltaTime);
}

void GameProgress::Change(float delta, bool checkProgress) {
    _current += delta;
    UpdatedEvent();
    if (checkProgress)
        CheckProgress();
}

void GameProgress::CheckProgress() {
    if (!IsActive() || _current < _target)
        return;
    // At 5.3 of 5, a looped timer restarts from 0 and stays active, while another rests at 5.
    // CompletedEvent comes last, so its handlers see the settled value and state.
    _current = _looped ? 0 : _target;
    if (!_looped)
        _state = GameProgressState::Completed;
    CompletedEvent();
}

void GameProgress::Despawned() {
    PlayEvent.Clear();
    UpdatedEvent.Clear();
    CompletedEvent.Clear();
}

std::string GameProgress::ToString() const {
    return fmt::format("{} / {}", _current, _target);
}

} // namespace sh
