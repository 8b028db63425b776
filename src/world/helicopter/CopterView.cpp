/*
 * Flies the helicopter on two trips: out of a level with the player aboard, and into the next one
 * to set him down. StartLocalMoving ties it to the pad's events and picks the arrival if the
 * PlayerJumpToCopter flag asks for it. The stages are chained through tween completions:
 * ClimbPlayer leads to PlayerJumpToCopter, and BringPlayer to PlayerRemove and then Vanish. The
 * hover and the flights share _moveTween, so starting one ends the other.
 */
#include "world/helicopter/CopterView.h"

#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "ui/flow/LoadingWindow.h"
#include "ui/flow/NextLevelWindow.h"
#include "world/helicopter/CopterPointView.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

// 720 degrees in 0.5 s is four turns a second. Whole turns bring the propeller back to its
// starting angle, so the loop has no visible seam.
const Vec3 ROTOR_TURN{0, 720, 0};
constexpr float ROTOR_TURN_TIME = 0.5f;
constexpr float HOVER_HEIGHT = 2;
constexpr float HOVER_TIME = 2;
constexpr float LANDING_TIME = 2;
constexpr float JUMP_HEIGHT = 0.3f;
constexpr float JUMP_TIME = 0.3f;
// Longer than JUMP_TIME, so the player's 0.3 s hop is over 0.2 s before the helicopter moves off.
constexpr float TAKE_OFF_DELAY = 0.5f;
constexpr float DEPARTURE_TIME = 5;
constexpr float LEVEL_CHANGE_DELAY = 2;
constexpr float ARRIVAL_HEIGHT = 1;
constexpr float ARRIVAL_TIME = 4;
constexpr float RISE_HEIGHT = 5;
constexpr float RISE_TIME = 2;

} // namespace

SH_COMPONENT(CopterView);

void CopterView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _copterPropeller, _jumpPoint, _copterEndPoint, _landPointView, _flyFX);
    fields.Require({"copterPropeller", "jumpPoint", "copterEndPoint", "flyFX"});
}

void CopterView::Construct() {
    if (!_landPointView)
        _landPointView = GetNode().GetComponentInParent<CopterPointView>();
    _levelSystem->OnAllInited.Add(this, &CopterView::StartLocalMoving);
}

void CopterView::StartLocalMoving() {
    _landPointView->OnCopterCanArrive.Add(this, &CopterView::ClimbPlayer);
    _landPointView->OnUnlockedNewZone.Add(this, &CopterView::EnableCopter);
    OnCopterFlew.Add(_landPointView.Get(), &CopterPointView::LoadNextLevel);
    OnCopterFlew.Add(this, &CopterView::ResetCopter);
    // A game that was closed during the take-off has the flag, but has not left the level.
    if (_flags->Has(GameFlag::PlayerJumpToCopter) && !_landPointView->LevelHasExit())
        BringPlayer();
    else
        _flyFX->Deactivate();
    // Cleared on both branches, so the flag serves one start and does not replay the arrival
    // later.
    _flags->RemoveFlag(GameFlag::PlayerJumpToCopter);
}

// The arrival takes as long as the rest of the loading, so it is shown in place of that.
void CopterView::BringPlayer() {
    _windows->GetWindow<LoadingWindow>()->Unveil();
    StartRotor();
    // Mirrors the exit point across the world's x = 0, not across the pad, so the helicopter comes
    // in from the other side: (10, 8, 3) becomes (-10, 8, 3).
    GetNode().SetPosition(_copterEndPoint->Position() * Vec3(-1, 1, 1));
    _player->SetCarried(true);
    FlyTo(SpawnPosition() + UP * ARRIVAL_HEIGHT, ARRIVAL_TIME)
        .OnUpdate({this, &CopterView::HoldPlayer})
        .OnComplete({this, &CopterView::PlayerRemove});
}

void CopterView::PlayerRemove() {
    JumpPlayerTo(SpawnPosition()).OnComplete({this, [this] { _player->SetCarried(false); }});
    FlyTo(_landPointView->GetCopterArrivedPoint() + UP * RISE_HEIGHT, RISE_TIME)
        .OnComplete({this, &CopterView::Vanish});
    OnCopterLanding();
}

void CopterView::Vanish() {
    _windows->OpenWindow<NextLevelWindow>();
    // The rotor tween loops forever, so it has to be killed by hand.
    _rotorTween.Kill();
    SetActive(false);
}

void CopterView::EnableCopter() {
    _flyFX->Activate();
    StartRotor();
    _moveTween.Kill();
    _moveTween = tween::LocalMoveY(GetNode(), HOVER_HEIGHT, HOVER_TIME)
                     .SetEase(Ease::Linear)
                     .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
}

void CopterView::ClimbPlayer() {
    FlyTo(_landPointView->GetCopterArrivedPoint(), LANDING_TIME).OnComplete({this, &CopterView::PlayerJumpToCopter});
}

void CopterView::PlayerJumpToCopter() {
    _flags->Set(GameFlag::PlayerJumpToCopter);
    _player->SetCarried(true);
    JumpPlayerTo(_jumpPoint->Position());
    FlyTo(_copterEndPoint->Position(), DEPARTURE_TIME)
        .SetDelay(TAKE_OFF_DELAY)
        .SetEase(Ease::InSine)
        .OnUpdate({this, &CopterView::HoldPlayer});
    // Counted from boarding: after 2 s the flight has used its 0.5 s delay and 1.5 s of its 5 s,
    // so the level changes while the helicopter is still in the air.
    InvokeSystem::StartInvoke({this, [this] { OnCopterFlew(); }}, LEVEL_CHANGE_DELAY);
}

void CopterView::ResetCopter() {
    _moveTween.Kill();
    _levelSystem->OnAllInited.Remove(this, &CopterView::StartLocalMoving);
    _landPointView->OnCopterCanArrive.RemoveAll(this);
    _landPointView->OnUnlockedNewZone.RemoveAll(this);
    OnCopterFlew.Clear();
}

void CopterView::StartRotor() {
    GetNode().SetLocalRotation(NO_ROTATION);
    _rotorTween.Kill();
    _rotorTween = tween::LocalRotateBy(*_copterPropeller, ROTOR_TURN, ROTOR_TURN_TIME)
                      .SetEase(Ease::Linear)
                      .SetLoops(LOOP_FOREVER);
}

Tween CopterView::FlyTo(Vec3 position, float duration) {
    _moveTween.Kill();
    return _moveTween = tween::Move(GetNode(), position, duration);
}

Tween CopterView::JumpPlayerTo(Vec3 position) {
    return tween::Jump(_player->GetNode(), position, JUMP_HEIGHT, 1, JUMP_TIME).SetEase(Ease::Linear);
}

// The player is not made a child of the helicopter, so a flight that carries him must pass this to
// OnUpdate, or he stays behind.
void CopterView::HoldPlayer() {
    _player->GetNode().SetPosition(_jumpPoint->Position());
}

Vec3 CopterView::SpawnPosition() const {
    return _levelSystem->CurrentLevel()->PlayerSpawnPoint()->Position();
}

} // namespace sh
