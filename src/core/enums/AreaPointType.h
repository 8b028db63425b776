#pragma once

namespace sh {

/// The kind of area that a purchase opens.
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
