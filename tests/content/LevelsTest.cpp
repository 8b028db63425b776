/*
 * Starts the game on level after level from a save written for each, then compares the level's
 * points, pads, seats and tasks with the balance and with the lookups the code makes. StartOn has
 * to come before the checks, because they read the current level and the services of the running
 * game. The second test takes the level that a plain start gives and looks there for the
 * tutorial's markers and a few particular points.
 */
#include <set>

#include "core/balance/BalanceConfig.h"
#include "core/config/Prefabs.h"
#include "core/level/LevelSystem.h"
#include "core/save/SaveSystem.h"
#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "progression/tasks/TaskTargetPoint.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "support/GameTest.h"
#include "world/areas/AdsBuyPointInteractive.h"
#include "world/areas/NewAreaPoint.h"
#include "world/cells/BasePrisonCell.h"
#include "world/court/JudgePoint.h"
#include "world/dogs/DogTrainingPoint.h"
#include "world/items/BaseGeneratorView.h"
#include "world/player/PlayerView.h"
#include "world/points/BuyablePoint.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/staff/PoliceSpawnPoint.h"

namespace sh {

namespace {

using Type = GameParamType;

/// Starts the game on each level, and holds the level against what the code and the balance look up in it.
class LevelsTest : public GameTest {
protected:
    // Builds a save with a single snapshot and starts from it. The level id, the Level parameter
    // and LastLevelId all follow the one argument, so that the parts of the save agree. The store
    // must be filled before Start(), or the game would begin without this save.
    void StartOn(int level) {
        const GameData data{.LevelId = level, .Params = {{Type::Level, static_cast<float>(level)}}};
        const Snapshot snapshot{data, PointsData(), FlagData{{GameFlag::TutorialSaveStep1}}};
        Store().Set(SaveSystem::KEY, SnapshotSaveData{.LastLevelId = level, .Snapshots = {snapshot}}.ToText());
        Start();
    }

    LevelView& Level() { return *Get<LevelSystem>().CurrentLevel(); }
    PointsFactory& Points() { return Get<PointsFactory>(); }

    // Searches from the level's root and includes inactive nodes, so points that are still locked
    // or unbought are found too.
    template <class T>
    std::vector<Ref<T>> All() {
        return Level().GetNode().GetComponentsInChildren<T>(Inactive::Include);
    }

    void CheckIdentities() {
        std::set<int> ids;
        for (const Ref<BasePointView>& point : All<BasePointView>()) {
            SCOPED_TRACE(point->GetNode().Path());
            EXPECT_TRUE(Contains(Points().GetPoints(), point)) << "it never registered";
            // insert() reports false in second when the id is already in the set, so the second
            // holder of an id is the one whose path is printed.
            EXPECT_TRUE(ids.insert(point->ID()).second) << "id " << point->ID() << " is taken";
            // A point that opens at a rank which the tasks up to this level cannot pay for would
            // stay shut there.
            EXPECT_LE(point->OpenPlayerLevel(), AffordableRank());
            // Points open from rank 1 need no locked look; one that opens at 2 or later must have
            // its object for it.
            EXPECT_TRUE(point->OpenPlayerLevel() <= 1 || point->LockedObject());
            const Ref<BuyablePoint> buyable = point.As<BuyablePoint>();
            // Only a buyable point that has a pad and is not yet bought must still cost something.
            // If the cast gives null, the first condition passes and the others are not evaluated.
            EXPECT_TRUE(!buyable || !buyable->BuyPad() || point->IsBought() || point->PriceLeft() > 0) << "no price";
        }
    }

    /// Tasks are the only source of experience.
    int AffordableRank() {
        // Tasks of earlier regions count along with those of this level, since their experience
        // has been earned on the way here.
        int exp = 0;
        for (const TaskConfig& task : Balance().Tasks)
            exp += task.Region <= Level().Id() ? task.Exp : 0;
        int rank = 1;
        // Pays for one rank after another until the experience runs out. With 250 in hand, four
        // ranks and needs of 100, 120 and 200, the steps leave 150, then 30, then a negative rest,
        // so the answer is 3. The need of the last rank is not charged, as there is no rank to go
        // on to.
        while (rank < Count(Balance().Ranks) && (exp -= Balance().Ranks[rank - 1].NeedExp) >= 0)
            ++rank;
        return rank;
    }

