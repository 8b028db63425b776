/*
 * Starts the desktop game: reads the arguments, opens the window, builds the platform services and
 * the engine on them, and runs until the window closes. An exception from any of these steps is
 * logged and becomes exit code 1.
 */
#include "core/Game.h"
#include "engine/Engine.h"
#include "shell/desktop/CommandLine.h"
#include "shell/desktop/DesktopWindow.h"
#include "shell/desktop/FileAnalytics.h"
#include "shell/desktop/FileStore.h"
#include "shell/desktop/HeadlessPlatform.h"

namespace sh {

namespace {

constexpr std::string_view USAGE = "station-house [--data DIR] [--size 540x960] [--set Name=value]... [--debug-keys]";

void Play(CommandLine arguments) {
    const auto givenFolder = arguments.Take("--data");
    const auto [width, height] = arguments.TakeSize("--size").value_or(std::pair(540, 960));
    const GameOptions options{.Settings = arguments.TakeAll("--set")};
    const bool debugKeys = arguments.TakeFlag("--debug-keys");
    // Help wins over unknown words, which are rejected only below, but a malformed --size has
    // already thrown by now.
    if (arguments.TakeFlag("--help"))
        return fmt::print("{}\n", USAGE);
    // Has to follow every Take, and comes before the window so that a mistyped option never opens
    // one.
    arguments.RejectTheRest();

    DesktopWindow window(width, height);
    const std::string dataFolder = givenFolder ? *givenFolder : DesktopWindow::UserDataFolder();
    FileStore store(dataFolder);
    FileAnalytics analytics(dataFolder);
    CurlHttpClient http;
    SystemClock clock;

    // The services are declared before the engine, and the engine before the game, so each is
    // destroyed after what was built on it.
    Engine engine({DefaultAssetFolders(), store, http, clock, analytics, window});
    const Game game(engine, options);
    window.Run(engine, debugKeys);
}

} // namespace

} // namespace sh

int main(int argc, char** argv) {
    try {
        sh::Play({argc, argv});
        return 0;
    } catch (const std::exception& error) {
        sh::Log::Error("{}", error.what());
        return 1;
    }
}
