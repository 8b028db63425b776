/*
 * Seats a unit by hanging its node under the chair's own node.
 */
#include "world/visitors/VisitorSeatView.h"

#include "units/clients/AIUnit.h"

namespace sh {

SH_COMPONENT(VisitorSeatView);

void VisitorSeatView::SetParent(AIUnit& unit) {
    unit.GetNode().SetParent(GetNode());
}

} // namespace sh
