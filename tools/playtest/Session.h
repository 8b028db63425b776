#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/Engine.h"
#include "shell/desktop/HeadlessPlatform.h"

namespace sh {

struct SessionOptions {
    GameOptions Game{.Seed = 1};
    Vec2 WindowSize{540, 960};
    int FramesPerSecond = 60;
};

/// One run of the real game without a window, stepped as fast as it will go. Ending it is a kill, not a quit.
class Session : public Object {
public:
    /// Before each frame.
    Event<> OnFrame;

    explicit Session(HeadlessPlatform& platform, const SessionOptions& options = {});

    template <class T>
    T& Get() {
        return _engine.Get<T>();
    }
    Engine& GetEngine() { return _engine; }

    void Step();
    void Wait(double seconds);

    /// Steps until `done` answers true, and says whether it did in time.
    template <class Done>
    bool WaitUntil(double seconds, Done done) {
        for (const double end = Now() + seconds; !done(); Step())
            if (Now() >= end)
                return false;
        return true;
    }

    /// Seconds since the start.
    double Now() const { return static_cast<double>(_frames) / _framesPerSecond; }
    /// Errors logged so far, other than an ad being unavailable.
    int ErrorCount() const { return _errors; }

private:
    void CountError(LogLevel level, std::string_view message);

    HeadlessPlatform& _platform;
    Engine _engine;
    std::optional<Game> _game;
    int _framesPerSecond;
    int64_t _frames = 0;
    int _errors = 0;
};

} // namespace sh
