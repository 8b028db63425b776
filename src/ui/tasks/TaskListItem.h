#pragma once

#include "ui/tasks/TaskView.h"

namespace sh {

/// Pops up on the HUD for a completed task, pays for it and goes away again.
class TaskListItem : public TaskView {
public:
    Event<> ButtonPressed;

    void Init();
    void SetTask(GameTask& task);
    /// Starts the claim if the task is completed.
    void Redraw();
    void CheckTaskCompleted();
    void FollowTask();
    /// Silences the shown task for good.
    void Unsubscribe();

private:
    void EndClaim(Ref<GameTask> task);
};

} // namespace sh
