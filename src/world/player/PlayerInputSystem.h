#pragma once

#include "core/Interfaces.h"
#include "engine/scene/Container.h"

namespace sh {

class Input;
class LevelSystem;
class PlayerView;
class SceneData;
class SwatWindow;
class WindowsSystem;

/// Turns the joystick into the player's movement.
class PlayerInputSystem : public Service, public ITickableSystem {
public:
    Event<> PointDown;
    Event<> PointUp;

    void Construct() override;
    void Tick(float deltaTime) override;

    void InputOn();
    /// Holds the player still. He does not count as standing, so pads take nothing from him.
    void InputOff();
    bool IsPressed() const { return _pressed; }
    bool IsBlocked() const { return _blockInput; }
    void PointerUp();
    Ref<SwatWindow> GetSwatWindow() const;

private:
    void ReadPointer();
    void ShowJoystick(bool shown);

    Inject<WindowsSystem> _windows{this};
    Inject<PlayerView> _player{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<SceneData> _sceneData{this};
    Inject<Input> _input{this};
    bool _pressed = false;
    bool _blockInput = false;
};

} // namespace sh
