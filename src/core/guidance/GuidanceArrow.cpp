#include "core/guidance/GuidanceArrow.h"

#include "core/tools/NearZero.h"

namespace sh {

void GuidanceArrow::Show(Node& target, Vec3 offset) {
    _lastTarget = &target;
    _offset = IsNearZero(offset) ? Vec3(0) : offset;
    ShowLastTarget();
}

void GuidanceArrow::ShowLastTarget() {
    if (!_lastTarget)
        return;
    _target = _lastTarget;
    _state = ArrowState::Show;
    SetVisible(true);
}

void GuidanceArrow::Hide(bool nullLastTarget) {
    SetVisible(false);
    _target = nullptr;
    _state = ArrowState::Hide;
    if (nullLastTarget)
        _lastTarget = nullptr;
}

void GuidanceArrow::Clear() {
    _target = nullptr;
    _lastTarget = nullptr;
}

void GuidanceArrow::Tick(float) {
    // A cleared or destroyed target would throw on every frame until the arrow's owner hides it.
    if (_state == ArrowState::Show && _target)
        PointAt(_target->Position() + _offset);
}

} // namespace sh
