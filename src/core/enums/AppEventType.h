#pragma once

namespace sh {

/// Who hears a game event.
enum class AppEventType { Analytics, Tutorial, Tasks };

} // namespace sh
