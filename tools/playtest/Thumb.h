#pragma once

#include <optional>
#include <vector>

#include "engine/nav/NavGrid.h"
#include "engine/scene/Component.h"

namespace sh {

class Session;
struct ButtonOnScreen;

/// The player's one finger. Each operation only moves the pointer; the caller steps the game.
class Thumb {
public:
    explicit Thumb(Session& session) : _session(session) {}

    void Tap(const ButtonOnScreen& button);
    void Lift();

    /// Holds the joystick for this frame on the way to a place, going round the walls and the places to avoid.
    /// On arriving, or as near as can be got, it lets go and answers true.
    bool SteerTo(Vec2 place);
    /// Pads that must not be stepped on in passing.
    void Avoid(std::vector<Footprint> places);

private:
    void Plan(Vec2 from, Vec2 to);
    void Push(Vec2 direction);

    Session& _session;
    std::optional<Vec2> _pressedAt;

    NavGrid _ground;
    std::vector<Footprint> _avoided;
    std::optional<uint32_t> _wallsVersion;
    std::vector<Vec2> _corners;
    Vec2 _goal{0};
    double _plannedAt = 0;
};

} // namespace sh
