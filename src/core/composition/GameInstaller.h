#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sh {

class GameSystem;
class IPauseSystem;
class ITickableSystem;
class LevelSystem;
class SceneData;
class Time;
class TweenSystem;

/// Binds the scene's services and pools, starts the loading, and runs the game's part of every frame.
/// It is the first component of the scene, so the others find every service bound when they are constructed.
class GameInstaller : public Component {
public:
    void Describe(Fields& fields) override;

    /// Constructs the services, wakes the scene and starts loading.
    void Initialize();
    void Tick();
    void OnApplicationPause(bool pauseStatus);

protected:
    void Construct() override;

private:
    void BindSystems();
    void BindFactories();
    void BindPools();
    template <class T>
    void BindChild();
    template <class T>
    void BindPool(int initialSize, const char* group);

    Ref<SceneData> _sceneData;
    Inject<GameSystem> _game{this};
    Inject<LevelSystem> _levels{this};
    Inject<Time> _time{this};
    Inject<TweenSystem> _tweens{this};
    std::vector<ITickableSystem*> _tickList;
    std::vector<IPauseSystem*> _pausedSystems;
};

} // namespace sh
