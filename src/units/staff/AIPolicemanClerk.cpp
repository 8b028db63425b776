/*
 * Ties a courier to one car point at a time: SetVisitorPoint claims it, ReleaseOrder undoes the
 * claim and Deliver hands over the item.
 */
#include "units/staff/AIPolicemanClerk.h"

#include "world/garage/PoliceCarPoint.h"

namespace sh {

SH_COMPONENT(AIPolicemanClerk);

void AIPolicemanClerk::SetVisitorPoint(PoliceCarPoint& point) {
    ReleaseOrder();
    _currentVisitorPoint = &point;
    point.SetAwaitClerk(true);
    point.OrderComplete.Add(this, &AIPolicemanClerk::GoToSpawn);
}

Ref<Component> AIPolicemanClerk::OrderPoint() const {
    return _currentVisitorPoint;
}

void AIPolicemanClerk::ReleaseOrder() {
    if (const auto point = std::exchange(_currentVisitorPoint, nullptr)) {
        point->OrderComplete.Remove(this, &AIPolicemanClerk::GoToSpawn);
        point->SetAwaitClerk(false);
    }
}

void AIPolicemanClerk::Deliver() {
    // Kept as a reference because ReleaseOrder empties the field before the item is placed.
    PoliceCarPoint& point = *_currentVisitorPoint;
    ReleaseOrder();
    point.PlaceItem(*this, ItemType());
}

} // namespace sh
