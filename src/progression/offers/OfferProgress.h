#pragma once

#include "core/Interfaces.h"
#include "core/enums/RewardType.h"
#include "engine/scene/Container.h"

namespace sh {

class GameProgress;
class GameProgressFactory;
struct RewardOfferConfig;

/// The two timers of one offer: its effect and its cooldown. They start together.
class OfferProgress : public Service, public IGameProgress {
public:
    Event<RewardType> OnEndOffer;
    Event<RewardType> OnEndCoolDownOffer;

    explicit OfferProgress(const RewardOfferConfig& config) : _config(config) {}
    void CreateProgress();

    const RewardOfferConfig& Config() const { return _config; }
    /// From the start until the cooldown ends.
    bool IsPlaying() const { return _isPlaying; }

    void PlayProgress();
    /// The cooldown alone.
    void PlayNonRepeatableProgress();

private:
    void OnEffectEnded();
    void OnCooldownEnded();

    Inject<GameProgressFactory> _progresses{this};
    const RewardOfferConfig& _config;
    Ref<GameProgress> _progress;
    Ref<GameProgress> _repeatProgress;
    bool _isPlaying = false;
};

} // namespace sh
