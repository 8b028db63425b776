/*
 * Connects the task system to the single HUD widget. A completed task arrives in TaskFinished,
 * which starts the widget's claim, while GetTask puts the task system's current UI task on the
 * widget and follows its progress. Destroying the level hides the arrow and the widget and clears
 * the listeners of the shown task.
 */
#include "ui/tasks/TaskUISystem.h"

#include "core/SceneData.h"
#include "core/level/LevelSystem.h"
#include "core/state/GameFlags.h"
#include "core/windows/WindowsSystem.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/TutorialArrow.h"
#include "ui/tasks/TaskListItem.h"
#include "ui/upgrades/UpgradePoliceWindow.h"

namespace sh {

TaskUISystem::TaskUISystem(TaskListItem& uiTask) : _task(&uiTask) {}

void TaskUISystem::Construct() {
    _tasks->TasksCompletedEvent.Add(this, &TaskUISystem::TaskFinished);
    _levels->OnDestroyLevel.Add(this, &TaskUISystem::OnDestroyLevel);
    _task->Init();
    _task->Hide();
}

void TaskUISystem::OnDestroyLevel() {
    HideSoftTutorial();
    _task->Hide();
    _task->Unsubscribe();
}

// Runs on completion; the task's own Finish comes later, at the end of the claim. SetTask must
// precede Redraw, which claims whatever task the widget holds.
void TaskUISystem::TaskFinished(GameTask& task) {
    _task->Show();
    _task->SetTask(task);
    _task->Redraw();
}

// If neither flag is set, the widget waits for a change of FirstTask; OnFlagChange then drops its
// subscription and fetches the task.
void TaskUISystem::OnTasksUpdate() {
    if (!_flags->Has(GameFlag::FirstTask) && !_flags->Has(GameFlag::TutorialFinished))
        return _flags->FlagChange.Add(this, &TaskUISystem::OnFlagChange);
    _flags->Set(GameFlag::FirstTask);
    GetTask();
}

void TaskUISystem::OnFlagChange(GameFlag flag, bool) {
    if (flag != GameFlag::FirstTask)
        return;
    _flags->FlagChange.Remove(this, &TaskUISystem::OnFlagChange);
    GetTask();
}

void TaskUISystem::GetTask() {
    const Ref<GameTask> task = _tasks->GetTaskForUI();
    if (!task)
        return _task->Hide();
    _task->SetTask(*task);
    _task->Show();
    // The claim is left to TaskFinished, so that the task is paid only once.
    task->OnUpdate.Add(_task.Get(), &TaskListItem::UpdateProgress);
    task->OnCompleted.Add(this, &TaskUISystem::HideSoftTutorial);
}

void TaskUISystem::ShowSoftTutorial() {
    const Ref<UpgradePoliceWindow> upgrades = _windows->GetWindow<UpgradePoliceWindow>();
    if (!upgrades || !upgrades->IsOpened())
        _sceneData->Arrow()->Show(_task->GetRectTransform());
}

void TaskUISystem::HideSoftTutorial() {
    _sceneData->Arrow()->Hide();
}

} // namespace sh
