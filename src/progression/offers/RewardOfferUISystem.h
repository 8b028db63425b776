#pragma once

#include <vector>

#include "core/enums/PartTarget.h"
#include "core/enums/RewardType.h"
#include "engine/scene/Pool.h"

namespace sh {

class GameWindow;
class OfferSystem;
class RewardOfferUI;
class WindowsSystem;
struct RewardOfferConfig;

/// Keeps a declined offer on the HUD for a while.
class RewardOfferUISystem : public Service {
public:
    Event<RewardType, PartTarget> OnStartUiOffer;
    Event<RewardType, PartTarget> OnEndUiOffer;

    void Init();

    /// `config` is a row of the balance.
    void SpawnOffer(const RewardOfferConfig& config, bool isExpand);
    void DeSpawnOffer(RewardOfferUI& offer);

    /// The HUD shows an offer of this type, and its time is running.
    bool IsPlaying(RewardType type) const;
    Ref<RewardOfferUI> TryGetOfferByType(RewardType type) const;

private:
    Inject<PoolOf<RewardOfferUI>> _rewardOfferPool{this};
    Inject<WindowsSystem> _windows{this};
    Inject<OfferSystem> _offers{this};
    Ref<GameWindow> _mainWindow;
    std::vector<Ref<RewardOfferUI>> _rewardOffers;
};

} // namespace sh
