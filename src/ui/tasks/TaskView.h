#pragma once

#include "core/windows/BaseUIView.h"

namespace sh {

class BaseButton;
class GameSystem;
class GameTask;
class Image;
class PlayerView;
class SceneData;
class TaskSystem;
class Text;
class UIFactory;
struct TaskConfig;

/// What the HUD's task widget and the entries of the task list share.
class TaskView : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void UpdateProgress();
    void ShowClaimObject(float time);
    void HideClaimObject(float time);

protected:
    /// Leads the player to the task's target. False when no task is shown.
    bool Follow();
    void PayReward(const TaskConfig& config);

    Ref<BaseButton> _taskButton;
    Ref<GameTask> _task;

private:
    Ref<Image> _progress;
    Ref<Text> _progressText;
    Ref<RectTransform> _claimObject;

    Inject<TaskSystem> _tasks{this};
    Inject<GameSystem> _game{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<PlayerView> _player{this};
    Inject<SceneData> _sceneData{this};
};

} // namespace sh
