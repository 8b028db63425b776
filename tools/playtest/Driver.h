/*
 * Declares the command runner, which holds a finger, a bot, a pacing report and, from the first
 * shot on, a renderer, all working on one session. The session is held by reference and must
 * outlive it.
 */
#pragma once

#include <iosfwd>
#include <memory>

#include "engine/assets/Json.h"
#include "engine/platform/Input.h"
#include "playtest/Thumb.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Pacing.h"

namespace sh {

class OffscreenContext;
class Renderer;

/// Carries out the commands of docs/playtest.md.
class Driver : public Object {
public:
    explicit Driver(Session& session);
    ~Driver() override;

    /// {"ok": true, ...} or {"ok": false, "error": "..."}.
    Json Run(const std::string& line);
    bool HasQuit() const { return _hasQuit; }

private:
    Json Dispatch(std::string_view command, std::istream& arguments);
    void MovePointer(std::string_view command, std::istream& arguments);
    void Walk(Vec2 place);
    Json Play(std::istream& arguments);
    void RecordGestures();
    Json Gestures() const;
    Json Shoot(const std::string& path);

    // Stays above the members that take it in their initializers, which run in declaration order.
    Session& _session;
    Thumb _thumb{_session};
    Bot _bot{_session};
    Pacing _pacing{_session};
    // Declared before the renderer so that it is destroyed after it.
    std::unique_ptr<OffscreenContext> _context;
    std::unique_ptr<Renderer> _renderer;
    struct Gesture {
        int Frame;
        PointerEvent Event;
    };
    std::vector<Gesture> _gestures;
    bool _hasQuit = false;
};

} // namespace sh
