/*
 * While enabled, the ground is on the navigation's list; switching it on or off also marks the
 * ground as changed, so the next request for the grid builds a new one from the rectangles listed.
 */
#include "engine/nav/NavGround.h"

#include "engine/assets/Fields.h"
#include "engine/nav/Navigation.h"

namespace sh {

SH_COMPONENT(NavGround);

void NavGround::Describe(Fields& fields) {
    SH_FIELDS(fields, _size);
    fields.Check(_size.x > 0 && _size.y > 0 && _size.x <= 200 && _size.y <= 200, "sides from 0 to 200");
}

Rect NavGround::Area() const {
    return {Flat(Position()) - _size / 2.0f, Flat(Position()) + _size / 2.0f};
}

void NavGround::OnEnable() {
    _navigation->_grounds.Add(*this);
    _navigation->_groundChanged = true;
}

void NavGround::OnDisable() {
    _navigation->_grounds.Remove(*this);
    _navigation->_groundChanged = true;
}

} // namespace sh
