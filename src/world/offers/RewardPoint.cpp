/*
 * Runs a point that, once bought, earns one unit of reward per timer period up to a limit.
 * SetConfig creates the timer paused, and CompleteBuy starts it and swaps the buy pad for the
 * reward pad. Stepping on the reward pad pays out at once while the point is not full; when full
 * it opens a window that leads to ClaimReward, either directly or after an ad. Every payout goes
 * through ClaimReward, which empties the count and restarts a timer that had stopped.
 */
#include "world/offers/RewardPoint.h"

#include "core/balance/BalanceConfig.h"
#include "core/params/GameParamFactory.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "progression/ranks/RankSystem.h"
#include "ui/rewards/RewardWindow.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"

namespace sh {

namespace {

// Used only when the balance has no amount for the player's rank.
constexpr int AD_REWARD_MULTIPLIER = 6;
/// Anything beyond this is paid directly.
constexpr int MAX_BILLS = 10;

} // namespace

SH_COMPONENT(RewardPoint);

void RewardPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, _rewardInteractive, _softReceivedPlace);
    fields.Require({"interactiveView", "rewardInteractive"});
}

void RewardPoint::SetConfig(const BasePointConfig& config) {
    // Past BuyablePoint on purpose: without a row for this level the point is not for sale at all.
    BasePointView::SetConfig(config); // NOLINT(bugprone-parent-virtual-call)
    const PointLevelConfig* row = FindLevelRow(config, _gameSystem->Level());
    // Leaves the timer empty and both pads without handlers.
    if (!row)
        return;
    CreateLevelParams(*row);
    const float period = _params->GetParamValue(this, GameParamType::RewardTime);
    // Paused at once, because nothing may be earned before the point is bought.
    _rewardTime = _progresses->CreateProgress(this, GameParamType::RewardTime, period, true)->Pause();
    _rewardTime->CompletedEvent.Add(this, &RewardPoint::OnReadyRewards);
    _rewardCount = static_cast<int>(config.GetParam(_gameSystem->Level(), GameParamType::RewardCount).BaseValue);
    _rewardInteractive->TriggerEnterAction.Add(this, &RewardPoint::OnRewardTriggerEnter);
    _rewardInteractive->TriggerExitAction.Add(this, &RewardPoint::OnRewardTriggerExit);
    SetUpSale();
    // Both pads start hidden. CompleteBuy shows the reward pad.
    _interactiveView->SetActive(false);
    _rewardInteractive->SetActive(false);
}

void RewardPoint::CompleteBuy(bool byPlayer) {
    BuyablePoint::CompleteBuy(byPlayer);
    StopSelling();
    RetirePad();
    _rewardInteractive->SetActive(true);
    if (byPlayer)
        _rewardInteractive->PlayVfx();
    ShowAssets();
    // Empty when SetConfig found no row for this level.
    if (_rewardTime)
        _rewardTime->Play();
    SetRewardProgressText();
}

void RewardPoint::OnInteractiveTriggerExit(Collider& /*other*/) {
    SetPlayerOnPad(false);
}

// Called at the end of each period. With a limit of 3, the first three calls raise the count to 3,
// and the fourth finds the point full and stops the timer.
void RewardPoint::OnReadyRewards() {
    if (IsFull()) {
        // Reset as well as paused, so that the next claim starts a whole new period.
        _rewardTime->Reset()->Pause();
        return;
    }
    ++_currentReward;
    SetRewardProgressText();
}

void RewardPoint::SetRewardProgressText() {
    _rewardInteractive->SetText(fmt::format("{} / {}", _currentReward, _rewardCount));
}

void RewardPoint::OnRewardTriggerEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    _playerView->SetIsPlayerEnterFlag(true);
    // Below the limit there is no window and no ad offer, just the payout.
    if (!IsFull())
        ClaimReward();
    else
        OpenRewardWindow();
}

void RewardPoint::OnRewardTriggerExit(Collider& /*other*/) {
    _playerView->SetIsPlayerEnterFlag(false);
}

void RewardPoint::ClaimReward() {
    if (_currentReward <= 0)
        return;
    // Takes the amount and zeroes the count in one step, so nothing that follows can pay the same
    // reward twice.
    const int amount = std::exchange(_currentReward, 0);
    // Limits the number of objects spawned. For 25, ten bills jump out and the other 15 are added
    // straight to the currency.
    const int bills = std::min(amount, MAX_BILLS);
    _collectableItemsFactory->SpawnItems(*_storageView, GameParamType::Soft, static_cast<float>(bills),
                                         ItemBehaviorType::Jump);
    if (amount > bills)
        _gameSystem->AddCurrency(GameParamType::Soft, amount - bills, _softReceivedPlace);
    SetRewardProgressText();
    // The timer is paused only if a period ended while the point was full. Otherwise it keeps the
    // progress it has.
    if (_rewardTime->IsPaused())
        _rewardTime->Play();
}

void RewardPoint::OpenRewardWindow() {
    RewardWindowData data;
    data.Placement = AdPlacement::RewardPoint;
    data.BaseReward = _currentReward;
    data.AdReward = GetRewardAmount();
    data.IconName = "BonusSoft";
    data.GetRewardCallback = {this, &RewardPoint::ClaimReward};
    data.GetAdRewardCallback = {this, &RewardPoint::ShowAd};
    _windows->OpenWindow<RewardWindow>({data});
}

// The row for the current rank wins. Without one the amount depends on the count: 5 gathered gives
// 30.
int RewardPoint::GetRewardAmount() const {
    const int rank = _rankSystem->GetCurrentRank();
    const Int2LevelConfig* row =
        FindIf(Balance().RewardPointConfig, [&](const Int2LevelConfig& reward) { return reward.Level == rank; });
    return row ? row->Amount : _currentReward * AD_REWARD_MULTIPLIER;
}

void RewardPoint::ShowAd() {
    _ad.Show(AdPlacement::RewardPoint, {this, &RewardPoint::OnAdCompleted});
}

void RewardPoint::OnAdCompleted(bool success) {
    if (!success)
        return;
    // Has to be read before ClaimReward, which zeroes the count that the fallback amount is based
    // on.
    _currentReward = GetRewardAmount();
    ClaimReward();
}

} // namespace sh
