/*
 * Keeps a seat's free flag: Init hides the seat as taken, Show opens it silently, and SetFree
 * raises OnFree only when a taken seat becomes free.
 */
#include "world/seats/SeatView.h"

#include <utility>

#include "engine/assets/Fields.h"

namespace sh {

void SeatView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _pos);
}

void SeatView::Init() {
    _isFree = false;
    SetActive(false);
}

void SeatView::Show() {
    _isFree = true;
    SetActive(true);
}

void SeatView::SetFree(bool flag) {
    const bool wasFree = std::exchange(_isFree, flag);
    if (flag && !wasFree)
        OnFree();
}

} // namespace sh
