/*
 * Wires an optional button to a press handler that opens the skills window when the element's type
 * is SkillsButton.
 */
#include "ui/hud/MainWindowButton.h"

#include "core/windows/BaseButton.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "ui/upgrades/SkillsWindow.h"

namespace sh {

SH_COMPONENT(MainWindowButton);

void MainWindowButton::Describe(Fields& fields) {
    BaseGamePlayElement::Describe(fields);
    SH_FIELDS(fields, _button);
}

void MainWindowButton::Init(WindowsSystem& windows) {
    // The button may be unset, and then the element simply has no press handler.
    if (_button)
        _button->SetCallback({this, &MainWindowButton::OnPressed});
    BaseGamePlayElement::Init(windows);
}

void MainWindowButton::OnPressed() {
    // Other types ignore the press.
    if (Type() == GamePlayElement::SkillsButton)
        Windows->OpenWindow<SkillsWindow>();
}

} // namespace sh
