/*
 * Moves the virtual camera between following the player and showing other places. A tutorial look
 * comes back by itself: StartTutorialLook leads to OnTutorialLookEnded or Watch, then to
 * TutorialReturnCamera and OnTutorialReturned. A point look begun by MoveTo lasts until
 * ReturnCamera. Both kinds start with TakeControl, which turns input off and stores the pose in
 * _last, and both returns use that pose and turn input on again. There is only one _last, so a new
 * look overwrites what the previous one remembered.
 */
#include "core/camera/GameCamera.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerView.h"

namespace sh {

SH_COMPONENT(GameCamera);

namespace {

constexpr float MARKER_HOLD_TIME = 1;
constexpr float FOLLOW_TARGET_TIME = 2;
/// A point look spends this share of its time turning on the spot, and the rest travelling.
constexpr float TURN_SHARE = 0.3f;

/// Each is awaited by a different tutorial step.
constexpr GameEvents RETURN_EVENTS[] = {GameEvents::CameraMoved, GameEvents::ShowedAggressive,
                                        GameEvents::ShowedNextRoom, GameEvents::ConvictedShowed, GameEvents::DogShowed};

} // namespace

void GameCamera::Describe(Fields& fields) {
    SH_FIELDS(fields, _virtualCamera);
    fields.Require({"virtualCamera"});
}

void GameCamera::Construct() {
    _sceneCam = GetNode().GetComponentInChildren<Camera>();
    // Kept as the zoom of normal play. TakeControl copies it into _last, so both kinds of return
    // end on it.
    _playFieldOfView = _sceneCam->FieldOfView();
    _levels->OnAllInited.Add(this, &GameCamera::OnAllInited);
}

void GameCamera::OnAllInited() {
    // The look at the helicopter that ended the last level never came back.
    _virtualCamera->SetFieldOfView(_playFieldOfView);
    Follow(&_playerView->GetNode(), true);
    _idleTimer =
        _progress->CreateProgress(this, GameParamType::Timer, _balance->DefaultBalance().TimeBeetwinMovement, true);
    _idleTimer->CompletedEvent.Add(this, &GameCamera::OnIdleTimerCompleted);
    // The timer waits here until OnTutorialReturned plays it, so idle time is counted only after a
    // look has come back.
    _idleTimer->Pause();
}

void GameCamera::OnIdleTimerCompleted() {
    // After StopCheckTutorial the timer may still complete, but it no longer continues the
    // tutorial.
    if (!_isCheck)
        return;
    _idleTimer->Reset()->Pause();
    _appEventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::ContinueTutorial);
}

void GameCamera::Follow(Ref<Node> target, bool lookAt) {
    _virtualCamera->SetFollow(target);
    // Without lookAt the earlier look-at target is kept, not cleared. After MoveTo there is none,
    // so ReturnCamera can turn the rig itself while the camera already follows the player again.
    if (lookAt)
        LookAt(target);
}

void GameCamera::LookAt(Ref<Node> target) {
    _virtualCamera->SetLookAt(target);
}

// Tutorial looks

void GameCamera::TutorialMoveTo(Node& target, float delay, bool rotate, bool needStartDelay) {
    // Rotation and position are read once, here, so a target that moves during the look is not
    // tracked.
    const std::optional<Quat> rotation = rotate ? std::optional(target.Rotation()) : std::nullopt;
    StartTutorialLook(target.Position(), rotation, delay, needStartDelay ? delay : 0)
        .OnComplete({this, &GameCamera::OnTutorialLookEnded});
}

void GameCamera::TutorialMoveTo(Vec3 position, float delay, bool needStartDelay) {
    StartTutorialLook(position, std::nullopt, delay, needStartDelay ? delay : 0)
        .OnComplete({this, &GameCamera::OnTutorialLookEnded});
}

void GameCamera::TutorialMoveTo(Node& target, float delay) {
    // The hold is spent over the place where the target stood at the start. Only then does Watch
    // begin to follow it.
    StartTutorialLook(target.Position(), std::nullopt, delay, 0)
        .OnComplete({this, [this, followed = Ref<Node>(&target)] { Watch(followed); }});
}

void GameCamera::MoveCameraToTarget(Node& target) {
    TutorialMoveTo(target, MARKER_HOLD_TIME, false, false);
}

// With a start delay of 2 seconds, a move time of 1 and a delay of 2, the camera turns from 0 to
// 1, travels and zooms from 2 to 3, and holds until 5. The turn does not wait for the start delay.
Sequence GameCamera::StartTutorialLook(Vec3 position, std::optional<Quat> rotation, float delay, float startDelay) {
    const CameraMoveConfig& config = _balance->DefaultBalance().TutorialCameraMoveConfig;
    const float time = config.CameraMoveTime;
    TakeControl();
    // The rig has to be let go before it is tweened, or following the player would pull against
    // the move.
    Follow(nullptr, true);
    _isMoving = true;

    const Sequence look(*this);
    look.Insert(startDelay, Zoom(CurrentPose().FieldOfView, config.CameraFOV, time).SetEase(config.Ease));
    // Only the target's place on the ground is used. The height is this node's own y, so a target
    // on the floor does not draw the camera down to it.
    look.Insert(startDelay, tween::Move(Rig(), Unflat(Flat(position), Position().y), time).SetEase(config.Ease));
    if (rotation)
        look.Insert(0, tween::Rotate(Rig(), *rotation, time).SetEase(Ease::InBack));
    return look.AppendInterval(delay);
}

