#pragma once

namespace sh {

/// The kinds of reward offers. Sprites bear these names.
enum class RewardType {
    Default,
    SuperAssistants,
    Worker,
    PrisonerCapacity,
    ItemCapacity,
    Vehicle,
    Boogeyman,
    Worker2,
    Worker3,
    Worker4,
};

} // namespace sh
