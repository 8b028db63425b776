/*
 * Fills in the shared upgrade row for one upgrade of one place, as set in _config. The point
 * system gives the Quote and raises the level. After an ad this row repaints only itself, since no
 * money was spent that other rows depend on.
 */
#include "ui/upgrades/UpgradeUIItem.h"

#include "core/config/GameResources.h"
#include "core/state/GameSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "progression/upgrades/UpgradePointSystem.h"

namespace sh {

SH_COMPONENT(UpgradeUIItem);

void UpgradePointUIConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, PointType, UpgradeType, PlaceId);
}

void UpgradeUIItem::Describe(Fields& fields) {
    UpgradeRow::Describe(fields);
    SH_FIELDS(fields, _config);
}

void UpgradeUIItem::Init() {
    UpgradeRow::Init();
    // Set once here, not in Redraw: the name depends on the upgrade type and the game level, not
    // on the upgrade's own level.
    _icon->SetSprite(
        _resources->GetUpgradePointSprite(fmt::format("{}_{}", NameOf(_config.UpgradeType), _game->Level())));
}

UpgradeRow::Quote UpgradeUIItem::GetQuote() const {
    // The names bind in the order the struct declares its fields, so reordering those changes what
    // they mean here.
    const auto& [point, upgrade, place] = _config;
    return {.Price = _upgrades->GetNextPrice(point, place, upgrade),
            .FilledPips = _upgrades->GetLevel(point, place, upgrade),
            .Pips = _upgrades->GetMaxLevel(point, upgrade, place),
            .CanUpgrade = _upgrades->CanUpgrade(point, place, upgrade),
            .IsCap = _upgrades->IsCap(point, place, upgrade)};
}

void UpgradeUIItem::UpgradeParam() {
    _upgrades->UpgradeParam(_config.PointType, _config.PlaceId, _config.UpgradeType);
}

} // namespace sh
