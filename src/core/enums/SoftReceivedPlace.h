#pragma once

namespace sh {

/// The headings under which soft currency is reported.
enum class SoftReceivedPlace {
    none,
    cashier_1_room_1,
    cashier_2_room_1,
    cashier_room_2,
    cashier_room_3,
    swat_mission,
    auto_income_room_1,
    auto_income_room_2,
    reward_case,
    task,
    cashier_room_4,
    daily_rewards,
    cashier_1_room_dog,
    cashier_2_room_dog,
    soft_total,
    return_to_game_window,
};

} // namespace sh
