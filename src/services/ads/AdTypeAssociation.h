#pragma once

#include "core/enums/AdPlacement.h"
#include "core/enums/AdRewardType.h"

namespace sh {

class AdTypeAssociation {
public:
    /// `other` for a placement that analytics has no name for.
    static AdRewardType PlacementToRewardType(AdPlacement placement);
};

} // namespace sh
