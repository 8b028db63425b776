/*
 * Shows an upgrade pip and fades its icon to the fill colour.
 */
#include "ui/upgrades/UiUpgradeIndicator.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace sh {

SH_COMPONENT(UiUpgradeIndicator);

namespace {
constexpr float FILL_TIME = 0.2f;
}

void UiUpgradeIndicator::Describe(Fields& fields) {
    SH_FIELDS(fields, _icon, _defaultColor, _fillColor);
}

void UiUpgradeIndicator::ChangeColor(bool /*isFill*/) {
    SetActive(true);
    // Repaints can come close together, so a fade still running is stopped before another starts
    // on the same icon.
    tween::Kill(*_icon);
    tween::Tint(*_icon, _fillColor, FILL_TIME);
}

} // namespace sh
