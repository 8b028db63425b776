/*
 * Each tick this turns the pointer events into one pressed flag and, while that is set, passes the
 * joystick's direction to the player's MoveUnit. Loading a level turns input on and destroying it
 * turns input off; while input is blocked, the player is stopped on every tick instead.
 */
#include "world/player/PlayerInputSystem.h"

#include "core/SceneData.h"
#include "core/level/LevelSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/platform/Input.h"
#include "engine/ui/Joystick.h"
#include "ui/rewards/SwatWindow.h"
#include "world/player/PlayerView.h"

namespace sh {

void PlayerInputSystem::Construct() {
    _levelSystem->OnLoadedLevel.Add(this, &PlayerInputSystem::InputOn);
    _levelSystem->OnDestroyLevel.Add(this, &PlayerInputSystem::InputOff);
}

void PlayerInputSystem::Tick(float /*deltaTime*/) {
    if (_blockInput) {
        _player->Stop();
        _pressed = false;
        return;
    }
    ReadPointer();
    // With no finger down a zero vector still goes through MoveUnit, because that is what raises
    // OnPlayerStop on each still frame; Stop does not raise it.
    _player->MoveUnit(_pressed ? Normalized(_sceneData->GetJoystick()->Direction()) : Vec2(0));
}

void PlayerInputSystem::ReadPointer() {
    // In the order they came: a finger may lift and land again within one frame.
    for (const PointerEvent& event : _input->PointerEvents()) {
        if (event.Kind == PointerEvent::Phase::Down) {
            _pressed = true;
            PointDown();
        } else if (event.Kind != PointerEvent::Phase::Move) {
            PointerUp();
        }
    }
}

void PlayerInputSystem::PointerUp() {
    _pressed = false;
    PointUp();
}

Ref<SwatWindow> PlayerInputSystem::GetSwatWindow() const {
    return _windows->GetWindow<SwatWindow>();
}

void PlayerInputSystem::InputOn() {
    ShowJoystick(true);
    _blockInput = false;
}

void PlayerInputSystem::InputOff() {
    // Raises PointUp even when nothing was pressed, so listeners must accept one without a
    // PointDown before it.
    PointerUp();
    _player->Stop();
    ShowJoystick(false);
    _blockInput = true;
}

void PlayerInputSystem::ShowJoystick(bool shown) {
    Joystick& joystick = *_sceneData->GetJoystick();
    joystick.HideBackground();
    joystick.SetActive(shown);
}

} // namespace sh
