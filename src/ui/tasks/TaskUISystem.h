#pragma once

#include "core/enums/GameFlag.h"
#include "engine/scene/Container.h"

namespace sh {

class GameFlags;
class GameTask;
class LevelSystem;
class SceneData;
class TaskListItem;
class TaskSystem;
class WindowsSystem;

/// Hands each completed task to the HUD's widget, which pays for it.
class TaskUISystem : public Service {
public:
    explicit TaskUISystem(TaskListItem& uiTask);
    void Construct() override;

    /// Keeps the widget on the first open task instead, from the time that there are tasks.
    void OnTasksUpdate();
    /// Puts the finger on the widget, unless the staff window is open.
    void ShowSoftTutorial();
    void HideSoftTutorial();

private:
    void OnFlagChange(GameFlag flag, bool value);
    void GetTask();
    void OnDestroyLevel();
    void TaskFinished(GameTask& task);

    Ref<TaskListItem> _task;
    Inject<TaskSystem> _tasks{this};
    Inject<GameFlags> _flags{this};
    Inject<LevelSystem> _levels{this};
    Inject<SceneData> _sceneData{this};
    Inject<WindowsSystem> _windows{this};
};

} // namespace sh
