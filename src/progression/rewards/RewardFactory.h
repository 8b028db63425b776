#pragma once

#include <vector>

#include "core/Interfaces.h"
#include "engine/scene/Pool.h"

namespace sh {

class AppEventProvider;
class GameBalanceConfigs;
class LevelSystem;
class RewardAnimal;
class RewardCase;
struct RewardAnimalSpawnData;

/// Owns the reward cases and animals of the level, and how soon each register may give its next case.
class RewardFactory : public Service, public ITickableSystem {
public:
    void Construct() override;
    void Tick(float deltaTime) override;

    bool CanSpawnCase(const Component& owner) const;
    /// Empty while the owner has a case or is cooling down, and for a gold case straight after another.
    Ref<RewardCase> SpawnCase(Component& owner, Vec3 startPosition, Vec3 endPosition, bool isGold);
    void DespawnCase(RewardCase& item);
    /// Holds back every register's cases for one cooldown.
    void RunFirstCooldown();
    std::vector<Ref<RewardCase>> Cases() const { return _cases; }

    RewardAnimal& SpawnAnimal(const RewardAnimalSpawnData& data);
    void DespawnAnimal(RewardAnimal& animal);

private:
    struct Cooldown {
        Ref<Component> Owner;
        float Seconds = 0;
    };

    Cooldown& CooldownOf(Component& owner);
    void OnDestroyLevel();

    Inject<PoolOf<RewardCase>> _casePool{this};
    Inject<PoolOf<RewardAnimal>> _animalPool{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<LevelSystem> _levelSystem{this};

    std::vector<Ref<RewardCase>> _cases;
    std::vector<Ref<RewardAnimal>> _animals;
    std::vector<Cooldown> _spawnCaseCooldown;
    float _firstCooldown = 0;
    bool _lastCaseIsGold = false;
};

} // namespace sh
