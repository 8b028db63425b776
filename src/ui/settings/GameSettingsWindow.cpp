/*
 * Connects the settings buttons to GameSettings, the store page and the terms and privacy links. A
 * press on a switch flips its value in GameSettings, whose event calls RedrawSwitches, so the
 * button callbacks don't touch the texts themselves. InitSwitches redraws once for the starting
 * state, and UpdateLocalization fills the fixed labels.
 */
#include "ui/settings/GameSettingsWindow.h"

#include "core/config/ProjectSettings.h"
#include "core/tools/PrettyPrint.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "ui/settings/LinkButton.h"

namespace sh {

SH_COMPONENT(GameSettingsWindow);

void GameSettingsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _title, _musicText, _soundText, _notificationsText, _rateGameText);
    SH_FIELDS(fields, _musicButton, _soundButton, _notificationsButton, _termsButton, _privacyButton, _rateUsButton);
}

void GameSettingsWindow::Init() {
    InitSwitches();
    _rateUsButton->SetCallback({this, &GameSettingsWindow::OnPressedRateUs});
    SetLink(*_termsButton, _settings->TermsLink);
    SetLink(*_privacyButton, _settings->PrivacyLink);
    BaseWindow::Init();
}

void GameSettingsWindow::InitSwitches() {
    _gameSettings = GetContainer().Make<GameSettings>();
    // The callbacks below use this object long after the method has returned, so it must live as
    // long as the buttons can be pressed.
    GameSettings& settings = *_gameSettings;
    _musicButton->SetCallback({this, [&] { settings.SetMuteMusic(!settings.IsMuteMusic()); }});
    _soundButton->SetCallback({this, [&] { settings.SetMuteSound(!settings.IsMuteSound()); }});
    _notificationsButton->SetCallback(
        {this, [&] { settings.SetDisablePushNotification(!settings.IsDisablePushNotifications()); }});
    // Music and sound share this event, and the handler redraws all three switches whichever one
    // changed.
    settings.SoundChangedEvent.Add(this, &GameSettingsWindow::RedrawSwitches);
    settings.NotificationsEvent.Add(this, &GameSettingsWindow::RedrawSwitches);
    RedrawSwitches();
}

void GameSettingsWindow::RedrawSwitches() {
    // The settings store what is muted or disabled, so true reads OFF.
    const auto show = [](BaseButton& button, bool off) {
        button.SetText(off ? "OFF" : "ON");
        // An OFF switch stays pressable, as the next press has to turn it on again.
        button.SetInteractable(true);
        if (off)
            button.SetInteractableColor();
    };
    show(*_musicButton, _gameSettings->IsMuteMusic());
    show(*_soundButton, _gameSettings->IsMuteSound());
    show(*_notificationsButton, _gameSettings->IsDisablePushNotifications());
}

void GameSettingsWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("TASK_LIST"));
    _musicText->SetText(PrettyPrint::ToLocalized("MUSIC"));
    _soundText->SetText(PrettyPrint::ToLocalized("SOUND"));
    _notificationsText->SetText(PrettyPrint::ToLocalized("NOTIFICATIONS"));
    _rateGameText->SetText(PrettyPrint::ToLocalized("RATE_GAMES"));
}

void GameSettingsWindow::OnPressedRateUs() {
    _device->OpenUrl(_settings->GooglePlayLink);
    // Set as soon as the page is asked for: nothing here learns whether the player went on to
    // rate.
    _store->Set("IsAppRated", "");
}

} // namespace sh
