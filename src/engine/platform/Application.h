#pragma once

#include "engine/scene/Container.h"

namespace sh {

/// What the game asks of the shell that runs it, and what the shell tells the game.
class Application : public Service {
public:
    static constexpr std::string_view IDENTIFIER = "game.stationhouse";
    static constexpr std::string_view PRODUCT_NAME = "Station House";

    int TargetFrameRate = 60;
    int VSyncCount = 0;
    bool KeepScreenAwake = false;

    /// The game's own part of each frame.
    Event<> OnTick;
    /// True on going to the background, false on coming back.
    Event<bool> OnPause;
    /// A clean quit, which a phone seldom gives.
    Event<> OnQuit;

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    void Quit();

private:
    bool _paused = false;
};

} // namespace sh
