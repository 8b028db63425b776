#pragma once

#include <vector>

#include "engine/scene/Container.h"

namespace sh {

class BaseComponent;
class GameFlags;
class GameSystem;
class LoadingWindow;
class WindowsSystem;

enum class LoaderState { GameLoading, LevelLoading };

/// Brings the game into play, from a cold start or from the level before, one step at a time behind the loading window.
class LoadingSystem : public Service {
public:
    /// At the end of each sequence.
    Event<> OnLoadedGame;
    Event<float> OnUpdateProgress;

    /// The cold start.
    void Loading();
    void StartLoader(LoaderState state);

private:
    template <class... Steps>
    void AddSteps();
    void GoToNextStep();
    void OnEndStep();
    void Finish();
    void OpenWindows();

    Inject<WindowsSystem> _windows{this};
    Inject<GameFlags> _flags{this};
    Inject<GameSystem> _game{this};
    Ref<LoadingWindow> _loadingWindow;
    /// Those not finished yet. The first is the one that runs.
    std::vector<Ref<BaseComponent>> _steps;
};

} // namespace sh
