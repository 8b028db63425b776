#pragma once

#include "core/windows/BaseButton.h"
#include "core/windows/RewardedAd.h"

namespace sh {

/// A button that stands for a rewarded ad.
class AdBaseButton : public BaseButton {
public:
    void Describe(Fields& fields) override;

    AdPlacement GetAdPlacement() const { return _placement; }
    void SetAdPlacement(AdPlacement placement) { _placement = placement; }

    /// From now on a press shows the ad, with the button disabled meanwhile, and this runs if it was watched.
    void SetRewardCallback(Action onWatched);

private:
    void ShowAd();
    void OnAdsFinished(bool success);

    AdPlacement _placement{};
    Action _onWatched;
    RewardedAd _ad{this};
};

} // namespace sh
