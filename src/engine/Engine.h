#pragma once

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"

namespace sh {

/// A scene with all the engine's services, and the order of a frame. It steps without a window or a GL context.
class Engine {
public:
    /// What the platform refers to must outlive the engine.
    explicit Engine(const Platform& platform);
    ~Engine();

    void Step(float measuredDelta);

    Scene& GetScene() { return _scene; }
    Node& Root() { return _scene.Root(); }
    Container& Services() { return _scene.Services(); }

    template <class T>
    T& Get() {
        return Services().Resolve<T>();
    }

private:
    struct Systems;

    Scene _scene;
    std::unique_ptr<Systems> _systems;
};

} // namespace sh
