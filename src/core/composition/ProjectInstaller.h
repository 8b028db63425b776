#pragma once

namespace sh {

class Container;
struct GameOptions;

/// Binds what lives as long as the application: the configuration, the flags and analytics.
class ProjectInstaller {
public:
    static void InstallBindings(Container& container, const GameOptions& options);
};

} // namespace sh
