#pragma once

#include <string>

#include "core/enums/GameEvents.h"
#include "core/enums/TaskState.h"
#include "core/tools/Arguments.h"
#include "engine/base/Event.h"

namespace sh {

struct TaskConfig;

/// One current task. Keep it in a Ref: it ends when it leaves the list.
/// Its row of the balance outlives it.
class GameTask : public Object {
public:
    /// The count has changed.
    Event<GameTask&> OnUpdate;
    Event<GameTask&> OnCompleted;
    Event<GameTask&> OnFinished;

    explicit GameTask(const TaskConfig& config) : _config(config) {}

    const TaskConfig& Config() const { return _config; }
    int ID() const;
    int Region() const;
    GameEvents Type() const;
    float NeedCount() const;
    float CurrentCount() const { return _currentCount; }
    float Progress() const { return _currentCount == 0 ? 0 : _currentCount / NeedCount(); }
    TaskState State() const { return _state; }
    /// At its goal, and not completed yet.
    bool IsDue() const { return _state == TaskState::InProgress && _currentCount >= NeedCount(); }
    bool IsCompleted() const { return _state == TaskState::Completed; }
    bool IsFinished() const { return _state == TaskState::Finished; }

    /// Counts an event of this task's type.
    void Process(const Arguments& parameters);
    /// Reaching the goal completes the task and finishes it.
    void Increment(float count);
    /// Raises the count to this without a word, even when that reaches the goal.
    void StartFrom(float count);
    void Complete();
    void Finish();

    int GetParam1() const;
    int GetParam2() const;
    int GetItemLevel() const;
    std::string GetTaskText() const;
    std::string GetRewardIcon() const;
    std::string GetRewardImageStr() const;
    float GetRewardCount() const;

private:
    bool Accepts(const Arguments& parameters) const;

    const TaskConfig& _config;
    float _currentCount = 0;
    TaskState _state = TaskState::InProgress;
};

} // namespace sh
