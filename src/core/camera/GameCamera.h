#pragma once

#include "core/Interfaces.h"
#include "engine/anim/Tween.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace sh {

class AppEventProvider;
class Camera;
class CameraRig;
class GameBalanceConfigs;
class GameFlags;
class GameProgress;
class GameProgressFactory;
class IClock;
class LevelSystem;
class PlayerInputSystem;
class PlayerView;
class WindowsSystem;

/// Follows the player, and glides away on request to show a place of the level.
class GameCamera : public Component, public IGameProgress {
public:
    /// At the end of every move and of every return.
    Event<> CameraMoved;

    void Describe(Fields& fields) override;

    Ref<Camera> SceneCam() const { return _sceneCam; }
    Ref<CameraRig> VirtualCamera() const { return _virtualCamera; }
    /// From the start of a tutorial look until it is back.
    bool IsMoving() const { return _isMoving; }

    /// Goes over the target at the camera's own height, holds for `delay` and comes back, with input off meanwhile.
    void TutorialMoveTo(Node& target, float delay, bool rotate, bool needStartDelay);
    void TutorialMoveTo(Vec3 position, float delay, bool needStartDelay);
    /// The same, and then follows the target for a while before coming back.
    void TutorialMoveTo(Node& target, float delay);
    void MoveCameraToTarget(Node& target);
    void TutorialReturnCamera();

    /// Takes the point's pose and stays there, with input off, until ReturnCamera or the next level.
    void MoveTo(Node& cameraPoint);
    void ReturnCamera();

    /// An empty target stops following.
    void Follow(Ref<Node> target, bool lookAt);
    void LookAt(Ref<Node> target);
    void StopCheckTutorial() { _isCheck = false; }

protected:
    void Construct() override;

private:
    struct Pose {
        Vec3 Position{0};
        Quat Rotation = NO_ROTATION;
        float FieldOfView = 0;
    };

    void OnAllInited();
    void OnIdleTimerCompleted();
    void OnTutorialLookEnded();
    void OnTutorialReturned();
    Task Watch(Ref<Node> target);

    Node& Rig() const;
    Pose CurrentPose() const;
    void TakeControl();
    Sequence StartTutorialLook(Vec3 position, std::optional<Quat> rotation, float delay, float startDelay);
    Sequence Glide(const Pose& to, float fromFieldOfView, float duration, Ease ease);
    Tween Zoom(float from, float to, float duration);

    Ref<CameraRig> _virtualCamera;
    Ref<Camera> _sceneCam;
    Ref<GameProgress> _idleTimer;
    float _playFieldOfView = 0;
    Pose _last;
    Pose _comeBack;
    bool _isMoving = false;
    bool _isCheck = true;

    Inject<LevelSystem> _levels{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<PlayerInputSystem> _input{this};
    Inject<PlayerView> _playerView{this};
    Inject<AppEventProvider> _appEventProvider{this};
    Inject<GameProgressFactory> _progress{this};
    Inject<GameFlags> _flags{this};
    Inject<WindowsSystem> _windowsSystem{this};
    Inject<IClock> _clock{this};
};

} // namespace sh
