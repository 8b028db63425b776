/*
 * Runs the HUD widget's claim for a completed task as a short timed sequence. Redraw starts it,
 * and three delayed calls pay the reward at 0.5 seconds, slide the claim object back at 1, and
 * finish the task and hide the widget at 1.5.
 */
#include "ui/tasks/TaskListItem.h"

#include "core/timing/InvokeSystem.h"
#include "core/windows/BaseButton.h"
#include "progression/tasks/GameTask.h"

namespace sh {

SH_COMPONENT(TaskListItem);

namespace {
constexpr float PAY_DELAY = 0.5f;
constexpr float CLAIM_TIME = 1;
constexpr float SLIDE_TIME = 0.5f;
} // namespace

void TaskListItem::Init() {
    _taskButton->SetCallback({this, &TaskListItem::FollowTask});
    HideClaimObject(0);
}

void TaskListItem::SetTask(GameTask& task) {
    _task = &task;
}

void TaskListItem::Redraw() {
    if (!_task || !_task->IsCompleted())
        return;
    ShowClaimObject(SLIDE_TIME);
    CheckTaskCompleted();
}

// Needs a task in _task, which Redraw has checked.
void TaskListItem::CheckTaskCompleted() {
    // By the time these run the task has usually left the list and ended. Its row of the balance has not.
    InvokeSystem::StartInvoke({this, [this, config = &_task->Config()] { PayReward(*config); }}, PAY_DELAY);
    InvokeSystem::StartInvoke({this, [this] { HideClaimObject(SLIDE_TIME); }}, CLAIM_TIME);
    // Captures the task shown now, because SetTask may have put another one into _task by then.
    InvokeSystem::StartInvoke({this, [this, task = _task] { EndClaim(task); }}, CLAIM_TIME + SLIDE_TIME);
}

void TaskListItem::EndClaim(Ref<GameTask> task) {
    if (task)
        task->Finish();
    Hide();
}

void TaskListItem::FollowTask() {
    if (Follow())
        ButtonPressed();
}

void TaskListItem::Unsubscribe() {
    if (!_task)
        return;
    _task->OnCompleted.Clear();
    _task->OnFinished.Clear();
    _task->OnUpdate.Clear();
}

} // namespace sh
