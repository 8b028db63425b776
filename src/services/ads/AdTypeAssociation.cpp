/*
 * Maps an ad placement to its reward type, by a fixed switch first and by equal names after that.
 */
#include "services/ads/AdTypeAssociation.h"

#include "engine/base/Names.h"

namespace sh {

AdRewardType AdTypeAssociation::PlacementToRewardType(AdPlacement placement) {
    switch (placement) {
    case AdPlacement::BoostSpeedUp:
        return AdRewardType::boost_speed;
    case AdPlacement::BoostIncome:
        return AdRewardType::boost_income;
    case AdPlacement::BoostPrisoner:
        return AdRewardType::boost_prisoners;
    case AdPlacement::BoostWardenPoliceman:
        return AdRewardType::boost_warden_policeman;
    case AdPlacement::UpgradeWindow:
        return AdRewardType::upgrade_window;
    case AdPlacement::RewardedCase:
        return AdRewardType::rewarded_case;
    case AdPlacement::VIPPrisoner:
        return AdRewardType::vip_prisoner;
    case AdPlacement::RewardPoint:
        return AdRewardType::reward_point;
    default:
        // A placement without a case is looked up by its own enum name, so renaming one on either
        // side can turn its result into other without a build error.
        return ParseEnum<AdRewardType>(NameOf(placement)).value_or(AdRewardType::other);
    }
}

} // namespace sh
