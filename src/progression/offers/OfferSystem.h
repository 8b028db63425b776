#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/enums/PartTarget.h"
#include "progression/offers/OfferProgress.h"

namespace sh {

class GameBalanceConfigs;

class IBoostOffer {
public:
    virtual ~IBoostOffer() = default;
    virtual bool IsCanOpen(bool isExpand) const = 0;
};

class IWorkerOffer {
public:
    virtual ~IWorkerOffer() = default;
    virtual bool IsCanOpen(PartTarget roomType) const = 0;
};

/// The four offers of an extra staff member.
bool IsWorkerOffer(RewardType type);

/// The extras that a rewarded ad buys. It only times and announces them: the control systems grant them.
class OfferSystem : public Service {
public:
    /// A timed offer's effect starts.
    Event<RewardType> OnStartRepeatableOffer;
    /// A permanent offer is granted.
    Event<RewardType, PartTarget> OnStartOffer;
    Event<RewardType> OnEndOffer;
    Event<RewardType> OnEndCoolDownOffer;

    void Init();

    /// Null when the balance has no such offer.
    const RewardOfferConfig* TryGetConfig(RewardType type) const;
    bool IsCanOpen(RewardType type, bool isExpand, PartTarget roomType) const;
    void ApplyOffer(RewardType type, PartTarget roomType);
    /// The HUD has begun to show the offer: a permanent one starts its cooldown.
    void StartUiProgress(RewardType type, PartTarget roomType);

    /// The first registration of a type stays.
    void AddOfferBoost(RewardType type, IBoostOffer& offer);
    void SetWorkerOffer(IWorkerOffer& offer) { _workerOffer = &offer; }

    // Despite their names, these two say whether the offer is free to start.
    bool IsPlaying(RewardType type) const;
    bool IsPlayingNonRepeatable(RewardType type, PartTarget roomType) const;

    bool IsUpgraded(RewardType type, bool isExpand) const;
    bool IsCanAssistantOpen(PartTarget roomType, RewardType type) const;

private:
    OfferProgress* FindProgress(RewardType type) const;
    OfferProgress* FindProgress(RewardType type, PartTarget roomType) const;

    Inject<GameBalanceConfigs> _balance{this};
    std::vector<std::unique_ptr<OfferProgress>> _offerProgresses;
    std::map<RewardType, Ref<IBoostOffer>> _offerBoosts;
    Ref<IWorkerOffer> _workerOffer;
};

} // namespace sh
