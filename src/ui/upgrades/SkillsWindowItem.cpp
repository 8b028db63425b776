/*
 * Paints one skill row and sells its next step for soft currency. Redraw reads the current level
 * and, for capacity, works out the price that the next press will charge, so it has to run before
 * a press. A purchase ends in another Redraw, which sets the price of the step after.
 */
#include "ui/upgrades/SkillsWindowItem.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/params/GameParamFactory.h"
#include "core/state/GameSystem.h"
#include "core/widgets/UIFactory.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "world/player/PlayerView.h"

namespace sh {

SH_COMPONENT(SkillsWindowItem);

void SkillsWindowItem::Describe(Fields& fields) {
    SH_FIELDS(fields, _type, _levelText, _priceText, _bonusText, _button);
}

void SkillsWindowItem::Init() {
    _button->SetCallback({this, &SkillsWindowItem::OnPressedButton});
}

Ref<GameParam> SkillsWindowItem::CapacityLevel() const {
    return _params->GetParam(&*_player, GameParamType::CapacityLevel);
}

void SkillsWindowItem::Redraw() {
    // Capacity has a parameter of its own; for other types, or when that parameter is null, the
    // row shows the game level.
    const Ref<GameParam> skill = _type == GameParamType::Capacity ? CapacityLevel() : nullptr;
    const float level = skill ? skill->Value : static_cast<float>(_game->Level());
    if (_type == GameParamType::Capacity)
        RedrawCapacity(level);
    _levelText->SetText(fmt::format("Level {}", level));
}

void SkillsWindowItem::RedrawCapacity(float level) {
    const auto isMine = [this](const SkillConfig& row) { return row.Type == _type; };
    if (const SkillConfig* config = FindIf(_balance->DefaultBalance().Skills, isMine)) {
        // The price grows with the level: a step of 50 at level 3 gives 150. With no matching row,
        // the price and its label stay as they were.
        _price = config->PriceStep * level;
        _priceText->SetText(fmt::format("<sprite name=Soft>{}", _price));
    }
    _bonusText->SetText("Capacity: +1");
}

void SkillsWindowItem::OnPressedButton() {
    const bool isCapacity = _type == GameParamType::Capacity;
    // Checked before paying, or the money would go with no parameter to raise.
    if (isCapacity && !CapacityLevel())
        return;
    if (!_game->IsEnoughCurrency(GameParamType::Soft, _price))
        return _uiFactory->SpawnMessage("No enough gold!");

    _game->SpendCurrency(GameParamType::Soft, _price, SoftReceivedPlace::none);
    if (isCapacity)
        CapacityLevel()->Change(1);
    Redraw();
}

} // namespace sh
