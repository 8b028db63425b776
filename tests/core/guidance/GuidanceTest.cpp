/*
 * Plays the camera's looks, the guiding arrows and the level's target markers in a small level,
 * and checks at chosen moments where they stand. SetUp lays out that level and the camera timing,
 * starts the game, and then notes the camera's resting place and field of view, against which
 * later checks compare. The camera and arrow tests call a system, let game time run and read the
 * outcome. Many of their waits end just before or just after an expected change, so they hold only
 * with the timings set here.
 */
#include "core/balance/BalanceConfig.h"
#include "core/camera/GameCamera.h"
#include "core/guidance/TargetArrow.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/search/ObjectLevelSearchSystem.h"
#include "core/state/GameFlags.h"
#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/render/CameraRig.h"
#include "engine/ui/Joystick.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "support/GameTest.h"
#include "world/player/PlayerView.h"

namespace sh {
namespace {

using testing::ElementsAre;

MATCHER_P(IsAt, place, "") {
    // Serves for places and for unit directions alike; between two unit directions 0.02 is an
    // angle of a little over one degree.
    return glm::distance(arg, place) < 0.02f;
}

class GuidanceTest : public GameTest {
protected:
    static constexpr float ZOOM = 40;

    void SetUp() override {
        Set("SkipTutorial=true");
        // First and Second share one id, part and type on purpose, so a search has to choose
        // between them. First is inactive and has no CustomTutorialTarget. Far stands at height
        // 50, which shows whether a camera move takes over its target's height.
        PutAsset("test_levels/marked", R"({"template": "test_levels/bare", "children": [
            {"name": "First", "position": [3, 0, 0], "active": false,
             "SearchedTarget": {"targetConfig": {"PartTarget": "Room2", "TypeTarget": "NewRoom", "TargetID": 7}}},
            {"name": "Second", "position": [0, 0, 4], "CustomTutorialTarget": {"offset": [0, 2, 0]},
             "SearchedTarget": {"targetConfig": {"PartTarget": "Room2", "TypeTarget": "NewRoom", "TargetID": 7}}},
            {"name": "Far", "position": [10, 50, 4], "rotation": [20, 90, 0]}]})");
        UseLevel("test_levels/marked");
        EditBalance([](BalanceConfig& balance) {
            // Moves are linear and take one second, so the moments in the tests can be added up by
            // hand.
            balance.TutorialCameraMoveConfig = balance.CameraMoveConfig = {Ease::Linear, 1, ZOOM};
            balance.TimeBeetwinMovement = 5;
        });
        Start();
        // Read only after Start, when the camera rig exists and stands at its place for play.
        _home = Rig().Position();
        _playFieldOfView = FieldOfView();
    }

    GameCamera& View() { return Get<GameCamera>(); }
    Node& Rig() { return View().VirtualCamera()->GetNode(); }
    float FieldOfView() { return View().VirtualCamera()->FieldOfView(); }
    bool HasControl() { return Find<Joystick>().IsRunning(); }
    Node& Named(std::string_view name) { return *Get<LevelSystem>().CurrentLevel()->GetNode().FindDescendant(name); }
    SearchedTarget& Marker(std::string_view name) { return *Named(name).GetComponent<SearchedTarget>(); }

    Vec3 _home{0};
    float _playFieldOfView = 0;
};

TEST_F(GuidanceTest, ATutorialLookTurnsWaitsGoesHoldsAndComesBack) {
    // The whole look ends between 5.9 and 6.1 seconds. At 1.5 it has turned but not left home, and
    // at 4.9 it is held at the target.
    View().TutorialMoveTo(Named("Far"), 2, true, true);
    Run(1.5f);
    EXPECT_THAT(Rig().Forward(), IsAt(Named("Far").Forward()));
    EXPECT_THAT(Rig().Position(), IsAt(_home));
    Run(3.4f);
    // x and z are those of Far, but the height is not: Far stands at 50.
    EXPECT_THAT(Rig().Position(), IsAt(Vec3(10, 2.75f, 4)));
    EXPECT_EQ(FieldOfView(), ZOOM);
    Run(1);
    EXPECT_TRUE(View().IsMoving());
    EXPECT_FALSE(HasControl());
    Run(0.2f);
    EXPECT_FALSE(View().IsMoving());
    EXPECT_TRUE(HasControl());
    EXPECT_THAT(Rig().Position(), IsAt(_home));
}

TEST_F(GuidanceTest, OverlappingLooksStillEndOnThePlayerAtTheUsualZoom) {
    View().MoveCameraToTarget(Named("Far"));
    Run(0.7f);
    // Comes 0.7 seconds into the one-second move towards Far. A second look that took this halfway
    // place and zoom as the ones to go back to would fail both checks below.
    View().MoveCameraToTarget(Named("Second"));
    Run(5);
    EXPECT_THAT(Rig().Position(), IsAt(_home));
    EXPECT_EQ(FieldOfView(), _playFieldOfView);
}

TEST_F(GuidanceTest, TheIdleTimerRunsOnceAfterALookWhileTheTutorialIsUnfinished) {
    const Ref<GameProgress> idle = Get<GameProgressFactory>().GetProgress(&View(), GameParamType::Timer);
    Get<GameFlags>().Set(GameFlag::TutorialFinished);
    View().MoveCameraToTarget(Named("Far"));
    // Long enough for the look to end; with the tutorial finished the idle timer must not have
    // started.
    Run(3.2f);
    EXPECT_TRUE(idle->IsPaused());

    Get<GameFlags>().RemoveFlag(GameFlag::TutorialFinished);
    View().MoveCameraToTarget(Named("Far"));
    // The checks at 7.8 and 8.3 seconds stand on both sides of 8: about 3 for the look, then the 5
    // of TimeBeetwinMovement.
    Run(7.8f);
    EXPECT_TRUE(idle->IsActive());
    Run(0.5f);
    EXPECT_TRUE(idle->IsPaused());
}

