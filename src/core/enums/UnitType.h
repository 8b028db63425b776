#pragma once

namespace sh {

/// The player, the clients and the staff roles.
enum class UnitType {
    Player,
    Prisoner,
    AIUnit,
    Waiter,
    Visitor,
    AIPolicemanSecurity,
    AIPolicemanClerk,
    AIPolicemanAssistant,
    AICashier,
    AICarPoliceman,
    VIPPrisoner,
    AIPolicemanWarden,
    AIPolicemanRoom4,
    AIDog,
    AIDogWalker,
    AIDogSecurity,
};

} // namespace sh
