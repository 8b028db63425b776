#pragma once

namespace sh {

/// The emoji over a unit. Sprites bear these names.
enum class EmotionState { None, Angry, BigSmile, Happy, Sad, SadCry };

} // namespace sh
