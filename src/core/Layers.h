#pragma once

namespace sh {

// The physics layers by which triggers tell actors apart.
inline constexpr int PLAYER_LAYER = 8;
inline constexpr int AI_UNIT_LAYER = 9;
inline constexpr int ITEM_COLLECTOR_LAYER = 11;
inline constexpr int CASHIER_LAYER = 14;

} // namespace sh
