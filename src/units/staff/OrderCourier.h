#pragma once

#include "units/staff/Courier.h"

namespace sh {

enum class OrderCourierState { None, GoToGenerator, GoToCustomer, Idle, GoToSpawn, TakeItem };

/// Brings one item to the point that ordered it. The dispatch names the point, and then the item.
class OrderCourier : public Courier {
public:
    using Courier::Reset;
    void Reset(const UnitConfig& config) override;
    void TearDown() override;
    std::string_view StateName() const override;

    void GoToItemGeneratorTypeOf(GameParamType type);

protected:
    /// Empty without a job.
    virtual Ref<Component> OrderPoint() const = 0;
    /// Forgets the job, if any, and leaves the order open to others.
    virtual void ReleaseOrder() = 0;
    /// Releases the order, and hands the item in.
    virtual void Deliver() = 0;

    void OnArrived() override;
    Quat SpawnRotation() const override { return FacingCamera(); }
    /// Gives up whatever job he has, so that the order is open to the others again: one who kept it after finding
    /// his generator empty would leave its point waiting for the player.
    void GoToSpawn();

    OrderCourierState _courierState = OrderCourierState::None;

private:
    void GoToVisitor();
};

} // namespace sh
