#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Container.h"
#include "services/boosts/Boost.h"

namespace sh {

class LevelSystem;
class OffersFactory;
class RankSystem;
class SaveSystem;
struct ProjectSettings;

/// Holds the ad boosts and answers for their multipliers. The game adds none as yet, so every multiplier is 1.
class BoostSystem : public Service, public ITickableSystem {
public:
    /// A boost has become ready, started or finished.
    Event<Boost&> BoostStateChangedEvent;

    void Construct() override;
    void Tick(float deltaTime) override;

    /// It lasts until the level is destroyed.
    Boost& AddBoost(const BoostConfig& config);

    Ref<Boost> GetAdBoost(AdPlacement placement) const;
    Ref<Boost> GetBoostById(int id) const;
    Ref<Boost> GetRandomBoost() const;
    /// The sum over the active boosts of that parameter, or 1.
    float GetBoostValue(GameParamType type) const;
    /// 1 unless there is such a boost and it is active.
    float GetBoostValue(Ref<Boost> boost) const;

    Ref<Boost> RunAdBoost(AdPlacement placement);
    /// Without an ad, and for this long.
    void RunBoost(AdPlacement placement, float duration);

private:
    void Init();
    void OnBoostReady(Boost& boost);
    void OnBoostFinished(Boost& boost);
    // For a source of boosts that follows a run to its end; nothing attaches these as yet.
    void OnBoostFinishedAndClear(Boost& boost);
    void OnBoostTimeout(Boost& boost);
    void OnBoostUpdate(Boost& boost);
    void OnRankIncreased();
    void Detach(Boost& boost);
    void DropAll();
    void OnDestroyLevel();

    Inject<ProjectSettings> _projectSettings{this};
    Inject<RankSystem> _ranks{this};
    Inject<SaveSystem> _save{this};
    Inject<OffersFactory> _offers{this};
    Inject<LevelSystem> _levels{this};
    std::vector<std::unique_ptr<Boost>> _boosts;
    bool _boostsIsRunning = false;
};

} // namespace sh
