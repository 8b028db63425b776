/*
 * Names the fields that make up the row of one tutorial step.
 */
#include "core/balance/TutorialConfig.h"

#include "engine/assets/Fields.h"

namespace sh {

void TutorialConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Region, PartId, StepId, StepAction, StepActionParam1, AnalyticsStep, StepActionParam2);
}

} // namespace sh
