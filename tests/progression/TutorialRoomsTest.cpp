// The tutorial of the garage, the court and the dog school, on level 1.
#include "core/balance/BalanceConfig.h"
#include "core/save/SaveData.h"
#include "core/save/SaveSystem.h"
#include "core/save/Snapshot.h"
#include "core/state/GameFlags.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "progression/tutorial/TutorialArrow.h"
#include "progression/tutorial/TutorialSystem.h"
#include "support/GameTest.h"
#include "ui/hud/GameWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "units/dogs/AIDog.h"
#include "units/dogs/DogFactory.h"
#include "units/staff/AIPolicemanAssistant.h"
#include "world/court/JudgePoint.h"
#include "world/items/BaseGeneratorView.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

using enum GameFlag;
using StepAction = TutorialStepAction;

// Pads of level 1 by id: the prison's bench, cells and register, the garage, the court, and the dog school's room
// and bench; its pen is the pad that starts the dog school's part. The blue cell is the tasks' first purchase.
const std::vector<int> PRISON{1, 2, 6};
constexpr int GARAGE = 20;
constexpr int COURT = 30;
/// The court's first judge, who starts bought: the staff serve him only once a save has marked him bought.
constexpr int FIRST_JUDGE = 31;
const std::vector<int> DOG_SCHOOL{60, 61};
constexpr int DOG_PEN = 62;
constexpr int MEAT = 149;
constexpr int BLUE_CELL = 11;
const Vec3 OUT_OF_THE_WAY{14.6f, 0, -1.5f};

const std::vector<GameFlag> MAIN_PART_DONE{
    TutorialSaveStep1,  TutorialSaveStep2,  TutorialSaveStep3,  TutorialSaveStep4,  TutorialSaveStep5,
    TutorialSaveStep6,  TutorialSaveStep7,  TutorialSaveStep8,  TutorialSaveStep9,  TutorialSaveStep10,
    TutorialSaveStep11, TutorialSaveStep12, TutorialSaveStep13, TutorialSaveStep14, TutorialSaveStep15,
    TutorialSaveStep16, TutorialSaveStep17, FirstTask,          RateGameShowed};

std::vector<GameFlag> Up(const std::vector<GameFlag>& flags, GameFlag last) {
    return {flags.begin(), std::find(flags.begin(), flags.end(), last) + 1};
}

template <class T>
std::vector<T> Joined(std::vector<T> list, std::initializer_list<T> more) {
    list.insert(list.end(), more);
    return list;
}

class TutorialRoomsTest : public GameTest {
protected:
    TutorialSystem& Tutorial() { return Get<TutorialSystem>(); }
    bool Has(GameFlag flag) { return Get<GameFlags>().Has(flag); }

    void StoreStation(std::vector<int> bought, const std::vector<GameFlag>& flags) {
        bought.insert(bought.end(), PRISON.begin(), PRISON.end());
        PointsData points{.Region = 1};
        for (const int id : bought)
            points.Points.push_back({.Region = 1, .Id = id, .Level = 1, .IsBought = true});
        const GameData game{.LevelId = 1, .Params = {{GameParamType::Level, 1}}};
        const Snapshot snapshot{game, points, FlagData{flags}};
        Store().Set(SaveSystem::KEY, SnapshotSaveData{.Snapshots = {snapshot}}.ToText());
    }

    Ref<BasePointView> Point(int id) { return Get<PointsFactory>().GetPoint(id, PointType::None, 1); }
    bool IsShown(TutorialTarget target) { return Tutorial().Marker(target)->GetNode().ActiveSelf(); }
};

