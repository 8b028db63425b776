#pragma once

#include "core/enums/AdPlacement.h"
#include "engine/scene/Container.h"

namespace sh {

class AdSystem;

/// Asks for a rewarded ad and hands back its one answer. AdSystem itself tells every listener about every ad, and
/// follows a yes with a no. Keep one as a field: `RewardedAd _ad{this};`
class RewardedAd : public Object {
public:
    explicit RewardedAd(const SceneMember* owner) : _ads(owner) {}

    /// The answer says whether the ad was watched to its end, and may come before this returns.
    void Show(AdPlacement placement, Callback<bool> onAnswer);

private:
    void OnCompleted(bool watched);

    Inject<AdSystem> _ads;
    Callback<bool> _onAnswer;
};

} // namespace sh
