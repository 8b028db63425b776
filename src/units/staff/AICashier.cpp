/*
 * Puts a cashier at his register's staff point and keeps him idle there. Reset configures him,
 * SetCashPoint takes over the point's position and rotation, and CameraLook launches a camera look
 * if one is assigned.
 */
#include "units/staff/AICashier.h"

#include "core/camera/CameraLook.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

SH_COMPONENT(AICashier);

void AICashier::Describe(Fields& fields) {
    StationUnit::Describe(fields);
    SH_FIELDS(fields, _cameraLook);
}

void AICashier::Reset(const UnitConfig& config) {
    Configure(config);
    SetLayerWeight(ARMS_LAYER, 0);
    SetCashierState(AICashierState::Idle);
}

std::string_view AICashier::StateName() const {
    return NameOf(_cashierState);
}

void AICashier::SetCashPoint(Ref<CashRegisterPoint> point) {
    if (!point) {
        Log::Error("CashRegisterPoint is NULL");
        return;
    }
    SetPosition(point->AIPoint()->Position());
    SetRotation(point->AIPoint()->Rotation());
}

void AICashier::SetCashierState(AICashierState state) {
    // Setting the state he already has does nothing, so SetState runs on the change from None to
    // Idle and not again.
    if (std::exchange(_cashierState, state) == state)
        return;
    if (state == AICashierState::Idle)
        SetState(UnitState::Idle);
}

void AICashier::CameraLook() {
    if (_cameraLook)
        _cameraLook->Launch();
}

} // namespace sh
