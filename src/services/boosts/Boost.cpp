/*
 * Runs one boost's cycle: wait, ready, active, paused, and back to waiting through Stop. Update
 * drives the countdowns, while Play and Stop are called from outside.
 */
#include "services/boosts/Boost.h"

namespace sh {

void Boost::Play() {
    _state = BoostState::Active;
    // An untimed boost has no countdown and stays active until Stop or SetParams changes its
    // state.
    if (IsTimed()) {
        _leftDuration = static_cast<float>(_config.Duration);
        ++_counter;
    }
    UpdateEvent(*this);
}

void Boost::Stop() {
    _state = BoostState::Wait;
    _leftDuration = 0;
    _repeatTime = _config.RepeatInterval;
    UpdateEvent(*this);
}

void Boost::SetReady() {
    _state = BoostState::Ready;
    ReadyEvent(*this);
}

void Boost::SetParams(BoostState state, float leftDuration, int counter) {
    _state = state;
    _leftDuration = leftDuration;
    _counter = counter;
    UpdateParamsEvent(*this);
}

void Boost::Update(float deltaTime) {
    if (_state == BoostState::Wait) {
        _repeatTime -= deltaTime;
        if (_repeatTime < 0)
            SetReady();
    }
    if (IsActive() && IsTimed())
        Run(deltaTime);
}

void Boost::Run(float deltaTime) {
    _leftDuration -= deltaTime;
    // Listeners hear of this step while the boost is still active, even when the time left has
    // reached zero or less.
    UpdateEvent(*this);
    if (_leftDuration > 0)
        return;
    _state = BoostState::Paused;
    _leftDuration = 0;
    FinishedEvent(*this);
}

} // namespace sh
