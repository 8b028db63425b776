#pragma once

#include "core/windows/BaseUIView.h"
#include "engine/scene/Pool.h"

namespace sh {

class BaseButton;
class GameTask;
class Image;
class TaskSystem;
class Text;

/// One entry of the task list. A tap leads the player to the task's target.
class TaskItemUI : public BaseUIView {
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

private:
    void UpdateProgress();

    Ref<Image> _progress;
    Ref<Text> _taskText, _progressText, _rewardText;
    Ref<BaseButton> _taskButton;
    Ref<GameTask> _task;
    Inject<TaskSystem> _tasks{this};
};

} // namespace sh
