/*
 * Fits the order courier to visitor points by overriding how the point is named, released and
 * supplied.
 */
#pragma once

#include "units/staff/OrderCourier.h"

namespace sh {

class VisitorPoint;

using AIPolicemanRoom4State = OrderCourierState;

/// Brings visitors what they ask for at their desks.
class AIPolicemanRoom4 : public OrderCourier {
public:
    using Pool = PoolOf<AIPolicemanRoom4>;

    void SetVisitorPoint(VisitorPoint& point);
    Ref<VisitorPoint> CurrentVisitorPoint() const { return _currentVisitorPoint; }
    AIPolicemanRoom4State PolicemanRoom4State() const { return _courierState; }

private:
    Ref<Component> OrderPoint() const override;
    void ReleaseOrder() override;
    void Deliver() override;

    // Change it through SetVisitorPoint and ReleaseOrder, which keep the point's clerk flag and
    // subscription in step.
    Ref<VisitorPoint> _currentVisitorPoint;
};

} // namespace sh