    void CheckFixedPlaces() {
        EXPECT_TRUE(Level().LeavePrisonerPoint() && Level().LeaveVisitorPoint());
        EXPECT_TRUE(Level().LeaveJustifiedPoint() && Level().LeaveConvictedPoint());
        EXPECT_TRUE(Level().GetAggressiveView() && Level().GetDogSpawnPoint() && Level().SpawnPoint());
        // Place 1 is the one whose upgrade tables AssetsTest expects in the balance.
        EXPECT_TRUE(Points().GetPointByPlaceId(PointType::BusPoint, 1));
        for (const PointType type :
             {PointType::Exit, PointType::Trash, PointType::JudgePoint, PointType::PoliceCarPoint,
              PointType::VisitorPoint, PointType::CellType1, PointType::CellType2, PointType::SpawnRewardAnimal})
            EXPECT_TRUE(Points().GetFirstPointByType(type)) << NameOf(type);
        // One generator on the level is enough for each of these items; Res6 and Res7 are not
        // asked for.
        for (const Type item : {Type::Res1, Type::Res2, Type::Res3, Type::Res4, Type::Res5, Type::Res8, Type::Res9})
            EXPECT_TRUE(AnyOf(All<BaseGeneratorView>(), [&](const auto& source) {
                return source->SpawnItemType() == item;
            })) << NameOf(item);
    }

    void CheckRegisters() {
        // These five registers are wanted on each level, and the cells and dog pens add the ones
        // they refer to. Being a set, it checks a register shared by several cells once.
        std::set<int> places{0, 1, 2, 4, 6};
        for (const Ref<BasePrisonCell>& cell : All<BasePrisonCell>())
            places.insert(cell->CashierPointId());
        for (const Ref<DogTrainingPoint>& pen : All<DogTrainingPoint>())
            places.insert(pen->CashierPointId());
        for (const int place : places) {
            const Ref<CashRegisterPoint> found = Points().GetCashierPointById(place);
            // A register without places to stand in front of it fails just like a missing one; the
            // null test comes first, so a missing one is not dereferenced.
            EXPECT_TRUE(found && !found->PrisonerStayPoints().empty()) << "register " << place;
        }
    }

    void CheckPosts() {
        const auto posts = [&](UnitType role) {
            return CountIf(All<PoliceSpawnPoint>(), [&](const auto& post) { return post->PoliceType() == role; });
        };
        // Takes the last row as the largest headcount that can be bought. The table must exist and
        // have a row, which AssetsTest demands for each of the counts used below.
        const auto mostHired = [&](Type count) {
            const auto* table =
                FindIf(Balance().UpgradePoliceParamConfig, [&](const auto& row) { return row.Type == count; });
            return table->ParamValueConfigs.back().Value;
        };
        // One more wherever an offer brings a worker.
        EXPECT_GT(posts(UnitType::AIPolicemanSecurity), mostHired(Type::SecurityCount));
        EXPECT_GT(posts(UnitType::AIPolicemanClerk), mostHired(Type::ClerkCount));
        EXPECT_GT(posts(UnitType::AIPolicemanAssistant), mostHired(Type::AssistantCount));
        EXPECT_GT(posts(UnitType::AIDogSecurity), mostHired(Type::DogSecurityCount));
        // No spare post is needed here: where the table goes up to 4, 4 posts will do, while the
        // roles above would need 5.
        EXPECT_GE(posts(UnitType::AIPolicemanRoom4), mostHired(Type::PoliceRoom4Count));
        EXPECT_GE(posts(UnitType::AIPolicemanWarden), 1);
        EXPECT_EQ(posts(UnitType::AIDogWalker), 2);
    }

    /// A player who could touch pads of two points at once would be served by both: handed a supply that the bin next
    /// to it takes, shown two windows, asked to watch an ad for the area he is paying for. An area's ad pad counts as a
    /// point of its own. Triggers that nothing listens to on entry, a drop-off's outline or a pen's lock (which only
    /// sees him leave), do nothing to him.
    void CheckPadsApart() {
        // Owner is only compared, never called, so that pads of the same point may lie close
        // together. Both pointers are borrowed from the level and are good while it stays loaded.
        struct Pad {
            const Collider* Trigger;
            const Object* Owner;
        };
        std::vector<Pad> pads;
        for (const Ref<InteractiveView>& pad : All<InteractiveView>())
            if (pad->TriggerEnterAction.HasHandlers())
                pads.push_back(
                    {pad->GetNode().GetComponent<Collider>(), pad->GetNode().GetComponentInParent<BasePointView>()});
        // Naming the ad pad as its own owner makes it differ from the area it belongs to, so the
        // distance between the two is measured as well.
        for (const Ref<AdsBuyPointInteractive>& pad : All<AdsBuyPointInteractive>())
            pads.push_back({pad->GetNode().GetComponent<Collider>(), pad.Get()});

        // The player's capsule spans twice its radius, so it can touch two pads whose gap is no
        // wider than that. A radius of 0.5 calls for gaps above 1.
        const float reach = 2 * Get<PlayerView>().GetNode().GetComponent<CapsuleCollider>()->Radius();
        // Distance between the bounding rectangles, 0 where they overlap. On each axis the larger
        // difference is the free space, and a negative one is raised to 0. Spans of 0 to 2 and 5
        // to 6 give max(0 - 6, 5 - 2) = 3; if the other axis is 4 apart, the gap across the corner
        // is 5.
        const auto gap = [](const Collider& one, const Collider& other) {
            const Rect a = one.GetFootprint().Bounds();
            const Rect b = other.GetFootprint().Bounds();
            const Vec2 apart = glm::max(glm::max(a.Min - b.Max, b.Min - a.Max), Vec2(0));
            return glm::length(apart);
        };
        // The inner loop starts one past the outer, so each pair is measured once and no pad is
        // compared with itself.
        for (auto one = pads.begin(); one != pads.end(); ++one)
            for (auto other = one + 1; other != pads.end(); ++other)
                if (one->Owner != other->Owner) {
                    EXPECT_GT(gap(*one->Trigger, *other->Trigger), reach)
                        << one->Trigger->GetNode().Path() << " and " << other->Trigger->GetNode().Path();
                }
    }

