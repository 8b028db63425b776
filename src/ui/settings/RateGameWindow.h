#pragma once

#include <vector>

#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class Device;
class GameFlags;
struct ProjectSettings;

/// Asks for one to five stars. Four or five lead on to the store.
class RateGameWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;

    void SetStars(int starCount);
    void OpenStore();
    void ShowCloseButton();
    void OpenThanksContent();

private:
    std::vector<Ref<BaseButton>> _starButtons;
    /// Only closes the window.
    Ref<BaseButton> _storeButton;
    Ref<Node> _thanksContent;

    Inject<ProjectSettings> _settings{this};
    Inject<GameFlags> _flags{this};
    Inject<Device> _device{this};
};

} // namespace sh
