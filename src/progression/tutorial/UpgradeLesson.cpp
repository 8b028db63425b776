/*
 * Dims or hides the rows around one chosen row, then undoes it. Focusing stores the rows it
 * alters, and releasing restores exactly those, so release before focusing on another list.
 */
#include "progression/tutorial/UpgradeLesson.h"

#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "ui/upgrades/UpgradePointWindow.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "ui/upgrades/UpgradeRow.h"

namespace sh {

Ref<UpgradePoliceWindow> UpgradeLesson::StaffWindow() const {
    return _windows->GetWindow<UpgradePoliceWindow>();
}

Ref<UpgradePointWindow> UpgradeLesson::PointWindow() const {
    return _windows->GetWindow<UpgradePointWindow>();
}

// An index outside the list, such as -1, matches no row, so all get faded or hidden.
void UpgradeLesson::FocusRow(int index, OtherRows others) {
    for (int i = 0; i < Count(_rows); ++i) {
        UpgradeRow& row = *_rows[i];
        if (i == index) {
            row.SetActive(true);
            row.SetInteractableButton(false);
        } else if (others == OtherRows::Faded) {
            row.EnableFade(true);
        } else {
            row.SetActive(false);
        }
    }
}

void UpgradeLesson::Release() {
    if (_rows.empty())
        return;
    StaffWindow()->EnableFadePanel(false);
    for (const Ref<UpgradeRow>& row : std::exchange(_rows, {})) {
        // Which mode was used isn't stored, so both are undone. Redraw comes last, or this call
        // would show a row it had hidden.
        row->SetActive(true);
        row->EnableFade(false);
        row->SetInteractableButton(true);
        row->Redraw(); // a hired cashier's row hides itself
    }
}

} // namespace sh
