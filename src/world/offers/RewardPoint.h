#pragma once

#include "core/enums/SoftReceivedPlace.h"
#include "core/windows/RewardedAd.h"
#include "world/points/BuyablePoint.h"

namespace sh {

class CollectableItemsFactory;
class GameProgress;

/// Gathers money by itself, up to a limit. When full it offers more for an ad.
class RewardPoint : public BuyablePoint {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;

    Ref<InteractiveView> RewardPad() const { return _rewardInteractive; }
    bool IsFull() const { return _currentReward >= _rewardCount; }
    int CurrentReward() const { return _currentReward; }
    /// What an ad would pay.
    int GetRewardAmount() const;

protected:
    /// Whoever leaves the buy pad, the player no longer counts as on it.
    void OnInteractiveTriggerExit(Collider& other) override;

private:
    void OnReadyRewards();
    void SetRewardProgressText();
    void OnRewardTriggerEnter(Collider& other);
    void OnRewardTriggerExit(Collider& other);
    void ClaimReward();
    void OpenRewardWindow();
    void ShowAd();
    void OnAdCompleted(bool success);

    Ref<InteractiveView> _rewardInteractive;
    SoftReceivedPlace _softReceivedPlace = SoftReceivedPlace::none;
    Inject<CollectableItemsFactory> _collectableItemsFactory{this};
    RewardedAd _ad{this};
    Ref<GameProgress> _rewardTime;
    int _rewardCount = 0;
    int _currentReward = 0;
};

} // namespace sh
