/*
 * Names the members by which the pacing of interstitials and the boosts are read from assets.
 */
#include "core/balance/AdConfigs.h"

#include "engine/assets/Fields.h"

namespace sh {

void InterRepeatConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, FirstInterDelay, InteractTimeout, AFKTimeout);
}

void BoostConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Id, Placement, ParamType, K, Duration, FirstDelay, RepeatInterval);
}

} // namespace sh
