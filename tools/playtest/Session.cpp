/*
 * Advances the game by a fixed time step, so game time follows from the number of steps and not
 * from how long they take.
 */
#include "playtest/Session.h"

#include <thread>

#include "engine/platform/Screen.h"

namespace sh {

// A rate below 1 is raised to 1, since it divides. Errors are counted from before the game is
// built, so those of its start are included.
Session::Session(HeadlessPlatform& platform, const SessionOptions& options)
    : _platform(platform), _engine(platform.Get()), _framesPerSecond(std::max(options.FramesPerSecond, 1)) {
    Log::OnMessage.Add(this, &Session::CountError);
    Get<Screen>().Resize(options.WindowSize);
    _game.emplace(_engine, options.Game);
}

void Session::CountError(LogLevel level, std::string_view message) {
    _errors += level == LogLevel::Error && message.find("Ads UnAvailable") == std::string_view::npos;
}

void Session::Step() {
    const double delta = 1.0 / _framesPerSecond;
    // A server takes real time to answer, so the game must not race ahead of it.
    if (_platform.Http.IsBusy())
        std::this_thread::sleep_for(std::chrono::duration<double>(delta));
    OnFrame();
    _platform.Clock.Advance(delta);
    _engine.Step(static_cast<float>(delta));
    ++_frames;
}

void Session::Wait(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.02 s is one step and 0.008 s none.
    for (auto frames = std::llround(seconds * _framesPerSecond); frames > 0; --frames)
        Step();
}

} // namespace sh
