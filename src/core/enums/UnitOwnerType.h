#pragma once

namespace sh {

/// Who or what is holding a unit.
enum class UnitOwnerType { None, SeatPoint, CellPoint, Policeman, JudgePoint, DogTrainingPoint };

} // namespace sh
