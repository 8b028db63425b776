#pragma once

namespace sh {

/// What a level marker stands for.
enum class TypeTarget {
    None,
    WayPoint,
    CameraPoint,
    Seats,
    CashRegister,
    UpgradePoint,
    NewRoom,
    ExpandArea,
    BlockPlayer,
    Unit,
    Interactive,
    Spawner,
    BusPoint,
};

} // namespace sh
