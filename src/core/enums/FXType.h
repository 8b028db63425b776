#pragma once

namespace sh {

/// The pooled effects.
enum class FXType { None, Confetti, Teleport, Soft };

} // namespace sh
