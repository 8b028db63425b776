/*
 * Runs a pad that opens the skins window and sets the scene for it. The pad stays hidden until its
 * tutorial flag is set. When the player steps on it, the window is opened first; only if that
 * works does the player lose control, drop the items, stop and turn round while the camera glides
 * in front.
 */
#include "world/offers/SkinsPoint.h"

#include "core/balance/BalanceConfig.h"
#include "core/camera/GameCamera.h"
#include "core/state/GameFlags.h"
#include "core/windows/WindowsSystem.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/CameraRig.h"
#include "ui/skins/SkinsWindow.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"

namespace sh {

namespace {

// The camera ends on the lower z side of the player and looks towards higher z, so a half turn
// makes the two face each other.
constexpr float FACING_CAMERA = 180;
constexpr float CAMERA_HEIGHT = 0.6f;
constexpr float CAMERA_DISTANCE = 1;
constexpr float CAMERA_PITCH = 30;

} // namespace

SH_COMPONENT(SkinsPoint);

void SkinsPoint::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _interactiveView);
    fields.Require({"interactiveView"});
}

void SkinsPoint::SetConfig(const BasePointConfig& config) {
    BasePointView::SetConfig(config);
    _config = &config;
    _interactiveView->TriggerEnterAction.Add(this, &SkinsPoint::OnInteractiveTriggerEnter);
    // The flag is already set, so the point stays as it is and needs no listener.
    if (_flags->Has(GameFlag::TutorialSaveStep9))
        return;
    SetActive(false);
    _flags->FlagChange.Add(this, &SkinsPoint::OnFlagChange);
}

void SkinsPoint::OnFlagChange(GameFlag flag, bool /*value*/) {
    if (flag != GameFlag::TutorialSaveStep9)
        return;
    // The point opens once, so the listener goes with it.
    _flags->FlagChange.Remove(this, &SkinsPoint::OnFlagChange);
    SetActive(true);
}

void SkinsPoint::OnInteractiveTriggerEnter(Collider& other) {
    // Only the window gives control and camera back, so without it they must stay as they are.
    if (!IsPlayer(other) || !OnOpenWindow())
        return;
    _input->InputOff();
    // The camera must stop following before it is moved, or following and the tweens would both
    // set its position.
    _gameCamera->Follow(nullptr, false);
    _playerView->RemoveItems();
    _playerView->Stop();
    _playerView->GetNode().SetRotation(Euler(0, FACING_CAMERA, 0));
    MoveCameraToPlayer();
}

// True only when the window really opened. A missing window is logged, but the result comes from
// the attempt to open it.
bool SkinsPoint::OnOpenWindow() {
    if (!_windows->GetWindow<SkinsWindow>())
        Log::Error("Skins window is NULL");
    return _windows->OpenWindow<SkinsWindow>() != nullptr;
}

void SkinsPoint::MoveCameraToPlayer() {
    const float time = Balance().TutorialCameraMoveConfig.CameraMoveTime;
    const Vec3 player = _playerView->Position();
    Node& camera = _gameCamera->VirtualCamera()->GetNode();
    // The height is a fixed world value, while x and z depend on the player: for a player at x 3,
    // z 5 the camera goes to (3, 0.6, 4).
    tween::Move(camera, {player.x, CAMERA_HEIGHT, player.z - CAMERA_DISTANCE}, time).SetEase(Ease::Linear);
    // Takes the same time as the move, so both end together.
    tween::Rotate(camera, Euler(CAMERA_PITCH, 0, 0), time).SetEase(Ease::Linear);
}

} // namespace sh
