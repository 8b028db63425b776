#pragma once

namespace sh {

/// How an item travels to its new holder.
enum class ItemBehaviorType { None, Jump, LocalMove, Move, MoveJump, Scale };

} // namespace sh
