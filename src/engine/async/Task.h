#pragma once

#include <memory>
#include <vector>

#include "engine/async/Coroutine.h"
#include "engine/scene/Container.h"

namespace sh {

class Tween;
struct CoroutineState;

/// `co_await Delay(0.5f)` waits in scaled time, whatever the game's state. `Delay(0)` waits for the next frame.
struct Delay {
    explicit Delay(float seconds) : Seconds(seconds) {}
    float Seconds;
};

/// A wait that the time scale does not affect.
struct RealDelay {
    explicit RealDelay(float seconds) : Seconds(seconds) {}
    float Seconds;
};

/// A coroutine that is a method of a component or a service: `Task Bus::Unload() { ... co_await Delay(1); ... }`.
/// Calling it runs it up to its first wait. It goes on whether or not the handle is kept, and is dropped at a wait
/// when its owner is destroyed or goes back to its pool. It may await a Delay, a RealDelay, a Tween or a Task.
/// Take arguments by value: a reference may not outlast the first wait.
class Task {
public:
    class promise_type;

    Task() = default;

    bool IsRunning() const;
    /// It will not wake from its current or next wait.
    void Stop() const;

private:
    explicit Task(std::shared_ptr<CoroutineState> state) : _state(std::move(state)) {}

    std::shared_ptr<CoroutineState> _state;
};

class Task::promise_type {
public:
    struct Wait : std::suspend_always {
        bool Over = false;
        bool await_ready() const noexcept { return Over; }
    };

    template <class Owner, class... Args>
    explicit promise_type(Owner&& owner, Args&&...) : _owner(owner) {}

    Task get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Wait await_transform(Delay delay);
    Wait await_transform(RealDelay delay);
    Wait await_transform(const Tween& tween);
    Wait await_transform(const Task& task);

private:
    const SceneMember& _owner;
    CoroutineState* _state = nullptr;
};

/// Wakes the coroutines whose wait is over, in the order they were started.
class Scheduler : public Service {
public:
    void Step(float deltaTime, float unscaledDeltaTime);
    int TaskCount() const { return static_cast<int>(_tasks.size()); }

private:
    friend class Task::promise_type;
    std::vector<std::shared_ptr<CoroutineState>> _tasks;
};

} // namespace sh
