// What page/shell.js calls. The page owns the frame loop and the browser's events.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "core/Game.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Renderer.h"
#include "shell/web/BrowserServices.h"

using namespace sh;

namespace {

// Members are built from top to bottom and destroyed in reverse. Engine is handed the five
// services, and Game and Renderer are handed Engine, so this order must be kept.
struct Page {
    LocalStorage Store;
    FetchClient Http;
    SystemClock Clock;
    ConsoleAnalytics Analytics;
    BrowserDevice Device;
    sh::Engine Engine{{{"/assets", "/baked"}, Store, Http, Clock, Analytics, Device}};
    sh::Game Game{Engine};
    sh::Renderer Renderer{Engine};
};

// Stays null until Start succeeds. The calls below use it without a check, so the page must get
// null back from Start before it makes them.
Page* page = nullptr;

// Start runs this before it builds Page, so a context is already current when the Renderer is
// constructed.
void MakeContext() {
    EmscriptenWebGLContextAttributes attributes;
    // Fills in every default, so it has to come before the fields set below.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = attributes.depth = attributes.antialias = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#game", &attributes);
    // A failed creation gives zero or a negative handle. The test on the left keeps such a handle
    // from being made current.
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
        throw std::runtime_error("WebGL 2 could not be started");
}

} // namespace

extern "C" {

/// Null, or why the game could not start.
EMSCRIPTEN_KEEPALIVE const char* Start() {
    // Static, because the page reads the returned pointer after this function has ended.
    static std::string failure;
    try {
        MakeContext();
        // If a constructor throws, the assignment is not reached and page stays null.
        page = new Page; // lasts as long as the tab
        return nullptr;
    } catch (const std::exception& error) {
        // The assignment yields the static string itself, so the pointer is into lasting storage
        // and not into the exception.
        return (failure = error.what()).c_str();
    }
}

EMSCRIPTEN_KEEPALIVE int TargetFrameRate() {
    return page->Engine.Get<Application>().TargetFrameRate;
}

EMSCRIPTEN_KEEPALIVE bool KeepsScreenAwake() {
    return page->Engine.Get<Application>().KeepScreenAwake;
}

EMSCRIPTEN_KEEPALIVE void Step(float delta) {
    Guarded([&] { page->Engine.Step(delta); });
}

EMSCRIPTEN_KEEPALIVE void Draw() {
    Guarded([] { page->Renderer.Draw(); });
}

EMSCRIPTEN_KEEPALIVE void Resize(float width, float height, float left, float top, float right, float bottom) {
    Guarded([&] { page->Engine.Get<Screen>().Resize({width, height}, {left, top, right, bottom}); });
}

EMSCRIPTEN_KEEPALIVE void SetPaused(bool paused) {
    page->Engine.Get<Application>().SetPaused(paused);
}

EMSCRIPTEN_KEEPALIVE void Press(float x, float y) {
    page->Engine.Get<Input>().Press({x, y});
}

EMSCRIPTEN_KEEPALIVE void Drag(float x, float y) {
    page->Engine.Get<Input>().Drag({x, y});
}

EMSCRIPTEN_KEEPALIVE void Release() {
    page->Engine.Get<Input>().Release();
}

EMSCRIPTEN_KEEPALIVE void Cancel() {
    page->Engine.Get<Input>().Cancel();
}

EMSCRIPTEN_KEEPALIVE void PressKey(const char* name) {
    page->Engine.Get<Input>().PressKey(name);
}
}
