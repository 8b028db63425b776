/*
 * Runs a queue of loading steps behind the loading window and then opens the game. StartLoader
 * fills the queue, GoToNextStep starts the front step, and its OnEnd leads to OnEndStep, which
 * removes it and schedules either the next step or Finish. Loading must come first, because it
 * fetches the window that the other methods use.
 */
#include "core/loading/LoadingSystem.h"

#include "core/loading/InitGameSystems.h"
#include "core/loading/LoadingSteps.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "ui/flow/LoadingWindow.h"
#include "ui/hud/GameWindow.h"
#include "ui/levelup/LevelUpRewardWindow.h"
#include "ui/rewards/DailyRewardsWindow.h"
#include "ui/rewards/ReturnToGameWindow.h"

namespace sh {

namespace {

constexpr float PAUSE_BETWEEN_STEPS = 0.1f;
constexpr float PAUSE_AFTER_LAST_STEP = 5;

} // namespace

// Reuses a step that is already bound, since the save and level steps return in each sequence. The
// fold runs left to right, so the order of the template arguments is the order of the steps.
template <class... Steps>
void LoadingSystem::AddSteps() {
    Container& container = GetContainer();
    (_steps.emplace_back(container.TryResolve<Steps>() ? &container.Resolve<Steps>() : &container.Bind<Steps>()), ...);
}

void LoadingSystem::Loading() {
    _loadingWindow = _windows->GetWindow<LoadingWindow>();
    StartLoader(LoaderState::GameLoading);
}

void LoadingSystem::StartLoader(LoaderState state) {
    InvokeSystem::Clear();
    _steps.clear();
    _game->SetLoading();
    if (state == LoaderState::GameLoading) {
        AddSteps<ConnectionCheckComponent, AnalyticsComponent, GameBalanceInitializeComponent>();
        AddSteps<RemoteConfigConnectionComponent, InitGameSystems, SaveLoaderFirstDataComponent, InitGameUI>();
    }
    AddSteps<SaveLoaderComponent, LevelLoaderComponent>();
    _loadingWindow->Open({});
    GoToNextStep();
}

// Subscribes before Start, because a step may end inside it. The local reference is kept since
// OnEndStep then erases the queue's entry while Start is still running.
void LoadingSystem::GoToNextStep() {
    const Ref<BaseComponent> step = _steps.front();
    step->OnEnd.Add(this, &LoadingSystem::OnEndStep);
    step->Start();
}

void LoadingSystem::OnEndStep() {
    // Sends one over the number of steps left, counting the one just ended: with two steps, 0.5
    // and then 1. It must come before the erase, which would leave zero to divide by after the
    // last step.
    OnUpdateProgress(1.0f / static_cast<float>(_steps.size()));
    _steps.front()->OnEnd.Remove(this, &LoadingSystem::OnEndStep);
    _steps.erase(_steps.begin());
    if (_steps.empty())
        InvokeSystem::StartExternalInvoke({this, &LoadingSystem::Finish}, PAUSE_AFTER_LAST_STEP);
    else
        InvokeSystem::StartExternalInvoke({this, &LoadingSystem::GoToNextStep}, PAUSE_BETWEEN_STEPS);
}

void LoadingSystem::Finish() {
    _loadingWindow->Close();
    _windows->OpenWindow<GameWindow>();
    OnLoadedGame();
    OpenWindows();
}

void LoadingSystem::OpenWindows() {
    _windows->OpenWindow<ReturnToGameWindow>();
    _windows->OpenWindow<DailyRewardsWindow>();
    if (_flags->Has(GameFlag::LevelUpRewardWindowOpen))
        _windows->OpenWindow<LevelUpRewardWindow>();
}

} // namespace sh
