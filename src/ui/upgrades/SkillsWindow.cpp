/*
 * Runs a window of skill rows, setting the rows up in Init and repainting them before the window
 * is shown.
 */
#include "ui/upgrades/SkillsWindow.h"

#include "engine/assets/Fields.h"
#include "ui/upgrades/SkillsWindowItem.h"

namespace sh {

SH_COMPONENT(SkillsWindow);

void SkillsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _items);
}

void SkillsWindow::Init() {
    for (const auto& item : _items)
        item->Init();
    BaseWindow::Init();
}

void SkillsWindow::Open(const Arguments& list) {
    // Levels may have changed since the last showing.
    for (const auto& item : _items)
        item->Redraw();
    BaseWindow::Open(list);
}

} // namespace sh
