#pragma once

#include "core/Interfaces.h"
#include "engine/scene/Container.h"

namespace sh {

class AIPoliceSystem;
class BoostSystem;
class GameCamera;
class GameFlags;
class GameSystem;
class Input;
class LoadingSystem;
class RewardFactory;
class SceneData;
class TaskSystem;
class Time;
class TutorialSystem;
class UnitFactory;
class WindowsSystem;

/// Keyboard shortcuts for testers. The shells pass keys on only when asked to.
class CheatsSystem : public Service, public ITickableSystem {
public:
    /// The daily rewards open whether or not they are due.
    bool IsForceDay = false;

    void Tick(float deltaTime) override;

    void AddSoft();
    void LoadLevel(int value);
    void LoadNextLevel() { LoadLevel(2); }
    void LoadPrevLevel() { LoadLevel(1); }
    void OpenDailyWindow();
    void NextTutorialStep();
    void SpawnDogWalker();
    void SpawnPolicemanWarden();
    /// Switches between normal speed and this one.
    void CheckTimeScale(float value);

private:
    void TogglePause();
    void ShowPrisonerSeats();
    void ReadySpeedBoost();
    void CompleteShownTask();

    Inject<Input> _input{this};
    Inject<Time> _time{this};
    Inject<GameSystem> _game{this};
    Inject<UnitFactory> _units{this};
    Inject<GameCamera> _camera{this};
    Inject<SceneData> _sceneData{this};
    Inject<GameFlags> _flags{this};
    Inject<BoostSystem> _boosts{this};
    Inject<WindowsSystem> _windows{this};
    Inject<TutorialSystem> _tutorial{this};
    Inject<TaskSystem> _tasks{this};
    Inject<LoadingSystem> _loading{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<RewardFactory> _rewards{this};
};

} // namespace sh
