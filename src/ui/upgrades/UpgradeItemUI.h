#pragma once

#include "ui/upgrades/UpgradeRow.h"

namespace sh {

class AIPoliceSystem;
class AppEventProvider;
class UpgradePlayerSystem;

enum class UpgradeItemType { None, PlayerUpgrade, PoliceUpgrade };

/// A row of the staff window: one of the player's abilities, or of a room's staff.
class UpgradeItemUI : public UpgradeRow {
public:
    void Describe(Fields& fields) override;
    GameParamType UpgradeType() const override { return _upgradeItemType; }
    void Redraw() override;
    void UpgradeParam() override;
    /// Reports that its ad is on offer.
    void SendAnalytic();

private:
    Quote GetQuote() const override;
    Quote PlayerQuote() const;
    Quote PoliceQuote() const;

    UpgradeItemType _upgradeItem = UpgradeItemType::None;
    GameParamType _upgradeItemType = GameParamType::None;

    Inject<AIPoliceSystem> _police{this};
    Inject<UpgradePlayerSystem> _playerUpgrades{this};
    Inject<AppEventProvider> _events{this};
};

} // namespace sh
