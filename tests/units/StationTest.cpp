/*
 * Builds a saved station, starts the game from it and gives tests the means to staff it, bring
 * prisoners and count payments. Open is the centre: the save and the balance changes must be in
 * place before Launch, and the payment listeners are added after loading, when the registers can
 * be looked up. Tests may call the other helpers only after that, since they ask the running game
 * for its services.
 */
#include "units/StationTest.h"

#include <numeric>

#include "core/level/LevelSystem.h"
#include "core/save/SaveData.h"
#include "core/save/SaveSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "units/buses/BusSpawner.h"
#include "units/buses/BusSystem.h"
#include "world/cells/BasePrisonCell.h"
#include "world/player/PlayerView.h"
#include "world/registers/AIUnitStayPoint.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

namespace {

constexpr int PEN_CAPACITY = 6;

FlagData AfterTheTutorials() {
    FlagData data{{GameFlag::TutorialFinished, GameFlag::Room3TutorialFinished, GameFlag::DogRoomTutorialFinished,
                   GameFlag::FirstSwatMission, GameFlag::RateGameShowed, GameFlag::RateGameCompleted}};
    // Tutorial steps are found by the start of their name, so a new flag named that way is set
    // without a change here.
    for (const GameFlag flag : EnumValues<GameFlag>())
        if (NameOf(flag).starts_with("TutorialSaveStep"))
            data.Flags.push_back(flag);
    return data;
}

} // namespace

std::vector<int> StationTest::Everything() {
    // Ids run from 1 to 72 without a gap.
    std::vector<int> ids(72);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

void StationTest::StoreStation(const std::vector<int>& boughtIds, int level) {
    PointsData points{.Region = level};
    // Each listed pad is stored as bought at level 1. Pads left out have no record at all.
    for (const int id : boughtIds)
        points.Points.push_back({.Region = level, .Id = id, .Level = 1, .IsBought = true});
    const GameData game{.LevelId = level, .Params = {{GameParamType::Level, static_cast<float>(level)}}};
    const Snapshot snapshot{game, points, AfterTheTutorials()};
    Store().Set(SaveSystem::KEY, SnapshotSaveData{.LastLevelId = level, .Snapshots = {snapshot}}.ToText());
}

void StationTest::Open(const std::vector<int>& boughtIds, int level) {
    StoreStation(boughtIds, level);
    EditBalance([](BalanceConfig& balance) {
        balance.DogSpawnCount1 = balance.DogSpawnCount2 = PEN_CAPACITY; // restored pens do not raise them
        balance.InterstitialRepeatConfig.FirstInterDelay = 1e6f;
    });
    Launch();
    // The first bus comes while the game is still loading, and he would pick its passenger up.
    Get<LevelSystem>().OnAllInited.Add(&_listener, [this] { Get<PlayerView>().GetNode().SetPosition(OUT_OF_THE_WAY); });
    FinishLoading();
    CountPayments();
}

void StationTest::OpenQuietPrison(const std::vector<int>& moreIds) {
    EditBalance([](BalanceConfig& balance) {
        // Without seats the buses bring nobody. This is set before Open, as Launch follows there.
        for (BusConfig& bus : balance.BusConfigs)
            bus.Capacity = 0;
        balance.AggressiveProgress = 1e6f;
    });
    std::vector<int> ids = PRISON;
    ids.insert(ids.end(), moreIds.begin(), moreIds.end());
    Open(ids);
    // The spawner can be found only once the game is open.
    Find<BusSpawner>().StopProgress();
}

void StationTest::CountPayments() {
    _payments.clear();
    // The first place of each queue stands for its register: each time its OnLiving fires, one
    // payment is counted under that place id.
    for (const auto& cashRegister : Get<PointsFactory>().GetPointsTypeOf<CashRegisterPoint>(PointType::CashRegister))
        cashRegister->PrisonerStayPoints().front()->OnLiving.Add(
            &_listener, [this, placeId = cashRegister->PlaceId()] { ++_payments[placeId]; });
}

void StationTest::Upgrade(std::initializer_list<GameParamType> types) {
    // A type may be listed twice to raise it twice, as a test does to hire two handlers.
    for (const GameParamType type : types)
        Get<AIPoliceSystem>().UpgradeParam(type);
}

AIUnit& StationTest::BringPrisoner() {
    Get<BusSystem>().SpawnUnits(Point<BasePointView>(1).GetNode(), 1);
    // Relies on the factory adding new units at the end of its list.
    return *Factory().GetAllUnit().back();
}

AIUnit& StationTest::LockUpPrisoner(int cellId, UnitSkinType skin) {
    BasePrisonCell& cell = Point<BasePrisonCell>(cellId);
    AIUnit& unit = *Factory().SpawnCellTutorialPrisoner(cell.GetNode(), cell);
    unit.SetSkin(skin);
    unit.MoveToCell(cell);
    return unit;
}

} // namespace sh
