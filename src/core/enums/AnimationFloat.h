#pragma once

namespace sh {

/// The animator values that a unit drives.
enum class AnimationFloat { MoveSpeed, Hand, StickHit };

} // namespace sh
