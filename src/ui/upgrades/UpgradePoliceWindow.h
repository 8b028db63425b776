/*
 * Declares the staff window and what the pad and the tutorial need from it. The pad sets
 * PolicemanShow and passes the room id on opening; together they decide which tab is shown. The
 * tutorial gets buttons, rows and the fade panel through the getters.
 */
#pragma once

#include <vector>

#include "core/enums/GameEvents.h"
#include "core/enums/PointType.h"
#include "core/enums/UnitType.h"
#include "core/windows/BaseWindow.h"

namespace sh {

class AppEventProvider;
class BaseButton;
class BaseTabContent;
class GameFlags;
class GameSystem;
class UpgradeItemUI;
class UpgradeWindowTabContent;

/// Sells the upgrades of the player and of each room's staff. Its one argument is the pad's room id.
class UpgradePoliceWindow : public BaseWindow {
public:
    using Rows = std::vector<Ref<UpgradeItemUI>>;

    /// Set by the pad before it opens the window.
    UnitType PolicemanShow{};
    Event<PointType> PressedBuyButton;

    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;
    void Close() override;

    // Shows the tab for the room id given to the last Open, so it depends on that call.
    void OnPressedRoomsButton();
    void OnPressedUpgradesButton();
    // Shows the guards' tab, people or dogs according to PolicemanShow.
    void OnPressedCopsButton();

    // Also makes their ad buttons usable again, which ShowCashier does not do.
    void ShowAllCashiers();
    /// Rooms count from 1.
    void ShowCashier(bool flag, int cashierRoomNumber);

    // For the tutorial.
    void EnableFadePanel(bool flag) { _fadePanel->SetActive(flag); }
    Ref<BaseButton> GetTutorialButton() const { return _tutorialButton; }
    Ref<BaseButton> GetCopTutorialButton() const { return _tutorialCopButton; }
    Ref<BaseButton> GetTutorialButtonForCashier() const { return _tutorialButtonForCashier; }
    Ref<BaseButton> GetTutorialButtonForSecondCashier() const { return _tutorialButtonForSecondCashier; }
    Ref<BaseButton> GetTutorialButtonForDogCashier() const { return _tutorialButtonForDogCashier; }
    Ref<BaseButton> GetTutorialButtonForRoom4Cashier() const { return _tutorialButtonForRoom4Cashier; }
    // The row lists are built anew at each call and include hidden rows. They are copies, so
    // changing one leaves the window as it was.
    Rows GetPlayerUpgradeItems() const;
    Rows GetRoom1UpgradeItems() const;
    Rows GetRoom2UpgradeItems() const;
    Rows GetRoom4UpgradeItems() const;
    Rows GetDogRoomUpgradeItems() const;

private:
    // Picks the tab from _roomId and tells the tutorial which window was opened.
    void SelectRoom();
    void OnTabSelected(BaseTabContent& tab);
    void TellTutorial(GameEvents event);

    Ref<UpgradeWindowTabContent> _copsSecurity, _dogSecurity, _upgrades;
    /// By room id, from 1: cells, garage, court, visitors, dogs.
    Ref<UpgradeWindowTabContent> _rooms1, _rooms2, _newRooms4, _rooms4, _newRoom3;
    // Ordered by cashier room: the row for room 1 comes first.
    Rows _cashierItem;
    Ref<Node> _fadePanel;
    Ref<BaseButton> _tutorialButton, _tutorialCopButton, _tutorialButtonForCashier;
    Ref<BaseButton> _tutorialButtonForSecondCashier, _tutorialButtonForDogCashier, _tutorialButtonForRoom4Cashier;

    // The tabs found under the window's node, hidden ones included. Init fills the list.
    std::vector<Ref<BaseTabContent>> _content;
    // Kept from Open for the rooms button; 0 is the player's own room.
    int _roomId = 0;

    Inject<GameSystem> _game{this};
    Inject<GameFlags> _flags{this};
    Inject<AppEventProvider> _events{this};
};

} // namespace sh
