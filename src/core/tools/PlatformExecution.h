#pragma once

#include <functional>

namespace sh {

/// Runs set-up that differs between the editor and a device.
class PlatformExecution {
public:
    /// The game never runs in an editor, so only `other` runs, when there is one.
    static void Execute([[maybe_unused]] const std::function<void()>& editor, const std::function<void()>& other) {
        if (other)
            other();
    }
};

} // namespace sh
