/*
 * Tells NewAreaPoint which extra effect, if any, its purchase has.
 */
#pragma once

namespace sh {

enum class AreaPointType {
    None,
    ExpandRoom,
    Room2,
    JudicialRoom,
    Room4,
    DogsRoom,
    ExpandRoom2,
    ExpandRoom3,
    ExpandRoom4,
    ExpandDogsRoom,
};

} // namespace sh
