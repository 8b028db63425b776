/*
 * Relays pause and quit as events; setting the same pause state again raises nothing.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace sh {

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        Guarded([&] { OnPause(paused); });
}

void Application::Quit() {
    Guarded(OnQuit);
}

} // namespace sh
