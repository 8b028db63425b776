/*
 * Manages the rows of one tab. Init subscribes to their purchases, so that buying in one row
 * repaints the whole tab, and Activate brings the tab to the front.
 */
#include "ui/upgrades/UpgradeWindowTabContent.h"

#include "ui/upgrades/UpgradeItemUI.h"

namespace sh {

SH_COMPONENT(UpgradeWindowTabContent);

std::vector<Ref<UpgradeItemUI>> UpgradeWindowTabContent::Items() const {
    return GetNode().GetComponentsInChildren<UpgradeItemUI>(Inactive::Include);
}

void UpgradeWindowTabContent::Init() {
    for (const auto& item : Items()) {
        item->Init();
        item->SuccessfulBuy.Add(this, &UpgradeWindowTabContent::UpdateContent);
    }
}

void UpgradeWindowTabContent::UpdateContent() {
    for (const auto& item : Items())
        item->Redraw();
}

void UpgradeWindowTabContent::Activate() {
    // Repainted while still hidden, so old prices do not show.
    UpdateContent();
    SetActive(true);
    OnSelected(*this);
    SendAnalytic();
}

void UpgradeWindowTabContent::SendAnalytic() {
    // Sets the flag and reads its old value in one step; Close clears it.
    if (std::exchange(_analyticSending, true))
        return;
    for (const auto& item : Items())
        item->SendAnalytic();
}

} // namespace sh
