#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/widgets/RequireItem.h"
#include "engine/base/Event.h"

namespace sh {

class GameProgress;

/// One order of the SWAT team. Keep it in a Ref: it ends when it is paid or dropped.
class SWATMissionData : public Object {
public:
    enum class MissionState { Wait, Progress, Complete };

    std::string Name;
    std::vector<RequireProgressItem> Resources;
    int RewardAmount = 0;
    Ref<GameProgress> Timer;
    MissionState State = MissionState::Wait;
    /// After each delivery.
    Event<SWATMissionData&> ProgressUpdate;

    bool IsComplete() const { return State == MissionState::Complete; }
};

} // namespace sh
