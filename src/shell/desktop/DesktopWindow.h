#pragma once

#include <string>

#include "engine/platform/Device.h"

struct SDL_Window;
union SDL_Event;

namespace sh {

class Engine;

/// A window with a GL ES 3 context, in which the mouse is a finger.
class DesktopWindow final : public Device {
public:
    /// Throws when there is no display.
    DesktopWindow(int width, int height);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow() override;

    static std::string UserDataFolder();

    /// Steps and draws until the window is closed.
    void Run(Engine& engine, bool debugKeys);

private:
    void Browse(const std::string& url) override;
    bool PumpEvents(Engine& engine, bool debugKeys);
    void Forward(const SDL_Event& event, Engine& engine, bool debugKeys) const;
    void ReportSize(Engine& engine);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    float _pixelsPerPoint = 1;
};

} // namespace sh
