/*
 * Wires a window that shows localized policy text, two link buttons and a button that closes it.
 */
#include "ui/settings/PrivacyPolicyWindow.h"

#include "core/config/ProjectSettings.h"
#include "core/tools/PrettyPrint.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "ui/settings/LinkButton.h"

namespace sh {

SH_COMPONENT(PrivacyPolicyWindow);

void PrivacyPolicyWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _title, _text, _continueButton, _termsButton, _privacyButton);
}

// The links are read from ProjectSettings once, here, and copied into the callbacks, so a later
// change of the settings would not reach the buttons. The callbacks are set before the base class
// runs its own Init.
void PrivacyPolicyWindow::Init() {
    const auto& settings = GetContainer().Resolve<ProjectSettings>();
    _continueButton->SetCallback({this, &PrivacyPolicyWindow::Close});
    SetLink(*_termsButton, settings.TermsLink);
    SetLink(*_privacyButton, settings.PrivacyLink);
    BaseWindow::Init();
}

void PrivacyPolicyWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("PRIVACY_TITLE"));
    _text->SetText(PrettyPrint::ToLocalized("PRIVACY_TEXT"));
    _termsButton->SetText(PrettyPrint::ToLocalized("TERMS_BUTTON_TEXT"));
    _privacyButton->SetText(PrettyPrint::ToLocalized("PRIVACY_BUTTON_TEXT"));
}

} // namespace sh
