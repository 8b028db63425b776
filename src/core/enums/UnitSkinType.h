#pragma once

namespace sh {

/// A unit's look. Sprites bear these names.
enum class UnitSkinType {
    None,
    Prisoner1,
    Prisoner2,
    Visitor,
    PoliceMan,
    PrisonerTutorial,
    Civil,
    Convicted,
    Civil2,
    Prisoner_Bane,
    Prisoner_Joker,
    Texas_VIP,
    PrisonerTexas1,
    PrisonerTexas2,
    SmallDog,
    BigDog,
};

} // namespace sh
