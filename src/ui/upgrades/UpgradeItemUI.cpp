/*
 * Fills in the shared upgrade row for the staff window. _upgradeItem chooses which system answers,
 * the player's or the police one, and _upgradeItemType says which upgrade to ask it about. The
 * base row paints, checks and charges from the Quote built here, then calls UpgradeParam to raise
 * the level in the same system.
 */
#include "ui/upgrades/UpgradeItemUI.h"

#include "core/config/GameResources.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameSystem.h"
#include "core/windows/AdBaseButton.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "services/ads/AdTypeAssociation.h"
#include "units/dispatch/AIPoliceSystem.h"

namespace sh {

SH_COMPONENT(UpgradeItemUI);

namespace {

using enum GameParamType;

/// Their tables start with a row for having nobody, and each row holds the price of leaving it.
constexpr GameParamType COUNT_KINDS[] = {SecurityCount, ClerkCount, AssistantCount, PoliceRoom4Count, DogSecurityCount};
// Rows of these kinds disappear once they are bought to the top.
constexpr GameParamType CASHIER_KINDS[] = {CashierRoom1, CashierRoom2, CashierRoom3, CashierRoom4, DogCashier};

/// People wear the uniform of the location. Empty for a row whose icon never changes.
std::string_view PortraitOf(GameParamType type) {
    if (Contains(CASHIER_KINDS, type))
        return "Cashier";
    // Tested before COUNT_KINDS, which holds this type too and would give the human portrait.
    if (type == DogSecurityCount)
        return "DogAssistant";
    return Contains(COUNT_KINDS, type) ? "SecurityCount" : "";
}

} // namespace

void UpgradeItemUI::Describe(Fields& fields) {
    UpgradeRow::Describe(fields);
    SH_FIELDS(fields, _upgradeItem, _upgradeItemType);
}

void UpgradeItemUI::Redraw() {
    UpgradeRow::Redraw();
    // This only hides the row. Showing it again is left to the window, whose ShowAllCashiers
    // therefore has to run before the tab is redrawn.
    if (Contains(CASHIER_KINDS, _upgradeItemType) && GetQuote().IsCap)
        SetActive(false);
    // The sprite name joins the portrait and the game level: a cashier at level 2 uses
    // "Cashier_2".
    if (const std::string_view portrait = PortraitOf(_upgradeItemType); !portrait.empty())
        _icon->SetSprite(_resources->GetSprite(fmt::format("{}_{}", portrait, _game->Level())));
}

// A row set to neither system gets the default Quote, whose CanUpgrade is false, so its buy button
// stays disabled.
UpgradeRow::Quote UpgradeItemUI::GetQuote() const {
    if (_upgradeItem == UpgradeItemType::PoliceUpgrade)
        return PoliceQuote();
    return _upgradeItem == UpgradeItemType::PlayerUpgrade ? PlayerQuote() : Quote();
}

UpgradeRow::Quote UpgradeItemUI::PlayerQuote() const {
    const GameParamType type = _upgradeItemType;
    return {.Price = _playerUpgrades->GetPrice(type),
            .FilledPips = _playerUpgrades->GetLevel(type),
            .Pips = _playerUpgrades->GetMaxLevel(type),
            .CanUpgrade = _playerUpgrades->CanUpgrade(type),
            .IsCap = _playerUpgrades->IsCap(type)};
}

UpgradeRow::Quote UpgradeItemUI::PoliceQuote() const {
    const GameParamType type = _upgradeItemType;
    const bool isCount = Contains(COUNT_KINDS, type);
    // Having nobody is a level in the tables but not a pip. For a count at level 1 of 4, this
    // gives 0 filled pips of 3; for other kinds the levels are used as they are.
    const int emptyLevels = isCount ? 1 : 0;
    return {.Price = isCount ? _police->GetAIPrice(type) : _police->GetPrice(type),
            .FilledPips = _police->GetLevel(type) - emptyLevels,
            .Pips = _police->GetMaxLevel(type) - emptyLevels,
            .CanUpgrade = _police->CanUpgrade(type),
            .IsCap = _police->IsCap(type),
            .MayBeFree = true};
}

void UpgradeItemUI::UpgradeParam() {
    if (_upgradeItem == UpgradeItemType::PoliceUpgrade)
        _police->UpgradeParam(_upgradeItemType);
    else if (_upgradeItem == UpgradeItemType::PlayerUpgrade)
        _playerUpgrades->UpgradeParam(_upgradeItemType);
}

// A row at its cap has its ad button hidden, so it has no offer to report.
void UpgradeItemUI::SendAnalytic() {
    if (!GetQuote().IsCap)
        _events->TriggerEvent(GameEvents::AdOffer,
                              {AdTypeAssociation::PlacementToRewardType(_buyButtonAds->GetAdPlacement())});
}

} // namespace sh
