/*
 * Polls the screen's safe area in Update and, when it differs from the last one applied, turns it
 * into anchors for the rectangle that Awake found on the same node.
 */
#include "core/windows/SafeArea.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace sh {

SH_COMPONENT(SafeArea);

void SafeArea::Describe(Fields& fields) {
    SH_FIELDS(fields, _x, _y, _left, _right, _bottom, _top);
}

void SafeArea::Awake() {
    _panel = GetNode().GetComponent<RectTransform>();
    if (!_panel)
        Log::Error("Cannot apply safe area - no RectTransform found on {}", GetNode().Name());
}

void SafeArea::Update(float) {
    if (_panel && GetSafeArea() != _lastSafeArea)
        ApplySafeArea(GetSafeArea());
}

Rect SafeArea::GetSafeArea() const {
    return _screen->SafeArea();
}

void SafeArea::ApplySafeArea(Rect area) {
    _lastSafeArea = area;
    // Anchors are shares of the parent: an area that starts at 50 on a canvas 1000 wide gives
    // 0.05.
    const Vec2 min = area.Min / _screen->CanvasSize();
    const Vec2 max = area.Max / _screen->CanvasSize();
    // An edge that is off, or whose axis is off, stays at the parent's border, 0 or 1.
    _panel->SetAnchorMin({_x && _left ? min.x : 0, _y && _bottom ? min.y : 0});
    _panel->SetAnchorMax({_x && _right ? max.x : 1, _y && _top ? max.y : 1});
}

} // namespace sh
