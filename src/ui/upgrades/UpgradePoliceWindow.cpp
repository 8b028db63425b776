/*
 * Runs the staff window, whose tabs hold the rows for the player and the rooms. Open takes a room
 * id, activates the guards' tab and then lets SelectRoom replace it with the tab for that room.
 * Activating a tab raises OnSelected, and OnTabSelected answers by hiding the others, so the last
 * tab activated is the one left showing. Close resets the tabs for the next opening.
 */
#include "ui/upgrades/UpgradePoliceWindow.h"

#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradeWindowTabContent.h"

namespace sh {

SH_COMPONENT(UpgradePoliceWindow);

namespace {
constexpr int PLAYER_ROOM = 0;
constexpr int SECURITY_ROOM = 1;
} // namespace

void UpgradePoliceWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _copsSecurity, _dogSecurity, _upgrades, _rooms1, _rooms2, _newRooms4, _rooms4, _newRoom3);
    SH_FIELDS(fields, _cashierItem, _fadePanel, _tutorialButton, _tutorialCopButton, _tutorialButtonForCashier,
              _tutorialButtonForSecondCashier, _tutorialButtonForDogCashier, _tutorialButtonForRoom4Cashier);
}

void UpgradePoliceWindow::Init() {
    _content = GetNode().GetComponentsInChildren<BaseTabContent>(Inactive::Include);
    // The subscription has to exist before a tab is activated, or the tabs would not hide one
    // another.
    for (const auto& tab : _content) {
        tab->Init();
        tab->OnSelected.Add(this, &UpgradePoliceWindow::OnTabSelected);
    }
    BaseWindow::Init();
}

void UpgradePoliceWindow::Open(const Arguments& list) {
    // Without a room id the window does not open at all.
    if (list.IsEmpty())
        return;
    _roomId = list.Get<int>(0);
    // Comes before any tab is activated: activation redraws the rows, which hides again the
    // cashiers already bought to the top.
    if (_game->Level() > 1)
        ShowAllCashiers();
    // The starting tab. It stays for the security room, and also for a room id that
    // OnPressedRoomsButton doesn't know.
    OnPressedCopsButton();
    SelectRoom();
    BaseWindow::Open(list);
}

void UpgradePoliceWindow::SelectRoom() {
    if (_roomId == SECURITY_ROOM) {
        TellTutorial(GameEvents::OpenUpgradeWindow);
        if (_flags->Has(GameFlag::CashierBought))
            TellTutorial(GameEvents::OpenUpgradeForCashier);
    } else if (_roomId == PLAYER_ROOM) {
        OnPressedUpgradesButton();
        TellTutorial(GameEvents::OpenUpgradePlayerWindow);
    } else {
        // These three events go out together, whichever of the other rooms was opened.
        OnPressedRoomsButton();
        TellTutorial(GameEvents::OpenRoom2UpgradePoint);
        TellTutorial(GameEvents::OpenDogRoomUpgradePoint);
        TellTutorial(GameEvents::OpenRoom4UpgradePoint);
    }
}

void UpgradePoliceWindow::Close() {
    TellTutorial(GameEvents::CloseUpgradeWindow);
    // Closing a tab clears its flag, so its ad offers are reported again at the next opening.
    for (const auto& tab : _content)
        tab->Close();
    BaseClose();
}

void UpgradePoliceWindow::TellTutorial(GameEvents event) {
    _events->TriggerEvent(AppEventType::Tutorial, event);
}

void UpgradePoliceWindow::OnPressedRoomsButton() {
    UpgradeWindowTabContent* const rooms[] = {_rooms1, _rooms2, _newRooms4, _rooms4, _newRoom3};
    // Room ids start at 1 and the array at 0, so id 3 shows _newRooms4. An id outside 1 to 5
    // changes nothing.
    if (_roomId >= 1 && _roomId <= Count(rooms))
        rooms[_roomId - 1]->Activate();
}

void UpgradePoliceWindow::OnPressedUpgradesButton() {
    _upgrades->Activate();
}

void UpgradePoliceWindow::OnPressedCopsButton() {
    // With any other unit type no tab is activated here.
    if (PolicemanShow == UnitType::AIDogSecurity)
        _dogSecurity->Activate();
    else if (PolicemanShow == UnitType::AIPolicemanSecurity)
        _copsSecurity->Activate();
}

void UpgradePoliceWindow::OnTabSelected(BaseTabContent& tab) {
    // The hidden tabs are switched off directly, without Close, so their ad offers are not
    // reported twice while the window stays open.
    for (const auto& other : _content)
        if (other != &tab)
            other->SetActive(false);
}

void UpgradePoliceWindow::ShowAllCashiers() {
    for (const auto& row : _cashierItem) {
        row->SetActive(true);
        row->SetInteractableButton(true); // the tutorial hid it with its ad button locked
    }
}

void UpgradePoliceWindow::ShowCashier(bool flag, int cashierRoomNumber) {
    // Room 1 is the first entry in the list. A number outside the list is logged and no row
    // changes.
    if (cashierRoomNumber < 1 || cashierRoomNumber > Count(_cashierItem))
        return Log::Error("Cashier is not exist in lists");
    _cashierItem[cashierRoomNumber - 1]->SetActive(flag);
}

UpgradePoliceWindow::Rows UpgradePoliceWindow::GetPlayerUpgradeItems() const {
    return _upgrades->Items();
}

UpgradePoliceWindow::Rows UpgradePoliceWindow::GetRoom1UpgradeItems() const {
    return _copsSecurity->Items();
}

UpgradePoliceWindow::Rows UpgradePoliceWindow::GetRoom2UpgradeItems() const {
    return _rooms2->Items();
}

// Taken from _newRooms4, the tab that OnPressedRoomsButton shows for room id 3.
UpgradePoliceWindow::Rows UpgradePoliceWindow::GetRoom4UpgradeItems() const {
    return _newRooms4->Items();
}

UpgradePoliceWindow::Rows UpgradePoliceWindow::GetDogRoomUpgradeItems() const {
    return _dogSecurity->Items();
}

} // namespace sh