// A plain look raises CameraMoved twice, here after the hold and again in OnTutorialReturned. A
// look that goes through Watch skips this method and raises it only on the return.
void GameCamera::OnTutorialLookEnded() {
    CameraMoved();
    _appEventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CameraMoved);
    TutorialReturnCamera();
}

Task GameCamera::Watch(Ref<Node> target) {
    Follow(target, true);
    Log::Info("Start {}", _clock->LocalNow().ToString());
    co_await Delay(FOLLOW_TARGET_TIME);
    Log::Info("Finish {}", _clock->LocalNow().ToString());
    TutorialReturnCamera();
}

void GameCamera::TutorialReturnCamera() {
    // Needs an earlier TakeControl, since _last is an empty pose until then. The zoom starts from
    // CameraFOV because that is where the look's own zoom ended, so the picture does not jump.
    const CameraMoveConfig& config = _balance->DefaultBalance().TutorialCameraMoveConfig;
    Glide(_last, config.CameraFOV, config.CameraMoveTime, config.Ease)
        .OnComplete({this, &GameCamera::OnTutorialReturned});
}

void GameCamera::OnTutorialReturned() {
    CameraMoved();
    // The timer is null until OnAllInited has run. One that is already active is left to go on.
    if (_idleTimer && !_flags->Has(GameFlag::TutorialFinished) && !_idleTimer->IsActive())
        _idleTimer->Play();
    _isMoving = false;
    Follow(&_playerView->GetNode(), true);
    _input->InputOn();
    // A look keeps no record of the step that asked for it, so each return raises all five events.
    for (const GameEvents event : RETURN_EVENTS)
        _appEventProvider->TriggerEvent(AppEventType::Tutorial, event);
}

// Point looks

void GameCamera::MoveTo(Node& cameraPoint) {
    const BalanceConfig& balance = _balance->DefaultBalance();
    const CameraMoveConfig& config = balance.CameraMoveConfig;
    TakeControl();

    const Pose there{cameraPoint.Position(), cameraPoint.Rotation(), config.CameraFOV};
    // Multiplied from the left, the turn goes around the world's vertical axis and keeps the
    // camera's tilt. A YRotation of 30 turns by minus 30 degrees; with a CameraMoveTime of 2 that
    // takes 0.6 seconds and the glide the other 1.4.
    const Quat turned = Euler(0, -balance.YRotation, 0) * _last.Rotation;
    const auto letGo = [this] {
        // Taken after the turn and before the glide, so that ReturnCamera can retrace the steps
        // backwards: first the glide to this pose, then the turn to _last.
        _comeBack = CurrentPose();
        Follow(nullptr, true);
    };
    Sequence(*this)
        .Append(tween::Rotate(Rig(), turned, config.CameraMoveTime * TURN_SHARE).SetEase(config.Ease))
        .AppendCallback({this, letGo})
        .Append(Glide(there, _last.FieldOfView, config.CameraMoveTime * (1 - TURN_SHARE), config.Ease))
        .OnComplete({this, [this] { CameraMoved(); }});
}

void GameCamera::ReturnCamera() {
    const CameraMoveConfig& config = _balance->DefaultBalance().CameraMoveConfig;
    // The zoom comes from _last, which holds the play value, and not from whatever zoom the camera
    // had when it was let go.
    const Pose back{_comeBack.Position, _comeBack.Rotation, _last.FieldOfView};
    const auto finish = [this] {
        _input->InputOn();
        CameraMoved();
    };
    Sequence(*this)
        .Append(Glide(back, config.CameraFOV, config.CameraMoveTime * (1 - TURN_SHARE), config.Ease))
        .AppendCallback({this, [this] { Follow(&_playerView->GetNode(), false); }})
        .Append(tween::Rotate(Rig(), _last.Rotation, config.CameraMoveTime * TURN_SHARE).SetEase(config.Ease))
        .OnComplete({this, finish});
}

// What the moves share

Node& GameCamera::Rig() const {
    return _virtualCamera->GetNode();
}

GameCamera::Pose GameCamera::CurrentPose() const {
    return {Rig().Position(), Rig().Rotation(), _virtualCamera->FieldOfView()};
}

// Following the player mends a position remembered in the middle of another look, but nothing would mend the zoom.
void GameCamera::TakeControl() {
    _windowsSystem->ClearWindows();
    _input->InputOff();
    // Must be read before the caller releases the follow target and starts its tweens.
    _last = CurrentPose();
    _last.FieldOfView = _playFieldOfView;
}

// The joined tweens run beside the zoom, so the whole takes one duration. The starting zoom is
// fixed when the sequence is built, so the caller must pass the value the camera will have when
// the glide begins, as MoveTo does for a glide that plays only after its turn.
Sequence GameCamera::Glide(const Pose& to, float fromFieldOfView, float duration, Ease ease) {
    return Sequence(*this)
        .Append(Zoom(fromFieldOfView, to.FieldOfView, duration).SetEase(ease))
        .Join(tween::Move(Rig(), to.Position, duration).SetEase(ease))
        .Join(tween::Rotate(Rig(), to.Rotation, duration).SetEase(ease));
}

Tween GameCamera::Zoom(float from, float to, float duration) {
    return tween::Value(*this, from, to, duration, [this](float degrees) { _virtualCamera->SetFieldOfView(degrees); });
}

} // namespace sh
