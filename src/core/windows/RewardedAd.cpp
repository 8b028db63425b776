/*
 * Listens to the ad system for the length of one request, and passes on that single answer.
 */
#include "core/windows/RewardedAd.h"

#include "services/ads/AdSystem.h"

namespace sh {

void RewardedAd::Show(AdPlacement placement, Callback<bool> onAnswer) {
    _onAnswer = std::move(onAnswer);
    _ads->OnCompleted.Add(this, &RewardedAd::OnCompleted);
    _ads->ShowReward(placement);
}

void RewardedAd::OnCompleted(bool watched) {
    _ads->OnCompleted.Remove(this, &RewardedAd::OnCompleted);
    // The field is emptied before the call, so the answer may itself call Show again.
    std::exchange(_onAnswer, nullptr)(watched);
}

} // namespace sh
