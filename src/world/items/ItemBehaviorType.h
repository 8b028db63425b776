#pragma once

namespace sh {

/// How an item gets to where it is going.
enum class ItemBehaviorType { None, Jump, LocalMove, Move, MoveJump, Scale };

} // namespace sh
