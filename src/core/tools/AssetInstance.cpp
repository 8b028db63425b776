/*
 * Holds the running game's services and one callback for each loaded copy, which resets it.
 */
#include "core/tools/AssetInstance.h"

#include <stdexcept>

namespace sh {

Container* AssetInstance::_services = nullptr;
std::vector<std::function<void()>> AssetInstance::_forget;

void AssetInstance::Begin(Container& services) {
    End();
    _services = &services;
}

void AssetInstance::End() {
    // The list is swapped out first, so a copy loaded during a callback cannot disturb this loop.
    for (const auto& forget : std::exchange(_forget, {}))
        forget();
    _services = nullptr;
}

Container& AssetInstance::Services() {
    if (!_services)
        throw std::logic_error(
            "a configuration asset is loaded from the assets of a running game, and none is running");
    return *_services;
}

} // namespace sh
