/*
 * Wires three link buttons in Init and, at each opening, hides the rate button if the rating is
 * already completed.
 */
#include "ui/settings/SettingsWindow.h"

#include "core/config/ProjectSettings.h"
#include "core/state/GameFlags.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "ui/settings/LinkButton.h"

namespace sh {

SH_COMPONENT(SettingsWindow);

void SettingsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _termsButton, _privacyButton, _rateButton);
}

void SettingsWindow::Init() {
    const auto& settings = GetContainer().Resolve<ProjectSettings>();
    SetLink(*_termsButton, settings.TermsLink);
    SetLink(*_privacyButton, settings.PrivacyLink);
    SetLink(*_rateButton, settings.GooglePlayLink);
    BaseWindow::Init();
}

void SettingsWindow::Open(const Arguments& list) {
    // Checked at each opening, because RateGameWindow can set the flag after Init has run. This
    // code only switches the button off, not on again.
    if (_flags->Has(GameFlag::RateGameCompleted))
        _rateButton->SetActive(false);
    BaseWindow::Open(list);
}

} // namespace sh
