/*
 * Pays the reward of the current day, plain or doubled, and wraps the day counter after the last
 * row. Init ties the items to their balance rows; Open refuses unless a reward is due or the cheat
 * forces it, then redraws the items and the amount on the ad button. Both buttons end in
 * GetReward, with 1 or AD_MULTIPLIER, where TryClaim must agree before anything is paid. The day
 * and the received mark live in game params, so they outlast the window.
 */
#include "ui/rewards/DailyRewardsWindow.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/debug/CheatsSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/tools/PrettyPrint.h"
#include "core/widgets/UIFactory.h"
#include "core/windows/AdBaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/rewards/DailyRewardItem.h"

namespace sh {

SH_COMPONENT(DailyRewardsWindow);

namespace {
constexpr int AD_MULTIPLIER = 2;
}

void DailyRewardsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _receiveButton, _buyButtonAds, _weeks);
}

void DailyRewardsWindow::Init() {
    _receiveButton->SetCallback({this, [this] { GetReward(1); }});
    _buyButtonAds->SetRewardCallback({this, [this] { GetReward(AD_MULTIPLIER); }});
    _items = GetNode().GetComponentsInChildren<DailyRewardItem>();
    // An item whose id matches no balance row is skipped and keeps what it showed before.
    for (const auto& item : _items)
        if (const DailyRewardConfig* row = FindRow(item->Id()))
            item->Init(row->DayText, row->Reward, *_resources);
    BaseWindow::Init();
}

void DailyRewardsWindow::UpdateLocalization() {
    _receiveButton->SetText(PrettyPrint::ToLocalized("RECEIVE"));
    for (int i = 0; i < Count(_weeks); ++i)
        _weeks[i]->SetText(fmt::format("{} {}", PrettyPrint::ToLocalized("WEEK"), i + 1));
}

GameParam& DailyRewardsWindow::Param(GameParamType type) const {
    return *_params->GetParam(&*_game, type);
}

const DailyRewardConfig* DailyRewardsWindow::FindRow(int day) const {
    return FindIf(_balance->DefaultBalance().DailyRewards,
                  [&](const DailyRewardConfig& row) { return row.Day == day; });
}

// Needs the tutorial flag and a received param still at zero. GetReward sets that param to 1, so
// the window stays closed until it is reset.
bool DailyRewardsWindow::IsDue() const {
    return _flags->Has(GameFlag::TutorialSaveStep10) && Param(GameParamType::DailyRewardReceived).Value <= 0;
}

void DailyRewardsWindow::Open(const Arguments& list) {
    if (!IsDue() && !_cheats->IsForceDay)
        return Close();
    Redraw();
    BaseWindow::Open(list);
}

void DailyRewardsWindow::Redraw() {
    const int day = Param(GameParamType::DailyRewardCurrentDay).IntValue();
    for (const auto& item : _items)
        item->Redraw(day);
    // With an Amount of 50 the button reads +100. A day without a row leaves the old text.
    if (const DailyRewardConfig* row = FindRow(day))
        _buyButtonAds->SetText(fmt::format("+{} <sprite name=Soft>", row->Reward.Amount * AD_MULTIPLIER));
}

void DailyRewardsWindow::GetReward(int multiplier) {
    if (!TryClaim())
        return;
    GameParam& day = Param(GameParamType::DailyRewardCurrentDay);
    // Looked up before the wrap below: day refers to the live param, and once that is 0 the
    // claimed row could not be found by it.
    const DailyRewardConfig* row = FindRow(day.IntValue());

    // Paying saves the game, so the day is marked first. The next daily reset turns day 0 into day 1.
    Param(GameParamType::DailyRewardReceived).SetValue(1);
    // With 7 rows, claiming day 7 stores 0, while claiming day 3 leaves 3.
    if (day.IntValue() == Count(_balance->DefaultBalance().DailyRewards))
        day.SetValue(0);
    if (row) {
        const float amount = row->Reward.Amount * static_cast<float>(multiplier);
        _game->ClaimReward(row->Reward.Type, static_cast<int>(amount), row->Reward.Id,
                           SoftReceivedPlace::daily_rewards);
        _uiFactory->SpawnResourceBubble(GameParamType::Soft, amount,
                                        _receiveButton->GetRectTransform().WorldRect().Center());
    }
    Close();
}

} // namespace sh
