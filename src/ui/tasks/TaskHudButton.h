#pragma once

#include "ui/hud/MainWindowButton.h"

namespace sh {

class GameTask;
class Image;
class TaskSystem;
class Text;

/// Shows on the HUD how far the first open task has come.
class TaskHudButton : public MainWindowButton {
public:
    void Describe(Fields& fields) override;
    void Init(WindowsSystem& windows) override;
    void UpdateUI();

private:
    void ShowDescription(const GameTask& task);

    Ref<Image> _progressImage;
    Ref<Text> _progressText;
    /// A layout may leave these two out.
    Ref<Text> _taskName, _taskText;
    Inject<TaskSystem> _tasks{this};
};

} // namespace sh
