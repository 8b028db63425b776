#pragma once

#include "core/enums/AdPlacement.h"
#include "core/enums/GameParamType.h"

namespace sh {

class Fields;

/// The pacing of interstitials, in seconds of play.
struct InterRepeatConfig {
    float FirstInterDelay = 90;
    /// Closing a window shows one when more than this has passed.
    float InteractTimeout = 50;
    float AFKTimeout = 80;

    void Describe(Fields& fields);
};

struct BoostConfig {
    int Id = 0;
    AdPlacement Placement = AdPlacement::None;
    GameParamType ParamType = GameParamType::None;
    /// The multiplier.
    float K = 0;
    /// At 0 or less it runs until stopped.
    int Duration = 0;
    float FirstDelay = 120;
    float RepeatInterval = 30;

    void Describe(Fields& fields);
};

} // namespace sh
