#pragma once

#include "engine/scene/Pool.h"
#include "ui/tasks/TaskView.h"

namespace sh {

/// One entry of the task list. A tap leads the player to the task's target.
class TaskItemUI : public TaskView {
public:
    using Pool = PoolOf<TaskItemUI>;

    Event<TaskItemUI&> ButtonPressed;

    void Describe(Fields& fields) override;
    void Init(Node& parent);

    /// -1 when it shows none.
    int TaskId() const;
    void SetTask(GameTask& task);
    void Redraw();
    void FollowTask();
    /// Pays for a completed task at once, and follows one that is still open.
    void CheckTaskCompleted();

private:
    Ref<Text> _taskText, _rewardText;
};

} // namespace sh
