/*
 * Shows the seat through SeatView, then plays its clip if it has one; without a clip it simply
 * appears.
 */
#include "world/court/ConvictedSeatView.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(ConvictedSeatView);

void ConvictedSeatView::Describe(Fields& fields) {
    SeatView::Describe(fields);
    SH_FIELDS(fields, _animation);
}

void ConvictedSeatView::Show() {
    SeatView::Show();
    if (_animation)
        _animation->Play();
}

} // namespace sh
