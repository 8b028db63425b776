#pragma once

#include "core/enums/PointType.h"
#include "ui/upgrades/UpgradeRow.h"

namespace sh {

class UpgradePointSystem;

struct UpgradePointUIConfig {
    sh::PointType PointType{};
    GameParamType UpgradeType = GameParamType::None;
    int PlaceId = 0;

    void Describe(Fields& fields);
};

/// A row of the point window: one upgrade of a place, such as the bus stop.
class UpgradeUIItem : public UpgradeRow {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    GameParamType UpgradeType() const override { return _config.UpgradeType; }
    Quote GetQuote() const override;
    void UpgradeParam() override;
    void OnUpgradedForAds() override { Redraw(); }

    UpgradePointUIConfig _config;
    Inject<UpgradePointSystem> _upgrades{this};
};

} // namespace sh
