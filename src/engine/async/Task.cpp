/*
 * Runs coroutines on behalf of an owner. Starting one registers its state with the Scheduler, each
 * co_await records a time or a condition there, and Step resumes those whose wait is over. The
 * Scheduler and the Task handles share the state, which in turn owns the frame. Once the body has
 * ended or the owner's lease is no longer valid, Step destroys the frame and forgets the task.
 */
#include "engine/async/Task.h"

#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace sh {

struct CoroutineState {
    std::coroutine_handle<> Frame;
    Lease Owner;
    const Time* Clock = nullptr;

    // The current wait: for a time, or while something else is going on.
    double SecondsLeft = 0;
    bool Unscaled = false;
    int64_t WaitingSince = 0;
    // Empty during a wait for time, which is how IsWaitOver tells the two sorts apart.
    std::function<bool()> IsBlocked;

    ~CoroutineState() { Release(); }

    bool IsRunning() const { return Frame && !Frame.done() && Owner.IsValid(); }

    // The frame is cleared before it is destroyed, so a further Release, such as the destructor's,
    // finds nothing to do.
    void Release() {
        IsBlocked = nullptr;
        if (Frame)
            std::exchange(Frame, {}).destroy();
    }

    Task::promise_type::Wait WaitFor(float seconds, bool unscaled) {
        SecondsLeft = seconds;
        Unscaled = unscaled;
        WaitingSince = Clock->Frame();
        IsBlocked = nullptr;
        return {};
    }

    Task::promise_type::Wait WaitWhile(std::function<bool()> isBlocked) {
        IsBlocked = std::move(isBlocked);
        // Awaiting something already finished goes straight on without suspending. A stopped task
        // suspends even then, so that it does not run any further.
        return {{}, !IsBlocked() && Owner.IsValid()};
    }

    bool IsWaitOver(float deltaTime, float unscaledDeltaTime) {
        // Absorbs rounding: after three steps of 0.1f, a wait of 0.3f has about 0.000000007 left
        // and would otherwise take a fourth step.
        constexpr double TOLERANCE = 1e-6;
        if (IsBlocked)
            return !IsBlocked();
        // The frame that a wait begins in has already passed, and does not count towards it.
        if (WaitingSince == Clock->Frame())
            return false;
        SecondsLeft -= Unscaled ? unscaledDeltaTime : deltaTime;
        return SecondsLeft <= TOLERANCE;
    }
};

bool Task::IsRunning() const {
    return _state && _state->IsRunning();
}

void Task::Stop() const {
    // Dropping the lease is enough for Step to release the task. The frame is not destroyed here,
    // because a coroutine may be stopping itself and would still be running in it.
    if (_state)
        _state->Owner = {};
}

// Runs before the coroutine's body, so _state is set by the first co_await. A plain pointer will
// do, since the promise lives in the frame that the state owns.
Task Task::promise_type::get_return_object() {
    const Container& services = _owner.GetContainer();
    const auto state = services.Resolve<Scheduler>()._tasks.emplace_back(std::make_shared<CoroutineState>());
    state->Frame = std::coroutine_handle<promise_type>::from_promise(*this);
    state->Owner = Lease(_owner);
    state->Clock = &services.Resolve<Time>();
    _state = state.get();
    return Task(state);
}

void Task::promise_type::unhandled_exception() {
    // The exception is still being handled here, so the bare throw passes it to Guarded.
    Guarded([] { throw; });
}

Task::promise_type::Wait Task::promise_type::await_transform(Delay delay) {
    return _state->WaitFor(delay.Seconds, false);
}

Task::promise_type::Wait Task::promise_type::await_transform(RealDelay delay) {
    return _state->WaitFor(delay.Seconds, true);
}

Task::promise_type::Wait Task::promise_type::await_transform(const Tween& tween) {
    // The tween is captured by value, so the condition does not depend on the caller's object.
    return _state->WaitWhile([tween] { return tween.IsActive(); });
}

Task::promise_type::Wait Task::promise_type::await_transform(const Task& task) {
    return _state->WaitWhile([task] { return task.IsRunning(); });
}

void Scheduler::Step(float deltaTime, float unscaledDeltaTime) {
    // Resumed coroutines may start others, which are appended to the list. The count taken
    // beforehand leaves those for the next Step, and an index survives the list's growth where an
    // iterator would not.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        CoroutineState& task = *_tasks[i];
        if (task.IsRunning() && task.IsWaitOver(deltaTime, unscaledDeltaTime))
            task.Frame.resume();
    }
    // Frames are destroyed in a pass of their own, so the destructors of their locals do not run
    // in the middle of erase_if.
    for (const auto& task : _tasks)
        if (!task->IsRunning())
            task->Release();
    std::erase_if(_tasks, [](const auto& task) { return !task->Frame; });
}

} // namespace sh
