/*
 * Opens the game's window with SDL and drives the engine from it. Each turn of Run reports the
 * window's size, forwards the waiting events as input, waits for the frame's time, then steps the
 * engine, draws and swaps. A minimized window pauses the application, but events are still pumped
 * so that it can come back. Closing the window ends the loop.
 */
#include "shell/desktop/DesktopWindow.h"

#include <chrono>
#include <thread>

#include <SDL2/SDL.h>

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Renderer.h"

namespace sh {

namespace {

// SDL keeps only its latest error, so call this straight after the call that failed.
[[noreturn]] void FailWithSdl(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Sleeps out the rest of each frame, and measures it.
class FramePacer {
public:
    // The rate must be above zero, since it divides. The result is the whole time since the last
    // call in seconds, sleep included.
    float WaitForFrame(int framesPerSecond) {
        std::this_thread::sleep_until(_due);
        const auto now = Clock::now();
        // At 60 frames a second, a frame due at 100 ms sets the next for about 116.7 ms. If it
        // only woke at 150 ms, the next is due at 150, so lost frames are not made up in a burst.
        _due = std::max(_due + std::chrono::nanoseconds(1'000'000'000 / framesPerSecond), now);
        return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    // Must be declared before _due, which is initialised from it.
    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

} // namespace

DesktopWindow::DesktopWindow(int width, int height) {
    // Lets the click that brings the window to the front count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        FailWithSdl("No display");
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow(Application::PRODUCT_NAME.data(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // With no window the context stays null as well, so one check covers both failures.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        FailWithSdl("No OpenGL ES 3 window");
}

DesktopWindow::~DesktopWindow() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

std::string DesktopWindow::UserDataFolder() {
    // SDL allocates this text and the caller must free it, which the smart pointer does after the
    // copy is returned.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "station-house"), SDL_free);
    if (!path)
        FailWithSdl("No data folder");
    return path.get();
}

void DesktopWindow::Browse(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

void DesktopWindow::Run(Engine& engine, bool debugKeys) {
    Application& application = engine.Get<Application>();
    // This and the screen saver are set once, at the start. The target frame rate is read again
    // for each frame.
    SDL_GL_SetSwapInterval(application.VSyncCount);
    application.KeepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    Renderer renderer(engine);
    for (FramePacer pacer; PumpEvents(engine, debugKeys);) {
        // Called before the check for a pause, so that the pacer keeps measuring and the first
        // step after a long pause gets one frame's time, not the whole pause.
        const float delta = pacer.WaitForFrame(application.TargetFrameRate);
        if (application.IsPaused())
            continue;
        engine.Step(delta);
        Guarded([&] { renderer.Draw(); });
        SDL_GL_SwapWindow(_window);
    }
    application.Quit();
}

bool DesktopWindow::PumpEvents(Engine& engine, bool debugKeys) {
    // Comes before the events, because Forward scales mouse positions by the ratio worked out
    // here.
    ReportSize(engine);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        Forward(event, engine, debugKeys);
    }
    engine.Get<Application>().SetPaused(SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED);
    return true;
}

void DesktopWindow::ReportSize(Engine& engine) {
    int points = 0, width = 0, height = 0;
    SDL_GetWindowSize(_window, &points, nullptr);
    SDL_GL_GetDrawableSize(_window, &width, &height);
    // A window 540 points wide with 1080 pixels gives 2, so a click at x = 100 becomes 200. The
    // max avoids dividing by zero.
    _pixelsPerPoint = static_cast<float>(width) / static_cast<float>(std::max(points, 1));
    engine.Get<Screen>().Resize(Vec2(width, height));
}

// Only the left button presses and releases, but motion is passed on whether or not it is down.
// Keys count only with debugKeys, and a held key is sent once.
void DesktopWindow::Forward(const SDL_Event& event, Engine& engine, bool debugKeys) const {
    Input& input = engine.Get<Input>();
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        input.Press(Vec2(event.button.x, event.button.y) * _pixelsPerPoint);
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        input.Release();
    else if (event.type == SDL_MOUSEMOTION)
        input.Drag(Vec2(event.motion.x, event.motion.y) * _pixelsPerPoint);
    else if (event.type == SDL_KEYDOWN && debugKeys && !event.key.repeat)
        input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
}

} // namespace sh
