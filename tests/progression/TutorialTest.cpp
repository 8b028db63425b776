/*
 * Checks that the tutorial can be resumed, interrupted, stepped through and finished. The short
 * tests store flags, start the game and push the tutorial on with OnStepFinished, without playing.
 * The long ones let a bot play in sessions that share one platform, so that ending a session and
 * opening another on the same platform acts as killing the game and starting it again. Progress is
 * read from the flags together with the current step, since the step alone does not tell whether
 * the tutorial is still running.
 */
#include <set>

#include "core/balance/BalanceConfig.h"
#include "core/level/LevelSystem.h"
#include "core/save/SaveSystem.h"
#include "core/state/GameFlags.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Session.h"
#include "playtest/bot/Bot.h"
#include "progression/tutorial/TutorialArrow.h"
#include "progression/tutorial/TutorialResume.h"
#include "progression/tutorial/TutorialSystem.h"
#include "support/GameTest.h"
#include "ui/flow/TutorialWindow.h"
#include "ui/hud/GameWindow.h"
#include "ui/levelup/LevelUpRewardWindow.h"
#include "ui/tasks/TaskListWindow.h"
#include "ui/upgrades/UpgradePointWindow.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/cells/BasePrisonCell.h"

namespace sh {

namespace {

using enum GameFlag;
using StepAction = TutorialStepAction;

// Each case gives the flags of a save and the part and step to resume at. Without flags that is
// the very first step. The flags of a finished part no longer count: steps 19 and 20 lead to {3,
// 9}, but with Room3TutorialFinished added they lead to {4, 1}, the start of the next part.
TEST(TutorialResumeTest, TheFurthestStepOfAnUnfinishedPartWins) {
    struct Case {
        std::vector<GameFlag> Flags;
        std::pair<int, int> PartAndStep;
    };
    const Case cases[] = {
        {{}, {1, 1}},
        {{TutorialSaveStep5, TutorialSaveStep9, TutorialSaveStep16}, {1, 33}},
        {{TutorialSaveStep2, TutorialSaveStep15}, {1, 9}},
        {{TutorialSaveStep19, TutorialSaveStep20}, {3, 9}},
        {{TutorialSaveStep19, TutorialSaveStep20, Room3TutorialFinished}, {4, 1}},
        {{TutorialSaveStep18, Room3Tutorial, TutorialSaveStep19, DogRoomTutorialFinished}, {3, 1}},
        {{TutorialSaveStep14, TutorialSaveStep18}, {1, 43}}, // skipped, and no court yet
    };
    for (const Case& c : cases) {
        // New flags for each case, so that none are left over from the case before.
        GameFlags flags;
        for (const GameFlag flag : c.Flags)
            flags.Set(flag);
        const ResumePoint point = FindResumePoint(flags);
        EXPECT_EQ(std::pair(point.Part, point.Step), c.PartAndStep);
    }
}

class TutorialTest : public GameTest {
protected:
    TutorialSystem& Tutorial() { return Get<TutorialSystem>(); }
    bool Has(GameFlag flag) { return Get<GameFlags>().Has(flag); }
};

// With no rows there is no step that could end the part, so loading it has to end it at once and
// set its flag. Otherwise the part would count as unfinished for good.
TEST_F(TutorialTest, APartWithoutRowsEndsAsItsLastStepWould) {
    EditBalance([](BalanceConfig& balance) { balance.Tutorial.clear(); });
    StoreFlags({TutorialFinished});
    Start();
    Tutorial().LoadTutorialSaves(TutorialSystem::DOG_PART, 1);
    EXPECT_FALSE(Tutorial().IsPlaying());
    EXPECT_TRUE(Has(DogRoomTutorialFinished));
    EXPECT_TRUE(Has(TutorialFinished));
}

// The main part waits at BuyNextRoom when the court's part is loaded over it. Once the court's
// part is over, the main part must stand at the same step again, and ending the inner part must
// not mark the whole tutorial as finished.
TEST_F(TutorialTest, APartThatWasInterruptedIsTakenUpAgain) {
    StoreFlags({TutorialSaveStep9});
    Start();
    ASSERT_EQ(Tutorial().CurrentAction(), StepAction::BuyNextRoom);

    Tutorial().LoadTutorialSaves(TutorialSystem::COURT_PART, 1);
    EXPECT_EQ(Tutorial().CurrentAction(), StepAction::ShowConvicted);
    // The limit of 12 keeps the loop from running forever if the part never sets its flag; the
    // checks below would then fail.
    for (int step = 0; step < 12 && !Has(Room3TutorialFinished); ++step)
        Tutorial().OnStepFinished();
    EXPECT_EQ(Tutorial().CurrentAction(), StepAction::BuyNextRoom);
    EXPECT_TRUE(Tutorial().IsPlaying());
    EXPECT_FALSE(Has(TutorialFinished));
}

// A level change stops the running part without finishing it, so its flag stays unset.
TEST_F(TutorialTest, TheNextLevelDoesNotTakeUpAPartAgain) {
    StoreFlags({TutorialSaveStep14, Room3Tutorial, TutorialSaveStep18});
    Start();
    ASSERT_TRUE(Tutorial().IsPlaying());
    Get<LevelSystem>().LoadNextLevel();
    Run(1);
    EXPECT_FALSE(Tutorial().IsPlaying());
    EXPECT_FALSE(Has(Room3TutorialFinished));
    // The last action stays readable after the tutorial has stopped. Ask IsPlaying first before
    // taking CurrentAction for a step in progress.
    EXPECT_EQ(Tutorial().CurrentAction(), StepAction::ShowConvicted);
}

/// A level without its markers, and a scene without the windows that the steps use: each step does what it can.
TEST_F(TutorialTest, EveryStepGetsByWithoutItsWindowsAndMarkers) {
    UseLevel("test_levels/bare");
    Start();
    // Ends whatever Start began, so that the windows are not taken from under a running step and
    // each part below starts from its first one.
    Get<TutorialSystem>().FinishTutorial();
    Find<UpgradePoliceWindow>().GetNode().Destroy();
    Find<UpgradePointWindow>().GetNode().Destroy();
    Find<TutorialWindow>().GetNode().Destroy();
    Find<GameWindow>().GetNode().Destroy();
    Find<TaskListWindow>().GetNode().Destroy();
    Find<LevelUpRewardWindow>().GetNode().Destroy();
    Step();
    for (const int part : {TutorialSystem::MAIN_PART, TutorialSystem::COURT_PART, TutorialSystem::DOG_PART}) {
        Tutorial().LoadTutorialSaves(part, 1);
        // 60 finishes are the limit for a part. The second of play after each lets what a step has
        // started run on without its windows and markers.
        for (int step = 0; step < 60 && Tutorial().IsPlaying(); ++step) {
            Tutorial().OnStepFinished();
            Run(1);
        }
        EXPECT_FALSE(Tutorial().IsPlaying()) << "part " << part << " at " << NameOf(Tutorial().CurrentAction());
    }
    // The bundles, the save and the spawns are called by hand, so that they meet the bare scene
    // whichever steps the loop went through.
    for (const GameFlag flag : {TutorialSaveStep8, TutorialSaveStep15, TutorialSaveStep16, TutorialSaveStep17})
        Tutorial().ApplyBundle(flag);
    Tutorial().LoadSave8();
    Tutorial().SpawnTutorialAngryPrisoner();
    Tutorial().SpawnTutorialRewardCase();
    Run(1);
    // The level search reports the bare level's missing bus spawner, as it reports any missing point.
    const std::vector<std::string> errors = _errors.Take();
    // An ASSERT, since front() of an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), testing::HasSubstr("BusSpawner"));
}

TEST_F(TutorialTest, TheFingerTakesItsElementsPlaceButNeverItsScale) {
    UseLevel("test_levels/bare");
    Set("SkipTutorial=true");
    Start();
    TutorialArrow& finger = Find<TutorialArrow>();
    // Kept before the first Show, because the end of the test compares the finger's parent with
    // it.
    const Ref<Node> startParent = finger.GetNode().Parent();
    Node& plain = startParent->CreateChild("Plain");
    plain.SetRotation(Euler(0, 0, 30));
    Node& anchored = startParent->CreateChild("Anchored");
    CustomTutorialArrowAnchor& anchor = anchored.AddComponent<CustomTutorialArrowAnchor>();
    anchor.Anchor = {10, 20};
    anchor.Scale = Vec3(2);
    const auto isTurnedAs = [&](Quat rotation) {
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so 0.999 allows about 5
        // degrees; a finger left unturned beside the 30 degrees of Plain would give 0.966 and
        // fail.
        return std::abs(glm::dot(finger.GetNode().Rotation(), rotation)) > 0.999f;
    };

    // An element without an anchor lends its own rotation, and the finger sits at its origin.
    finger.Show(RectTransform::Of(plain));
    EXPECT_EQ(RectTransform::Of(finger.GetNode()).AnchoredPosition(), Vec2(0));
    EXPECT_TRUE(isTurnedAs(plain.Rotation()));
    EXPECT_EQ(finger.GetNode().LocalScale(), Vec3(0.7f));

    // Position and rotation now come from the anchor component. Its scale of 2 is left aside, and
    // the finger keeps its 0.7.
    finger.Show(RectTransform::Of(anchored));
    EXPECT_EQ(RectTransform::Of(finger.GetNode()).AnchoredPosition(), Vec2(10, 20));
    EXPECT_TRUE(isTurnedAs(Euler(anchor.Rotation)));
    EXPECT_EQ(finger.GetNode().LocalScale(), Vec3(0.7f));

    finger.ShowWorldSpace();
    EXPECT_EQ(finger.GetNode().Parent(), startParent);
}

TEST(TutorialPlayTest, KilledBeforeTheVipTurnsAngryItBringsAnAngryPrisonerBack) {
    // Declared first and so destroyed last: it still watches while the session and the platform
    // are taken down.
    ErrorWatch errors;
    HeadlessPlatform platform;
    {
        // The inner scope ends this session before the next one opens on the same platform, which
        // carries the save across.
        Session first(platform);
        ASSERT_TRUE(Bot(first).PlayUntil(600, GoalNamed(first, "WaitingAggressive")));
        first.Get<SaveSystem>().Save();
    }
    Session session(platform);
    ASSERT_TRUE(session.WaitUntil(30, GoalNamed(session, "AppeasePrisoner")));
    const auto angry = session.Get<UnitFactory>().GetAngryPrisoners();
    // Exactly one: none would leave the step without its prisoner, and two would mean that he was
    // brought back twice.
    ASSERT_EQ(angry.size(), 1u);
    // He must really take up a place in his cell, not just stand in it.
    EXPECT_FALSE(angry.front()->CurrentCell()->HaveEmptyPlace());
    EXPECT_TRUE(Bot(session).PlayUntil(120, GoalNamed(session, "TutorialSaveStep8")));
}

// All three parts have set their flags and no step is running. The flags alone are not enough,
// since a part can have set its flag while a step is still going on.
bool AreAllPartsOver(Session& session) {
    const GameFlags& flags = session.Get<GameFlags>();
    return flags.Has(TutorialSaveStep14) && flags.Has(Room3TutorialFinished) && flags.Has(DogRoomTutorialFinished) &&
           !session.Get<TutorialSystem>().IsPlaying();
}

/// Plays on the given store until the tutorial waits at a step that it has not been killed at yet.
/// Answers with that step, or with nothing when all three parts are over.
std::optional<StepAction> PlayToANewStep(HeadlessPlatform& platform, const std::set<StepAction>& known) {
    // Game seconds: an hour of play without reaching a new step counts as being stuck.
    constexpr double LONGEST_STRETCH = 3600;
    constexpr double AUTOSAVE = 3.1;
    // Lives only as long as this function, so returning is what kills the game. Only the
    // platform's store carries progress to the next call.
    Session session(platform, {.FramesPerSecond = 30});
    const TutorialSystem& tutorial = session.Get<TutorialSystem>();
    const auto isOver = [&] { return AreAllPartsOver(session); };
    const auto isNew = [&] { return tutorial.IsPlaying() && !known.contains(tutorial.CurrentAction()); };

    // Stops at the end of the tutorial too, or the last round would wait for a new step that never
    // comes.
    const bool gotOn = Bot(session).PlayUntil(LONGEST_STRETCH, [&] { return isNew() || isOver(); });
    EXPECT_TRUE(gotOn) << "stuck at " << NameOf(tutorial.CurrentAction());
    // Being stuck also answers with nothing, which ends the caller's loop; the expectation above
    // has already reported it.
    if (!gotOn || isOver())
        return std::nullopt;
    // Read before the wait, because the tutorial may move on meanwhile. The wait gives the
    // autosave time to write, as nothing here saves by hand.
    const StepAction step = tutorial.CurrentAction();
    session.Wait(AUTOSAVE);
    return step;
}

TEST(LongPlayTutorialTest, KilledAtEveryStepItCanStillBeFinished) {
    ErrorWatch errors;
    HeadlessPlatform platform;
    std::set<StepAction> killedAt;
    // Each round adds an action that was not in the set, so the loop must end. An action that
    // appears in several rows is killed at once, not once for each row.
    while (const std::optional<StepAction> step = PlayToANewStep(platform, killedAt))
        killedAt.insert(*step);

    // The bot is ahead of some steps, and those never wait.
    EXPECT_GE(killedAt.size(), 40u);
    EXPECT_TRUE(killedAt.contains(StepAction::ShowConvicted));
    EXPECT_TRUE(killedAt.contains(StepAction::ShowFirstDog));
}

/// He goes where he likes, and spends on what he likes best.
TEST(LongPlayTutorialTest, APlayerWhoIgnoresTheArrowsCanStillFinishIt) {
    // In game seconds, all in one session without a restart, so this tests the order of play and
    // not the resuming.
    constexpr double TWO_HOURS = 7200;
    ErrorWatch errors;
    HeadlessPlatform platform;
    Session session(platform, {.FramesPerSecond = 30});
    Bot bot(session);
    bot.IgnoreTheTutorial();
    EXPECT_TRUE(bot.PlayUntil(TWO_HOURS, [&] { return AreAllPartsOver(session); }))
        << "stuck at " << NameOf(session.Get<TutorialSystem>().CurrentAction());
}

} // namespace

} // namespace sh
