#include "engine/base/Log.h"

#include <cstdio>

namespace sh {

void Log::Write(LogLevel level, std::string_view message) {
    if (level >= PrintLevel)
        std::fputs(fmt::format("[{}] {}\n", NameOf(level), message).c_str(), stderr);

    static bool raising = false;
    if (std::exchange(raising, true))
        return;
    Guarded([&] { OnMessage(level, message); });
    raising = false;
}

} // namespace sh
