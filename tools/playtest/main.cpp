// Plays the real game without a window, a command a line. See docs/playtest.md.
#include <iostream>

#include "playtest/Driver.h"
#include "playtest/Session.h"
#include "shell/desktop/CommandLine.h"

namespace sh {

namespace {

// An option left out keeps the default of SessionOptions, except for the seed, which is 1, so that
// runs without --seed all start from the same one.
SessionOptions TakeSessionOptions(CommandLine& arguments) {
    SessionOptions options;
    options.Game.Seed = arguments.TakeNumber("--seed").value_or(1);
    options.Game.Settings = arguments.TakeAll("--set");
    options.FramesPerSecond = arguments.TakeNumber("--fps").value_or(options.FramesPerSecond);
    if (const auto size = arguments.TakeSize("--size"))
        options.WindowSize = Vec2(size->first, size->second);
    if (const auto ads = arguments.Take("--ads")) {
        if (ads != "none")
            throw std::invalid_argument("--ads: expected \"none\"");
        options.Game.AdsAvailable = false;
    }
    return options;
}

void SetUp(HeadlessPlatform& platform, CommandLine& arguments) {
    // The folder goes to the front of the list, ahead of those the platform already has.
    if (const auto folder = arguments.Take("--assets"))
        platform.AssetFolders.insert(platform.AssetFolders.begin(), *folder);
    if (const auto text = arguments.Take("--clock")) {
        const auto time = DateTime::ParseIso(*text);
        if (!time)
            throw std::invalid_argument("--clock: expected a time like 2026-01-01T12:00:00");
        platform.Clock.Now = *time;
    }
}

// The session refers to the platform and the driver to the session, so they are created in this
// order and destroyed in reverse.
void Serve(CommandLine arguments) {
    HeadlessPlatform platform(arguments.Take("--data").value_or(""));
    SetUp(platform, arguments);
    const SessionOptions options = TakeSessionOptions(arguments);
    Log::PrintLevel = arguments.TakeFlag("--verbose") ? LogLevel::Debug : LogLevel::Info;
    // This comes after the last option has been read and before the session is built, so a bad
    // command line ends the program before a game starts.
    arguments.RejectTheRest();

    Session session(platform, options);
    Driver driver(session);
    // Each command that is not blank gets one reply, and std::endl flushes it, so a program at the
    // other end of a pipe can wait for it before sending more. HasQuit() is asked before the next
    // read, or quitting would hang until another line came.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);)
        if (!line.empty())
            std::cout << driver.Run(line).Dump() << std::endl;
}

} // namespace

} // namespace sh

// Bad options and errors that escape a command end up here alike: logged, with exit status 1.
int main(int argc, char** argv) {
    try {
        sh::Serve({argc, argv});
        return 0;
    } catch (const std::exception& error) {
        sh::Log::Error("{}", error.what());
        return 1;
    }
}
