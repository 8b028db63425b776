#pragma once

#include <string>

#include "core/enums/TutorialStepAction.h"

namespace sh {

class Fields;

/// One step. Rows run in list order.
struct TutorialConfig {
    /// The level's id.
    int Region = 0;
    int PartId = 0;
    int StepId = 0;
    TutorialStepAction StepAction = TutorialStepAction::None;
    /// A task target's id or a TutorialTarget's name, as the action needs.
    std::string StepActionParam1;
    std::string AnalyticsStep;
    /// The tip.
    std::string StepActionParam2;

    void Describe(Fields& fields);
};

} // namespace sh
