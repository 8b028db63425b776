/*
 * Declares a settings window that holds three switch buttons with their labels, buttons for the
 * links and the rating, and a GameSettings object of its own.
 */
#pragma once

#include <memory>

#include "core/windows/BaseWindow.h"
#include "ui/settings/GameSettings.h"

namespace sh {

class BaseButton;
class Device;
class IKeyValueStore;
class Text;
struct ProjectSettings;

/// Switches for music, sound and notifications, with the same links as SettingsWindow.
class GameSettingsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateLocalization() override;

private:
    void InitSwitches();
    void RedrawSwitches();
    void OnPressedRateUs();

    Ref<Text> _title, _musicText, _soundText, _notificationsText, _rateGameText;
    Ref<BaseButton> _musicButton, _soundButton, _notificationsButton;
    Ref<BaseButton> _termsButton, _privacyButton, _rateUsButton;
    // Owned here and null until it is assigned. GameSettings.h is included, not just forward
    // declared, because deleting the object needs its complete type.
    std::unique_ptr<GameSettings> _gameSettings;

    Inject<ProjectSettings> _settings{this};
    Inject<Device> _device{this};
    Inject<IKeyValueStore> _store{this};
};

} // namespace sh
