/*
 * Runs one pooled money case from spawn to payout. Reset arms it, and the player's entry opens a
 * reward window whose callbacks lead back here, either to ShowAd or to RemoveCase. A paid or
 * declined case ends in Settle, which pays at most once per Reset and then raises OnGetReward for
 * the owner of the pool. FreeRewardedCase is set once the free case has been used, so its absence
 * is what makes a case free.
 */
#include "progression/rewards/RewardCase.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/camera/CameraLook.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/BaseButton.h"
#include "core/windows/WindowsSystem.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Fields.h"
#include "progression/ranks/RankSystem.h"
#include "ui/rewards/RewardWindow.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"

namespace sh {

SH_COMPONENT(RewardCase);

namespace {

constexpr float BOB_HEIGHT = 0.1f;
constexpr float BOB_DELAY = 2;

} // namespace

void RewardCase::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _interactiveView, _model, _defaultCase, _goldCase, _canvas, _rewardButton, _adButton,
              _cameraLook);
    fields.Require({"interactiveView", "model", "defaultCase", "goldCase", "canvas", "rewardButton", "adButton"});
}

void RewardCase::Construct() {
    _interactiveView->TriggerEnterAction.Add(this, &RewardCase::InteractiveEnter);
    _interactiveView->TriggerExitAction.Add(this, &RewardCase::InteractiveExit);
    _rewardButton->SetCallback({this, &RewardCase::GetReward});
    _adButton->SetCallback({this, &RewardCase::ShowAd});
}

const RewardCaseConfig& RewardCase::Config() const {
    return _balance->DefaultBalance().RewardCaseConfig;
}

// Must run at each spawn, since the object is reused: it refills the lifetime and sets _isLying,
// without which Settle would refuse to pay.
void RewardCase::Reset(const RewardCaseSpawnData& spawnData) {
    _spawnData = spawnData;
    _lifeTime = static_cast<float>(Config().Lifetime);
    _isLying = true;
    _canvas->SetActive(false);
    ShowLook(spawnData.IsGold);

    GetNode().SetPosition(spawnData.Position);
    // The model returns to zero before the endless bob is set up, so a reused case does not start
    // from the height where an earlier bob left it.
    _model->SetLocalPosition(Vec3(0));
    tween::LocalMoveY(*_model, BOB_HEIGHT, 1)
        .SetDelay(BOB_DELAY)
        .SetEase(Ease::Linear)
        .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
}

void RewardCase::ShowLook(bool isGold) {
    _defaultCase->SetActive(!isGold);
    _goldCase->SetActive(isGold);
}

void RewardCase::Tick(float deltaTime) {
    _lifeTime -= deltaTime;
    if (_lifeTime <= 0)
        LifetimeIsOver(*this);
}

void RewardCase::CameraLook() {
    if (_cameraLook)
        _cameraLook->Launch();
}

// The row must match the rank exactly. With rows for ranks 1 and 2 only, rank 3 gets
// BaseRewardAmount, for a gold case too.
int RewardCase::GetRewardAmount() const {
    const int rank = _rankSystem->GetCurrentRank();
    const auto* row = FindIf(_spawnData.IsGold ? Config().GoldCaseReward : Config().Reward,
                             [&](const Int2LevelConfig& reward) { return reward.Level == rank; });
    return row ? row->Amount : Config().BaseRewardAmount;
}

void RewardCase::InteractiveEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    const bool isFree = !_flags->Has(GameFlag::FreeRewardedCase);
    const Ref<RewardWindow> window = _windows->OpenWindow<RewardWindow>({isFree ? FreeOffer() : AdOffer()});
    if (window && isFree)
        window->HideGetButton();
}

void RewardCase::InteractiveExit(Collider& other) {
    if (IsPlayer(other))
        _canvas->SetActive(false);
}

// Shows the base amount because that is what ShowAd pays, through GetReward, while the flag is
// unset.
RewardWindowData RewardCase::FreeOffer() {
    RewardWindowData data;
    data.Placement = AdPlacement::RewardedCase;
    data.AdReward = Config().BaseRewardAmount;
    data.IconName = NameOf(data.Placement);
    data.LockClose = true;
    data.GetAdRewardCallback = {this, &RewardCase::ShowAd};
    return data;
}

RewardWindowData RewardCase::AdOffer() {
    // Starts from the free offer and replaces what differs. AdReward comes from GetRewardAmount,
    // the same call that OnAdCompleted pays by, so the window and the payout agree.
    RewardWindowData data = FreeOffer();
    data.BaseReward = Config().BaseRewardAmount;
    data.AdReward = GetRewardAmount();
    data.GoldCase = _spawnData.IsGold;
    if (data.GoldCase)
        data.IconName += "_gold";
    data.GetRewardCallback = {this, &RewardCase::RemoveCase};
    return data;
}

void RewardCase::ShowAd() {
    if (_flags->Has(GameFlag::FreeRewardedCase)) {
        _ad.Show(AdPlacement::RewardedCase, {this, &RewardCase::OnAdCompleted});
    } else {
        // Set before paying, so that handlers run by the payout already see the free case as used.
        _flags->Set(GameFlag::FreeRewardedCase);
        GetReward();
    }
}

void RewardCase::OnAdCompleted(bool success) {
    // An ad that was not completed changes nothing: the case stays unsettled and can be tried
    // again.
    if (success)
        Settle(GetRewardAmount());
}

void RewardCase::GetReward() {
    Settle(Config().BaseRewardAmount);
}

void RewardCase::Settle(int amount) {
    // Clears the mark while testing it, so a second callback for the same case neither pays nor
    // raises the event.
    if (!std::exchange(_isLying, false))
        return;
    if (amount > 0)
        _gameSystem->AddCurrency(GameParamType::Soft, amount, SoftReceivedPlace::reward_case);
    // Comes last because RewardFactory answers it by returning this object to the pool.
    OnGetReward(*this);
}

} // namespace sh
