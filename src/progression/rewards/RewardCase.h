#pragma once

#include "core/BaseView.h"
#include "core/windows/RewardedAd.h"
#include "engine/scene/Pool.h"

namespace sh {

class BaseButton;
class CameraLook;
class GameBalanceConfigs;
class GameFlags;
class GameSystem;
class InteractiveView;
class RankSystem;
class WindowsSystem;
struct RewardCaseConfig;
struct RewardWindowData;

struct RewardCaseSpawnData {
    Vec3 Position{0};
    bool IsGold = false;
};

/// A case of money that lies by a register until the player takes it, for an ad, or declines it.
class RewardCase : public BaseView {
public:
    using Pool = PoolOf<RewardCase>;

    /// It was paid or declined.
    Event<RewardCase&> OnGetReward;
    Event<RewardCase&> LifetimeIsOver;

    void Describe(Fields& fields) override;
    using BaseView::Reset;
    void Reset(const RewardCaseSpawnData& spawnData);
    void Tick(float deltaTime);

    Ref<Component> Owner() const { return _owner; }
    void SetOwner(Component& owner) { _owner = &owner; }
    void CameraLook();
    void SetGold() { ShowLook(true); }

    int GetRewardAmount() const;
    /// The first case of a game needs no ad.
    void ShowAd();
    void GetReward();
    void RemoveCase() { Settle(0); }

protected:
    void Construct() override;

private:
    const RewardCaseConfig& Config() const;
    void ShowLook(bool isGold);
    void InteractiveEnter(Collider& other);
    void InteractiveExit(Collider& other);
    RewardWindowData FreeOffer();
    RewardWindowData AdOffer();
    void OnAdCompleted(bool success);
    void Settle(int amount);

    Ref<InteractiveView> _interactiveView;
    Ref<Node> _model;
    Ref<Node> _defaultCase;
    Ref<Node> _goldCase;
    /// A panel in the world with the same choice as the reward window. Nothing shows it: the window carries the choice.
    Ref<Node> _canvas;
    Ref<BaseButton> _rewardButton, _adButton;
    Ref<sh::CameraLook> _cameraLook;

    Inject<GameBalanceConfigs> _balance{this};
    RewardedAd _ad{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameFlags> _flags{this};
    Inject<RankSystem> _rankSystem{this};

    RewardCaseSpawnData _spawnData;
    Ref<Component> _owner;
    float _lifeTime = 0;
    bool _isLying = false;
};

} // namespace sh
