/*
 * Ties a courier to one visitor's desk at a time, letting go of the old claim before taking a new
 * one.
 */
#include "units/staff/AIPolicemanRoom4.h"

#include "world/visitors/VisitorPoint.h"

namespace sh {

SH_COMPONENT(AIPolicemanRoom4);

void AIPolicemanRoom4::SetVisitorPoint(VisitorPoint& point) {
    ReleaseOrder();
    _currentVisitorPoint = &point;
    point.SetAwaitClerk(true);
    point.OrderComplete.Add(this, &AIPolicemanRoom4::GoToSpawn);
}

Ref<Component> AIPolicemanRoom4::OrderPoint() const {
    return _currentVisitorPoint;
}

void AIPolicemanRoom4::ReleaseOrder() {
    if (const auto point = std::exchange(_currentVisitorPoint, nullptr)) {
        point->OrderComplete.Remove(this, &AIPolicemanRoom4::GoToSpawn);
        point->SetAwaitClerk(false);
    }
}

void AIPolicemanRoom4::Deliver() {
    VisitorPoint& point = *_currentVisitorPoint;
    // Released first, so an OrderComplete raised by the placing no longer reaches him through this
    // claim.
    ReleaseOrder();
    point.PlaceItem(*this);
}

} // namespace sh
