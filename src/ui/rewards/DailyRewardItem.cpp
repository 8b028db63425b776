/*
 * Fills one day's cell of the daily rewards: Init writes the label, icon and amount, and Redraw
 * picks the backgrounds by comparing the cell's `_id` with the current day.
 */
#include "ui/rewards/DailyRewardItem.h"

#include "core/balance/BalanceConfig.h"
#include "core/config/GameResources.h"
#include "core/tools/PrettyPrint.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(DailyRewardItem);

namespace {

std::string_view IconOf(GameParamType type) {
    switch (type) {
    case GameParamType::Soft:
        return "BonusSoft";
    case GameParamType::RewardedCase:
        return "RewardedCase";
    case GameParamType::Hard:
        return "diamonds-1";
    default:
        return "";
    }
}

} // namespace

void DailyRewardItem::Describe(Fields& fields) {
    SH_FIELDS(fields, _id, _day, _amount, _icon, _activeBack, _inActiveBack, _receivedBack);
}

void DailyRewardItem::Init(std::string_view day, const Reward& reward, GameResources& resources) {
    _day->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("DAY"), day));
    // A type without an icon leaves both the icon and the amount as they were.
    if (const std::string_view icon = IconOf(reward.Type); !icon.empty()) {
        _icon->SetSprite(resources.GetSprite(icon));
        _amount->SetText(fmt::format("+{}", reward.Amount));
    }
}

void DailyRewardItem::Redraw(int currentDay) {
    // On day 3, cell 3 shows only the active back, cell 4 only the inactive one, and cell 2 both
    // the inactive and the received one.
    _inActiveBack->SetActive(_id != currentDay);
    _activeBack->SetActive(_id == currentDay);
    _receivedBack->SetActive(_id < currentDay);
}

} // namespace sh
