#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Container.h"

namespace sh {

/// Backs the `Instance` accessors of the configuration assets: each loads a copy of its asset on first use and keeps
/// it. They load from the assets of the game that is running, and each game starts without any.
class AssetInstance {
public:
    /// Forgets every copy loaded so far; those loaded from now on come from these services' assets.
    static void Begin(Container& services);
    /// Forgets every copy, while the services that they were loaded with still exist.
    static void End();

    /// `load` makes the copy, from the services of the game.
    template <class T, class Load>
    static T& Get(std::unique_ptr<T>& instance, Load load) {
        if (!instance) {
            instance = load(Services());
            _forget.push_back([&instance] { instance.reset(); });
        }
        return *instance;
    }

private:
    /// Throws when no game is running.
    static Container& Services();

    static Container* _services;
    static std::vector<std::function<void()>> _forget;
};

} // namespace sh