    /// The judge lets go of a hearing when its accused leaves the entry pad, so he must not leave it on his way to the
    /// dock.
    void CheckDocks() {
        for (const Ref<JudgePoint>& judge : All<JudgePoint>())
            for (const Ref<ConvictedSeatView>& seat : judge->Seats()) {
                const Footprint& entry = judge->EntryPad()->GetNode().GetComponent<Collider>()->GetFootprint();
                // The distance is negative inside the footprint, so a seat exactly on the edge of
                // the entry pad does not pass.
                EXPECT_LT(entry.DistanceTo(Flat(seat->Pos()->Position())), 0) << judge->GetNode().Path();
            }
    }

    void CheckTasks() {
        for (const TaskConfig& task : Balance().Tasks) {
            if (task.Region != Level().Id())
                continue;
            SCOPED_TRACE(fmt::format("task {}", task.ID));
            const Ref<TaskTargetPoint> target = FindTaskTarget(Level(), task.TargetPointId);
            // A target id of 0 or less means that the task points at nothing; any other needs both
            // its target and a camera point on it.
            EXPECT_TRUE(task.TargetPointId <= 0 || (target && target->CameraPoint));
            // atoi() gives 0 for text that does not start with a number, and a place of 0 or less
            // leaves the choice of place open.
            const int place = std::atoi(task.Var1.c_str());
            const auto counts = [&](const Ref<BasePointView>& point) {
                return point->Type() == task.PointType && point->PointId > 0 &&
                       (place <= 0 || point->PlaceId() == place);
            };
            // A task to buy 3 points at place 2 needs at least 3 matching points there, or it
            // could not be completed. Other kinds of task pass without a count.
            EXPECT_TRUE(task.TaskType != GameEvents::BuyPoint ||
                        CountIf(Points().GetPoints(), counts) >= task.ActionCount);
        }
    }
};

TEST_F(LevelsTest, EachLevelHasWhatTheCodeLooksUp) {
    Launch();
    for (int id = 1, last = Balance().MaxLevels; id <= last; ++id) {
        SCOPED_TRACE(fmt::format("level {}", id));
        StartOn(id);
        // An ASSERT, because the checks below dereference the current level. A level that does not
        // load ends the test, and those after it are not tried.
        ASSERT_TRUE(Get<LevelSystem>().IsLevelLoaded());
        CheckIdentities();
        CheckFixedPlaces();
        CheckRegisters();
        CheckPosts();
        CheckPadsApart();
        CheckDocks();
        CheckTasks();
    }
}

TEST_F(LevelsTest, TheFirstLevelHasWhatTheTutorialAndTheHelicopterNeed) {
    using Target = TutorialTarget;
    Start();
    for (const Target target : {Target::MoveToSingleCell,
                                Target::UpgradePlayerPoint,
                                Target::UpgradePrisonPoint,
                                Target::Room2UpgradePoint,
                                Target::Room4UpgradePoint,
                                Target::DogUpgradePoint,
                                Target::CashRegister,
                                Target::CarPolicemanServePoint,
                                Target::CashRegisterRoom3,
                                Target::CashRegisterDogRoom,
                                Target::SecondRoom,
                                Target::GetResources,
                                Target::GiveResources,
                                Target::Generator1,
                                Target::Generator2,
                                Target::Res8,
                                Target::Res9,
                                Target::VipSpawnPoint,
                                Target::Judge,
                                Target::JudgeTable,
                                Target::ConvictedSeat,
                                Target::Entry2,
                                Target::DogEntry,
                                Target::DogSeat,
                                Target::TrainingPoint})
        EXPECT_TRUE(AnyOf(All<CustomTutorialTarget>(), [&](const auto& marker) { return marker->Target() == target; }))
            << NameOf(target);

    const Ref<BasePointView> blueCell = Points().GetPoint(11, PointType::CellType2, 1);
    // The cast is tested first, so RoomId is not read when the point is missing or is no cell.
    EXPECT_TRUE(blueCell.As<BasePrisonCell>() && blueCell->RoomId == 1);
    const auto opensExit = [](const auto& area) { return area->GetAreaPointType() == AreaPointType::ExpandRoom3; };
    EXPECT_TRUE(AnyOf(Points().GetPointsTypeOf<NewAreaPoint>(PointType::NewAreaPoint), opensExit));
}

} // namespace

} // namespace sh
