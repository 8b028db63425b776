#pragma once

#include "core/BaseView.h"
#include "engine/anim/Tween.h"

namespace sh {

class CopterPointView;
class GameFlags;
class LevelSystem;
class PlayerView;
class WindowsSystem;

/// The helicopter. It takes the player out of one level and sets him down in the next.
class CopterView : public BaseView {
public:
    Event<> OnCopterLanding;
    Event<> OnCopterFlew;

    void Describe(Fields& fields) override;

    /// Once the level is ready: hooks the pad, and flies the player in if he has come from another level.
    void StartLocalMoving();
    /// Sets the player down and leaves.
    void PlayerRemove();
    /// Hovers over the open exit.
    void EnableCopter();
    /// Lands for the player.
    void ClimbPlayer();
    void PlayerJumpToCopter();
    void ResetCopter();

protected:
    void Construct() override;

private:
    void BringPlayer();
    void Vanish();
    void StartRotor();
    Tween FlyTo(Vec3 position, float duration);
    Tween JumpPlayerTo(Vec3 position);
    void HoldPlayer();
    Vec3 SpawnPosition() const;

    Ref<Node> _copterPropeller;
    Ref<Node> _jumpPoint;
    Ref<Node> _copterEndPoint;
    /// The pad above it in the hierarchy, unless set.
    Ref<CopterPointView> _landPointView;
    Ref<Node> _flyFX;
    Inject<PlayerView> _player{this};
    Inject<GameFlags> _flags{this};
    Inject<WindowsSystem> _windows{this};
    Inject<LevelSystem> _levelSystem{this};
    Tween _moveTween;
    Tween _rotorTween;
};

} // namespace sh
