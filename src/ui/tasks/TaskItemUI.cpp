/*
 * Fills one list entry from its task and redraws it on the task's update and completion events. A
 * press goes through FollowTask, and ButtonPressed tells the list window only if there was a task
 * to follow.
 */
#include "ui/tasks/TaskItemUI.h"

#include "core/balance/BalanceConfig.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "progression/tasks/GameTask.h"

namespace sh {

SH_COMPONENT(TaskItemUI);

void TaskItemUI::Describe(Fields& fields) {
    TaskView::Describe(fields);
    SH_FIELDS(fields, _taskText, _rewardText);
}

void TaskItemUI::Init(Node& parent) {
    GetNode().SetParent(parent, Keep::Local);
    GetNode().SetLocalScale(1);
    _taskButton->SetCallback({this, &TaskItemUI::FollowTask});
}

int TaskItemUI::TaskId() const {
    return _task ? _task->ID() : -1;
}

void TaskItemUI::SetTask(GameTask& task) {
    _task = &task;
    task.OnUpdate.Add(this, &TaskItemUI::Redraw);
    task.OnCompleted.Add(this, &TaskItemUI::Redraw);
    Redraw();
}

void TaskItemUI::Redraw() {
    if (!_task)
        return;
    _taskText->SetText(_task->GetTaskText());
    _rewardText->SetText(fmt::format("x{}", _task->Config().Reward.Amount));
    UpdateProgress();
}

void TaskItemUI::FollowTask() {
    if (Follow())
        ButtonPressed(*this);
}

void TaskItemUI::CheckTaskCompleted() {
    if (!_task || _task->IsFinished())
        return;
    if (!_task->IsCompleted())
        return FollowTask();
    // The reward is paid before the task is ended. Once the task is finished, later calls stop at
    // the first check.
    PayReward(_task->Config());
    _task->Finish();
}

} // namespace sh