/// What a step waits for may have happened before a restart, and is then never told again.
TEST_F(TutorialRoomsTest, AfterARestartAStepWhoseGoalIsReachedGoesOn) {
    struct Case {
        std::vector<int> Bought;
        std::vector<GameFlag> Flags;
        GameParamType Hired;
        StepAction ResumedAt, WaitsAt;
    };
    const std::vector<GameFlag> inCourt = Joined(MAIN_PART_DONE, {Room3Tutorial, TutorialSaveStep18});
    const Case cases[] = {
        {{GARAGE},
         Up(MAIN_PART_DONE, TutorialSaveStep10),
         GameParamType::None,
         StepAction::WaitForBuyRoom,
         StepAction::GoToResourcePickPoint},
        {{GARAGE},
         Up(MAIN_PART_DONE, TutorialSaveStep13),
         GameParamType::CashierRoom2,
         StepAction::GoToRoom2UpgradePoint,
         StepAction::Finish},
        {{GARAGE, COURT},
         Joined(inCourt, {TutorialSaveStep20}),
         GameParamType::CashierRoom3,
         StepAction::GoToRoom4UpgradePoint,
         StepAction::FinishRoom3},
    };
    for (const Case& c : cases) {
        StoreStation(c.Bought, c.Flags);
        Start();
        if (c.Hired != GameParamType::None) {
            Get<AIPoliceSystem>().UpgradeParam(c.Hired);
            Get<SaveSystem>().Save();
            Restart();
        }
        EXPECT_EQ(Tutorial().CurrentAction(), c.WaitsAt) << "resumed at " << NameOf(c.ResumedAt);
    }
}

/// As when a part that a saved purchase started is skipped: only the steps in between show what the first one hid.
TEST_F(TutorialRoomsTest, APartThatEndsRightAfterItsFirstStepShowsWhatThatStepHid) {
    const std::pair<int, std::vector<TutorialTarget>> parts[] = {
        {TutorialSystem::COURT_PART,
         {TutorialTarget::Generator1, TutorialTarget::Generator2, TutorialTarget::Room4UpgradePoint}},
        {TutorialSystem::DOG_PART, {TutorialTarget::Res8, TutorialTarget::Res9, TutorialTarget::DogUpgradePoint}},
    };
    EditBalance([](BalanceConfig& balance) {
        std::erase_if(balance.Tutorial, [](const TutorialConfig& row) {
            return row.PartId != TutorialSystem::MAIN_PART && row.StepId != 1 &&
                   row.StepAction != StepAction::FinishRoom3 && row.StepAction != StepAction::FinishDogRoom;
        });
    });
    StoreStation({GARAGE, COURT}, Joined(MAIN_PART_DONE, {TutorialFinished, Room3Tutorial}));
    Start();
    for (const auto& [part, hidden] : parts) {
        Tutorial().LoadTutorialSaves(part, 1);
        ASSERT_FALSE(IsShown(hidden.front()));
        Tutorial().OnStepFinished();
        for (const TutorialTarget target : hidden)
            EXPECT_TRUE(IsShown(target)) << NameOf(target);
    }
}

/// Handlers and the room's cashier, hired before the part, lead, feed and serve the first dog themselves, while the
/// steps wait for the player.
TEST_F(TutorialRoomsTest, TheDogSchoolsStaffCanDoItsStepsForThePlayer) {
    constexpr float TIME_TO_SERVE = 5;
    EditBalance([&](BalanceConfig& balance) { balance.LivingDelay = 3 * TIME_TO_SERVE; });
    StoreStation(Joined(DOG_SCHOOL, {GARAGE, COURT}),
                 Joined(MAIN_PART_DONE, {TutorialFinished, Room3Tutorial, TutorialSaveStep18, Room3TutorialFinished}));
    Start();
    PlacePlayer(OUT_OF_THE_WAY);
    Get<AIPoliceSystem>().UpgradeParam(GameParamType::DogSecurityCount);
    Get<AIPoliceSystem>().UpgradeParam(GameParamType::DogCashier);
    Point(DOG_PEN)->CompleteBuy(true);
    ASSERT_EQ(Tutorial().CurrentAction(), StepAction::ShowFirstDog);

    ASSERT_TRUE(RunUntil(
        [&] {
            const auto& dogs = Get<DogFactory>().GetAllDogs();
            return !dogs.empty() && dogs.front()->CurrentState() == DogState::Register;
        },
        60))
        << "the staff left the dog at " << NameOf(Tutorial().CurrentAction());
    Run(TIME_TO_SERVE);
    // Only now does the player take something from a store, which tells that he has fetched the treat.
    ASSERT_EQ(Tutorial().CurrentAction(), StepAction::TakeDogResources);
    PlacePlayer(Point(MEAT).As<BaseGeneratorView>()->CollectView().Position());
    EXPECT_TRUE(RunUntil([&] { return Has(DogRoomTutorialFinished); }, 60))
        << "stuck at " << NameOf(Tutorial().CurrentAction());
}

