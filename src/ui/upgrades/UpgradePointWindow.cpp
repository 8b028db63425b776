/*
 * Runs the window that sells upgrades of a point. Init finds the rows and listens to their
 * purchases, so that a purchase in one row repaints the others, whose buttons depend on the same
 * money. Opening and closing are reported to the tutorial.
 */
#include "ui/upgrades/UpgradePointWindow.h"

#include "core/state/AppEventProvider.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "ui/upgrades/UpgradeUIItem.h"

namespace sh {

SH_COMPONENT(UpgradePointWindow);

void UpgradePointWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _tutorialButton);
}

void UpgradePointWindow::Init() {
    BaseWindow::Init();
    // Hidden rows are included, so one that is shown later is already set up.
    _items = GetNode().GetComponentsInChildren<UpgradeUIItem>(Inactive::Include);
    for (const auto& item : _items) {
        item->Init();
        item->SuccessfulBuy.Add(this, &UpgradePointWindow::UpdateContent);
    }
}

void UpgradePointWindow::Open(const Arguments& list) {
    BaseWindow::Open(list);
    UpdateContent();
    _events->TriggerEvent(AppEventType::Tutorial, GameEvents::OpenBusWindow);
}

void UpgradePointWindow::Close() {
    // Sent before the window goes through BaseClose.
    _events->TriggerEvent(AppEventType::Tutorial, GameEvents::CloseUpgradeWindow);
    BaseClose();
}

void UpgradePointWindow::UpdateContent() {
    for (const auto& item : _items)
        item->Redraw();
}

} // namespace sh
