#pragma once

#include "core/windows/RewardedAd.h"
#include "engine/scene/Pool.h"
#include "world/player/BaseUnitView.h"

namespace sh {

class GameCamera;
class NavAgent;
class PlayerView;
class WindowsSystem;

struct RewardAnimalSpawnData {
    Vec3 Position{0};
};

enum class AnimalRewardState { None, Follow };

/// A dog that runs up to the player with an offer, and follows him when he takes it.
class RewardAnimal : public BaseUnitView {
public:
    using Pool = PoolOf<RewardAnimal>;

    Event<RewardAnimal&> OnGetReward;
    /// Declined, or the ad was not watched.
    Event<RewardAnimal&> OnReject;

    void Describe(Fields& fields) override;
    using BaseUnitView::Reset;
    void Reset(const RewardAnimalSpawnData& spawnData);
    void Tick(float deltaTime) override;

    void UpgradeSpeed(float speed);
    void SetCurrentState(AnimalRewardState state);
    void OpenWindow();
    void ShowAd();
    void RemoveAnimal() { OnReject(*this); }

private:
    bool CanInterruptPlayer() const;
    void OnAdCompleted(bool success);

    Ref<NavAgent> _navMeshAgent;
    Ref<Node> _dogHead;

    RewardedAd _ad{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<WindowsSystem> _windows{this};
    Inject<PlayerView> _player{this};
    AnimalRewardState _currentState = AnimalRewardState::None;
};

} // namespace sh
