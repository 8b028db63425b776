#pragma once

#include "engine/scene/Pool.h"
#include "units/base/StationUnit.h"

namespace sh {

class CameraLook;
class CashRegisterPoint;

enum class AICashierState { None, Idle };

/// Only stands at a register: its pad feels his collider, on the cashiers' layer, and serves the queue.
class AICashier : public StationUnit {
public:
    using Pool = PoolOf<AICashier>;

    void Describe(Fields& fields) override;
    using StationUnit::Reset;
    void Reset(const UnitConfig& config);
    std::string_view StateName() const override;

    void SetCashPoint(Ref<CashRegisterPoint> point);
    void SetCashierState(AICashierState state);
    void CameraLook();

private:
    Ref<sh::CameraLook> _cameraLook;
    AICashierState _cashierState = AICashierState::None;
};

} // namespace sh
