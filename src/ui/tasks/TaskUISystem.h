#pragma once

#include "engine/scene/Container.h"

namespace sh {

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

    /// Puts the finger on the widget, unless the staff window is open.
    void ShowSoftTutorial();
    void HideSoftTutorial();

private:
    void OnDestroyLevel();
    void TaskFinished(GameTask& task);

    Ref<TaskListItem> _task;
    Inject<TaskSystem> _tasks{this};
    Inject<LevelSystem> _levels{this};
    Inject<SceneData> _sceneData{this};
    Inject<WindowsSystem> _windows{this};
};

} // namespace sh
