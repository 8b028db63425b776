/*
 * Fixes a number for each kind of interactive point. Since saves hold these numbers, a new kind
 * needs one that is not taken, and renumbering or reusing an existing one would make older saves
 * load as a different kind.
 */
#pragma once

namespace sh {

/// The kinds of interactive points. Saves hold the numbers.
enum class PointType {
    None = 0,
    BaseGenerator = 1,
    NewArea = 2,
    NextLevel = 3,
    PrisonerPoint = 4,
    PrisonerSpawnPoint = 5,
    PrisonerCell = 6,
    VisitorSpawnPoint = 7,
    VisitorPoint = 8,
    UpgradePolicePoint = 9,
    SpawnPolicePoint = 10,
    CellType1 = 11,
    CellType2 = 12,
    NewAreaPoint = 13,
    Trash = 14,
    RewardPoint = 15,
    ConvictedSpawnPoint = 16,
    ConvictedPoint = 17,
    JudgePoint = 18,
    CustomerSpawnPoint = 19,
    StayPoint = 20,
    CashRegister = 21,
    BuyPoint = 22,
    PoliceCarPoint = 23,
    CashStorage = 24,
    SWAT = 25,
    VIPPrisoner = 26,
    Exit = 27,
    ChangeLevel = 28,
    SpawnDog = 29,
    TrainingSmallDog = 30,
    TrainingBigDog = 31,
    Skins = 32,
    SpawnRewardAnimal = 33,
    BusPoint = 34,
};

} // namespace sh
