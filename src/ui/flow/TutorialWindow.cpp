/*
 * Puts the tip's text in place before activating the window, so an old tip is not seen.
 */
#include "ui/flow/TutorialWindow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(TutorialWindow);

void TutorialWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _tipText);
}

void TutorialWindow::Open(const std::string& text) {
    _tipText->SetText(text);
    SetActive(true);
}

} // namespace sh
