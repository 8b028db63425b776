#pragma once

#include <memory>
#include <vector>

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
enum class TaskAction;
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
    /// Until this is called the save keeps a completed task, so that a restart completes it again.
    /// False when nothing was owed for it.
    bool MarkPaid(int taskId);

    bool TasksIsLoaded() const { return _tasksIsLoaded; }
    std::vector<Ref<GameTask>> Tasks() const;

    // What the save keeps: the current and the unpaid tasks, and the last one offered even when it is finished.
    std::vector<int> LastTaskId() const;
    std::vector<TaskData> GetSaveData() const;

    /// The unfinished task that comes after `skip` others.
    Ref<GameTask> GetTaskForUI(int skip = 0) const;
    std::vector<Ref<GameTask>> GetTasksForUI() const;

    /// Shows the player where to go.
    void FollowTask(GameTask& task);
    Ref<GameTask> FollowingTask() const { return _followingTask; }
    void ClearFollowingTask() { _followingTask = nullptr; }

private:
    const std::vector<TaskConfig>& Chain() const;
    const TaskConfig* FindRow(int id) const;
    bool IsAvailable(const TaskConfig& row) const;

    void OnLoadedLevel();
    std::vector<int> FirstIdsOfRegion() const;
    void Clear();
    /// Builds the tasks of at most the first four ids, in their order.
    void RunTasks(std::vector<int> ids);
    void LogRunError(int place, int idCount) const;
    void Restore(int id, const TaskData* saved);
    GameTask& AddTask(const TaskConfig& row);
    void LoadNextTask();
    void RunTaskAction(TaskAction action);

    bool IsAlreadyMet(const GameTask& task) const;
    bool IsAlreadyBought(const GameTask& task) const;
    void ScheduleDueTask();
    void CompleteDueTask();
    void OnCompleteTask(GameTask& task);
    void OnFinishedTask(GameTask& task);

    Inject<LevelSystem> _levelSystem{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<SaveSystem> _saveSystem{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<PointsFactory> _points{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<UpgradePlayerSystem> _upgrades{this};

    std::unique_ptr<TaskGuide> _guide;
    std::vector<std::unique_ptr<GameTask>> _tasks;
    std::vector<const TaskConfig*> _unpaid;
    Ref<GameTask> _followingTask;
    /// The chain goes on after this id.
    int _lastOfferedId = 0;
    int _availablePart = 1;
    bool _tasksIsLoaded = false;
};

} // namespace sh
