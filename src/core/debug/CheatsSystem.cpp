/*
 * Turns key presses into calls on the game's other services. Tick binds each key to a small
 * action, and most of the actions only forward to the service that does the work. The speed keys
 * and the pause key share one piece of state, the scale of the Time service, so each of them
 * changes what the next one does.
 */
#include "core/debug/CheatsSystem.h"

#include "core/SceneData.h"
#include "core/camera/GameCamera.h"
#include "core/loading/LoadingSystem.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "progression/rewards/RewardAnimal.h"
#include "progression/rewards/RewardFactory.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "progression/tutorial/TutorialSystem.h"
#include "services/boosts/BoostSystem.h"
#include "ui/levelup/LevelUpRewardWindow.h"
#include "ui/rewards/DailyRewardsWindow.h"
#include "units/UnitFactory.h"
#include "units/dispatch/AIPoliceSystem.h"

namespace sh {

namespace {

constexpr int SOFT_GIFT = 100000;
constexpr int EXP_GIFT = 10;
constexpr float FAST = 3;
constexpr float FASTEST = 10;
constexpr float LOOK_TIME = 1.5f;

} // namespace

void CheatsSystem::Tick(float) {
    // While the game system reports a pause, no shortcut is looked at.
    if (_game->GamePaused())
        return;
    const auto on = [this](std::string_view key, auto action) {
        if (_input->KeyWentDown(key))
            action();
    };
    on("P", [this] { TogglePause(); });
    on("F11", [this] { CheckTimeScale(FAST); });
    on("F12", [this] { CheckTimeScale(FASTEST); });
    on("S", [this] { AddSoft(); });
    on("Z", [this] { ShowPrisonerSeats(); });
    on("X", [this] { _flags->Set(GameFlag::CanSpawnPrisoner1); });
    on("1", [this] { ReadySpeedBoost(); });
    on("C", [this] { _windows->CloseWindow<LevelUpRewardWindow>(); });
    on("N", [this] { NextTutorialStep(); });
    on("T", [this] { CompleteShownTask(); });
    on("E", [this] { _game->AddExp(EXP_GIFT); });
    // L and K load the fixed levels 2 and 1, whichever level is current.
    on("L", [this] { LoadNextLevel(); });
    on("K", [this] { LoadPrevLevel(); });
    on("O", [this] { _windows->OpenWindow<LevelUpRewardWindow>(); });
    on("D", [this] { OpenDailyWindow(); });
    on("W", [this] { _rewards->SpawnAnimal({.Position = FORWARD}); });
}

void CheatsSystem::TogglePause() {
    // The earlier speed is not remembered: from 3 the first press gives 0 and the second gives 1.
    _time->Scale = _time->Scale >= 1 ? 0 : 1;
}

void CheatsSystem::CheckTimeScale(float value) {
    // Any speed above 1 drops to 1 first, so going from 3 to 10 takes two presses of F12. From a
    // scale of 0 the value applies at once, which also ends the freeze.
    _time->Scale = _time->Scale > 1 ? 1 : value;
}

void CheatsSystem::AddSoft() {
    _game->AddCurrency(GameParamType::Soft, SOFT_GIFT);
}

void CheatsSystem::LoadLevel(int value) {
    _game->SetLevel(value);
    _loading->StartLoader(LoaderState::LevelLoading);
}

void CheatsSystem::OpenDailyWindow() {
    // Raised before the window is opened. This class does not lower it again.
    IsForceDay = true;
    _game->ResetLocalTimers();
    _windows->OpenWindow<DailyRewardsWindow>();
}

void CheatsSystem::NextTutorialStep() {
    _tutorial->OnStepFinished();
}

void CheatsSystem::SpawnDogWalker() {
    _police->SpawnPoliceMan(UnitType::AIDogWalker, true, false);
}

void CheatsSystem::SpawnPolicemanWarden() {
    _units->SpawnAIPoliceman(UnitType::AIPolicemanWarden);
}

void CheatsSystem::ShowPrisonerSeats() {
    const auto isSeats = [](const Ref<CustomTutorialTarget>& marker) {
        // Markers that are not running are passed over, and without a match the camera stays where
        // it is.
        return marker->IsRunning() && marker->Target() == TutorialTarget::PrisonerSeatPoint;
    };
    if (const auto marker = FirstOf(_sceneData->GetNode().GetComponentsInChildren<CustomTutorialTarget>(), isSeats))
        _camera->TutorialMoveTo(marker->GetNode(), LOOK_TIME, false, false);
}

void CheatsSystem::ReadySpeedBoost() {
    // The flag is removed even when no boost exists for the placement.
    _flags->RemoveFlag(GameFlag::FreeBoostSpeed);
    if (const Ref<Boost> boost = _boosts->GetAdBoost(AdPlacement::BoostSpeedUp))
        boost->SetReady();
}

void CheatsSystem::CompleteShownTask() {
    if (const Ref<GameTask> task = _tasks->GetTaskForUI())
        task->Complete();
}

} // namespace sh
