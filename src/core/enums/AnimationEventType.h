#pragma once

namespace sh {

/// The events that a clip may carry.
enum class AnimationEventType { None, ConveyorCycleStart, ConveyorCycleComplete, SpawnPrisoner, Take, Put, DogJump };

} // namespace sh