/// The judge tells of an accused as he sits down before him, whoever brought him.
TEST_F(TutorialRoomsTest, MoveToJudgeGoesOnOnceTheAccusedSitsBeforeTheJudge) {
    constexpr int MOVE_TO_JUDGE = 3;
    StoreStation({GARAGE, COURT, FIRST_JUDGE},
                 Joined(MAIN_PART_DONE, {TutorialFinished, Room3Tutorial, Room3TutorialFinished}));
    Start();
    PlacePlayer(OUT_OF_THE_WAY);
    Get<AIPoliceSystem>().UpgradeParam(GameParamType::AssistantCount);
    const auto accused = [this](auto is) {
        return AnyOf(Get<UnitFactory>().GetAllUnit(),
                     [&](const Ref<AIUnit>& unit) { return unit->Skin() == UnitSkinType::Convicted && is(*unit); });
    };
    const auto isLedByAssistant = [](const AIUnit& unit) { return unit.Owner().As<AIPolicemanAssistant>() != nullptr; };
    const auto sitsBeforeJudge = [](const AIUnit& unit) {
        return unit.Owner().As<JudgePoint>() && unit.State() == UnitState::Idle;
    };
    ASSERT_TRUE(RunUntil([&] { return accused(isLedByAssistant); }, 120));

    Tutorial().LoadTutorialSaves(TutorialSystem::COURT_PART, MOVE_TO_JUDGE);
    EXPECT_EQ(Tutorial().CurrentAction(), StepAction::MoveToJudge) << "the assistant is still on his way";
    ASSERT_TRUE(RunUntil([&] { return Tutorial().CurrentAction() != StepAction::MoveToJudge; }, 60));
    EXPECT_TRUE(accused(sitsBeforeJudge));

    // Told of before the step began.
    Tutorial().FinishTutorial();
    Tutorial().LoadTutorialSaves(TutorialSystem::COURT_PART, MOVE_TO_JUDGE);
    EXPECT_EQ(Tutorial().CurrentAction(), StepAction::WaitDecision);
}

/// He has them no more, but the store told of them as it handed them over.
TEST_F(TutorialRoomsTest, HandcuffsPickedUpBeforeTheirStepLetItGoOn) {
    constexpr int PICK_UP = 37;
    StoreStation({GARAGE}, Joined(MAIN_PART_DONE, {TutorialFinished}));
    Start();
    const BaseGeneratorView& handcuffs =
        *Tutorial().Marker(TutorialTarget::GetResources)->GetNode().GetComponentInParent<BaseGeneratorView>();
    PlacePlayer(handcuffs.CollectView().Position());
    ASSERT_TRUE(
        RunUntil([&] { return Get<CollectableItemsFactory>().GetItemCountFromPlayer(GameParamType::Res1) >= 3; }, 60));
    Get<CollectableItemsFactory>().DeleteItemsFromStorage(Get<PlayerView>());
    PlacePlayer(OUT_OF_THE_WAY);

    Tutorial().LoadTutorialSaves(TutorialSystem::MAIN_PART, PICK_UP);
    EXPECT_EQ(Tutorial().CurrentAction(), StepAction::GoToPoliceCarPoint);
}

TEST_F(TutorialRoomsTest, TheBlueCellBoughtWhileTheFingerIsOnTheTasksButtonGivesTheButtonBack) {
    StoreStation({}, Up(MAIN_PART_DONE, TutorialSaveStep9));
    Start();
    RectTransform& tasksButton = Find<GameWindow>().TaskButtonRect();
    const Ref<Node> home = tasksButton.GetNode().Parent();
    Tutorial().OnStepFinished();
    ASSERT_EQ(Tutorial().CurrentAction(), StepAction::TapQuestButton);
    ASSERT_NE(tasksButton.GetNode().Parent(), home);

    Point(BLUE_CELL)->CompleteBuy(true);
    Tutorial().OnStepFinished(); // the tap on the tasks button
    EXPECT_EQ(Tutorial().CurrentAction(), StepAction::WaitForBuyRoom);
    EXPECT_EQ(tasksButton.GetNode().Parent(), home);
    EXPECT_FALSE(Find<TutorialArrow>().GetNode().ActiveSelf());
}

} // namespace

} // namespace sh
