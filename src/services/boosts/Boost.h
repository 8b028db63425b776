#pragma once

#include "core/Interfaces.h"
#include "core/balance/AdConfigs.h"
#include "engine/base/Event.h"

namespace sh {

/// Paused is a timed run that has ended.
enum class BoostState { None, Wait, Ready, Active, Paused };

/// Multiplies one parameter for a while after an ad, then waits to be offered again.
class Boost : public Object {
public:
    explicit Boost(const BoostConfig& config) : _config(config), _repeatTime(config.FirstDelay) {}

    Event<Boost&> UpdateEvent;
    Event<Boost&> ReadyEvent;
    Event<Boost&> FinishedEvent;
    /// Nothing in the boost raises it: it is for a source of boosts that gives up on an offer.
    Event<Boost&> TimeoutEvent;
    Event<Boost&> UpdateParamsEvent;

    const BoostConfig& Config() const { return _config; }
    BoostState State() const { return _state; }
    bool IsActive() const { return _state == BoostState::Active; }
    bool IsReady() const { return _state == BoostState::Ready; }
    bool IsFinished() const { return _state == BoostState::Paused; }
    float LeftDuration() const { return _leftDuration; }
    /// The wait that is left.
    float RepeatTime() const { return _repeatTime; }
    /// How many timed runs it has had.
    int Counter() const { return _counter; }
    float GetBoostValue() const { return _config.K; }
    Ref<IGameParam> Owner() const { return _owner; }
    void SetOwner(Ref<IGameParam> owner) { _owner = std::move(owner); }

    void Play();
    /// Back to waiting.
    void Stop();
    void Hide() { Stop(); }
    void SetReady();
    void Ready() { SetReady(); }
    void SetParams(BoostState state, float leftDuration, int counter);
    void SetDuration(float duration) { SetParams(_state, duration, _counter); }
    void Update(float deltaTime);

private:
    bool IsTimed() const { return _config.Duration > 0; }
    void Run(float deltaTime);

    BoostConfig _config;
    BoostState _state = BoostState::Wait;
    float _leftDuration = 0;
    float _repeatTime;
    int _counter = 0;
    Ref<IGameParam> _owner;
};

} // namespace sh
