#pragma once

#include <memory>
#include <vector>

#include "core/balance/TaskConfig.h"
#include "engine/base/Math.h"
#include "engine/scene/Container.h"
#include "progression/tasks/GameTask.h"

namespace sh {

class AIPoliceSystem;
class AppEventProvider;
class GameBalanceConfigs;
class GameSystem;
class LevelSystem;
class PointsFactory;
class SaveSystem;
class TaskGuide;
class UpgradePlayerSystem;
struct TaskData;

/// Walks the level's chain of tasks, a few at a time. It counts; the task interface pays.
class TaskSystem : public Service {
public:
    static constexpr int MAX_TASKS = 4;

    /// The list or a count has changed.
    Event<> UpdateEvent;
    /// The list was rebuilt, or has new tasks.
    Event<> TasksLoadEvent;
    /// Once for each task, and never while a level is loading.
    Event<GameTask&> TasksCompletedEvent;
    Event<GameTask&> TasksFinishEvent;

    TaskSystem();
    ~TaskSystem() override;

    void Init();
    void LoadFromSave(const std::vector<int>& lastTaskId, const std::vector<TaskData>& taskDatas);
    void OnTaskAction(GameEvents eventType, const Arguments& parameters);

    bool TasksIsLoaded() const { return _tasksIsLoaded; }
    const std::vector<int>& LastTaskId() const { return _lastTaskId; }
    std::vector<Ref<GameTask>> Tasks() const;
    /// What the save keeps of the tasks.
    std::vector<TaskData> GetSaveData() const;

    /// The unfinished task that comes after `skip` others.
    Ref<GameTask> GetTaskForUI(int skip = 0) const;
    std::vector<Ref<GameTask>> GetTasksForUI() const;

    /// Shows the player where to go.
    void FollowTask(GameTask& task);
    Ref<GameTask> FollowingTask() const { return _followingTask; }
    void ClearFollowingTask() { _followingTask = nullptr; }

private:
    std::vector<int> _lastTaskId;
    Ref<GameTask> _followingTask;
    bool _tasksIsLoaded = false;
};

} // namespace sh