TEST_F(GuidanceTest, APointLookStaysUntilItIsCalledBack) {
    View().MoveTo(Named("Far"));
    Run(3);
    // Unlike the tutorial look, this one goes to the full position of Far, height included.
    EXPECT_THAT(Rig().Position(), IsAt(Named("Far").Position()));
    EXPECT_FALSE(HasControl());
    View().ReturnCamera();
    Run(2);
    EXPECT_THAT(Rig().Position(), IsAt(_home));
    EXPECT_TRUE(HasControl());
}

// An arrow whose target goes stays as it is, without an error, until whoever showed it hides it.
TEST_F(GuidanceTest, ArrowsPointAtTheirTargetAndStayShownUntilTheyAreHidden) {
    auto& overTarget = Get<TargetArrow>();
    auto& atPlayer = Get<PlayerArrow>();
    overTarget.Show(Named("Second"), Vec3(0));
    atPlayer.Show(Named("Far"), Vec3(0));
    Step(2);
    // Second stands at (0, 0, 4) and its CustomTutorialTarget adds (0, 2, 0).
    EXPECT_EQ(overTarget.Position(), Vec3(0, 2, 4));
    // The player's arrow turns on the floor only, so the height of Far is dropped before the
    // comparison.
    const Vec2 way = Flat(Named("Far").Position() - Get<PlayerView>().Position());
    EXPECT_THAT(atPlayer.GetNode().Forward(), IsAt(Unflat(Normalized(way))));

    // The flag decides whether the target is remembered: after Hide(false) ShowLastTarget brings
    // the arrow back, after Hide(true) it does not.
    overTarget.Hide(false);
    overTarget.ShowLastTarget();
    atPlayer.Hide(true);
    atPlayer.ShowLastTarget();
    EXPECT_TRUE(overTarget.IsRunning());
    EXPECT_FALSE(atPlayer.BodyArrow()->ActiveSelf());

    Named("Second").Destroy();
    atPlayer.Show(Named("Far"), Vec3(0));
    atPlayer.Clear();
    Step(2);
    EXPECT_TRUE(overTarget.IsRunning());
    EXPECT_EQ(overTarget.Position(), Vec3(0, 2, 4));
    EXPECT_EQ(overTarget.State(), ArrowState::Show);
    EXPECT_EQ(atPlayer.State(), ArrowState::Show);
    EXPECT_TRUE(atPlayer.BodyArrow()->ActiveSelf());
    overTarget.Hide(false);
    // Second is destroyed by now, so there is no last target to show and the arrow stays hidden.
    overTarget.ShowLastTarget();
    EXPECT_FALSE(overTarget.IsRunning());
}

TEST_F(GuidanceTest, AMarkerRestartsOnlyItsOwnCountdown) {
    // Shows fall at 0, 10 and 20 seconds, and the arrows go between 39.5 and 40.5, which is 20
    // after the last. First's countdown, renewed at 10, runs out at 30 and must leave the arrows
    // alone, as Second owns them by then.
    Marker("First").ShowWithArrows();
    Run(10);
    Marker("First").ShowWithArrows();
    Run(10);
    Marker("Second").ShowWithArrows();
    Run(19.5f);
    EXPECT_TRUE(Get<TargetArrow>().IsRunning());
    EXPECT_TRUE(Get<PlayerArrow>().CheckOwner(Marker("Second")));
    Run(1);
    EXPECT_FALSE(Get<TargetArrow>().IsRunning());
}

TEST_F(GuidanceTest, MarkersAreFoundInHierarchyOrderEvenWhenInactive) {
    auto& search = Get<ObjectLevelSearchSystem>();
    EXPECT_EQ(search.GetTargetById(7).Get(), &Marker("First"));
    // The list keeps one entry for each marker found, in order: First lacks the component and
    // gives a null.
    EXPECT_THAT(search.GetPointsTypeOf<CustomTutorialTarget>(PartTarget::Room2, TypeTarget::NewRoom),
                ElementsAre(testing::IsNull(), testing::NotNull()));
    search.EnableTarget(PartTarget::Room2, TypeTarget::NewRoom, 7);
    EXPECT_TRUE(Named("First").ActiveSelf());

    // No marker has the type Seats, so the result is empty and the search logs four lines, which
    // Take hands over for comparison.
    EXPECT_FALSE(search.GetPointTypeOfById<CustomTutorialTarget>(PartTarget::Room2, TypeTarget::Seats, 7));
    EXPECT_THAT(_errors.Take(), ElementsAre("<color=Red>==[ERROR]==</color>: Doesnt exist point type of is "
                                            "<color=Red>CustomTutorialTarget</color>",
                                            "<color=Red>==[ERROR]==</color>: PartTarget is <color=Red>Room2</color>",
                                            "<color=Red>==[ERROR]==</color>: TypeTarget is <color=Red>Seats</color>",
                                            "<color=Red>==[ERROR]==</color>: id is <color=Red>7</color>"));
}

} // namespace
} // namespace sh
