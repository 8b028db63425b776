#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Container.h"

namespace sh {

class Screen;

struct PointerEvent {
    /// Cancel: the system took the finger away, which must not count as a click.
    enum class Phase { Down, Move, Up, Cancel };

    Phase Kind;
    /// In canvas units.
    Vec2 Position;
};

/// One finger, and the debug keys. What the shell reports becomes visible at the start of the next frame.
class Input : public Service {
public:
    // From the shell, in pixels.
    void Press(Vec2 pixel) { Report(PointerEvent::Phase::Down, pixel); }
    void Drag(Vec2 pixel) { Report(PointerEvent::Phase::Move, pixel); }
    void Release() { Report(PointerEvent::Phase::Up, _lastPixel); }
    void Cancel() { Report(PointerEvent::Phase::Cancel, _lastPixel); }
    /// As printed on the key: "S", "1", "F11", "Space".
    void PressKey(std::string name) { _comingKeys.push_back(std::move(name)); }

    void BeginFrame();

    /// This frame's, in order. A quick tap has its Down and its Up in the same frame.
    const std::vector<PointerEvent>& PointerEvents() const { return _events; }
    bool IsPointerDown() const { return _isDown; }
    bool PointerWentDown() const;
    bool PointerWentUp() const;
    Vec2 PointerPosition() const { return _position; }
    bool KeyWentDown(std::string_view name) const;

private:
    void Report(PointerEvent::Phase phase, Vec2 pixel);

    Inject<Screen> _screen{this};
    std::vector<PointerEvent> _events, _comingEvents;
    std::vector<std::string> _keys, _comingKeys;
    Vec2 _lastPixel{0};
    Vec2 _position{0};
    bool _reportedDown = false;
    bool _isDown = false;
};

} // namespace sh
