#pragma once

namespace sh {

/// The HUD elements that other code can look up.
enum class GamePlayElement { None, Soft, Hard, SkillsButton, Res1, Res2, Exp };

} // namespace sh
