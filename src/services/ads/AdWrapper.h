#pragma once

#include <string>

#include "core/enums/AdPlacement.h"
#include "engine/scene/Container.h"

namespace sh {

enum class AdResult { Watched, Clicked, Canceled, ErrorLoaded, ErrorDisplay, Hidden, Paid };

/// An ad network in the game's terms.
class AdWrapper : public Service {
public:
    /// With an error code and the network's name.
    Event<AdResult, int, const std::string&> OnRewardEnded;
    Event<AdResult, int> OnInterEnded;
    Event<const std::string&> OnRewardLoadFailed;

    virtual void Init() = 0;
    virtual void ShowReward(AdPlacement placement) = 0;
    virtual void ShowInter() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool RewardAvailable() const = 0;
    virtual bool InterAvailable() const = 0;
    /// A rewarded ad or an interstitial is on the screen.
    virtual bool IsShowing() const = 0;
};

} // namespace sh
