#pragma once

namespace sh {

/// A part of the level: where a marker is, or what an offer applies to.
enum class PartTarget { None, Room1, Room2, Room3, Room4, PrisonerCapacity, ItemCapacity };

} // namespace sh
