/*
 * Queues what the shell reports and hands it over once per frame. Report filters and converts
 * pointer events, BeginFrame swaps the queue in, and the queries read only that frame's data.
 */
#include "engine/platform/Input.h"

#include "engine/base/Lists.h"
#include "engine/platform/Screen.h"

namespace sh {

using Phase = PointerEvent::Phase;

// The game sees only whole gestures: one Down, any number of Moves, then one Up or Cancel.
void Input::Report(Phase phase, Vec2 pixel) {
    // A second Down first ends the gesture in progress: Cancel re-enters Report and is dropped
    // there if no pointer is down.
    if (phase == Phase::Down)
        Cancel();
    else if (!_reportedDown)
        return;
    _reportedDown = phase == Phase::Down || phase == Phase::Move;
    _lastPixel = pixel;
    _comingEvents.push_back({phase, _screen->PixelToCanvas(pixel)});
}

void Input::BeginFrame() {
    _events.swap(_comingEvents);
    _comingEvents.clear();
    _keys = std::exchange(_comingKeys, {});
    _isDown = _reportedDown;
    // A frame without events keeps the last known position.
    if (!_events.empty())
        _position = _events.back().Position;
}

bool Input::PointerWentDown() const {
    return AnyOf(_events, [](const PointerEvent& event) { return event.Kind == Phase::Down; });
}

bool Input::PointerWentUp() const {
    return AnyOf(_events,
                 [](const PointerEvent& event) { return event.Kind == Phase::Up || event.Kind == Phase::Cancel; });
}

bool Input::KeyWentDown(std::string_view name) const {
    return Contains(_keys, name);
}

} // namespace sh
