#pragma once

#include "core/Interfaces.h"
#include "core/enums/GameFlag.h"
#include "engine/scene/Container.h"

namespace sh {

class BasePointView;
class BonusSystem;
class GameBalanceConfigs;
class GameFlags;
class GameProgress;
class GameProgressFactory;
class LevelSystem;
class PlayerView;
class PointsFactory;
class RewardAnimal;
class RewardFactory;
struct RewardAnimalConfig;

/// Sends the reward animal every few minutes, and runs the bonus that it gives.
class RewardAnimalSystem : public Service, public IGameProgress {
public:
    Event<> OnActivate;
    /// The bonus has ended, or the level has.
    Event<> OnDeactivate;

    void Init();

    /// Counts the bonus's time. Empty until the first level has loaded.
    Ref<GameProgress> LifetimeProgress() const { return _rewardAnimalLifetimeProgress; }

private:
    const RewardAnimalConfig& Config() const;
    void OnFirstLevel();
    void OnFlagChange(GameFlag flag, bool value);
    void OnDestroyLevel();

    Ref<BasePointView> FindSpawnPoint() const;
    void SpawnAnimal();
    void OnGetReward(RewardAnimal& animal);
    void RemoveAnimal();
    void DismissAnimal();

    Inject<LevelSystem> _levelSystem{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<RewardFactory> _rewardFactory{this};
    Inject<BonusSystem> _bonuses{this};
    Inject<PointsFactory> _points{this};
    Inject<PlayerView> _player{this};
    Inject<GameFlags> _flags{this};

    Ref<RewardAnimal> _currentAnimal;
    Ref<GameProgress> _rewardAnimalSpawnProgress;
    Ref<GameProgress> _rewardAnimalLifetimeProgress;
};

} // namespace sh
