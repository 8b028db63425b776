/*
 * Checks animation by what it leaves in the scene: the state an Animator reports, where a joint
 * ends up in the world, which events are heard and what a ClipAnimation writes to its nodes. Each
 * test builds an object from JSON, sets parameters or starts a clip, lets time pass and then
 * looks. Ground speed is not a parameter here. It comes from moving the node between steps, so a
 * test that wants a gait goes through Walk.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipAnimation.h"
#include "support/EngineTest.h"

namespace sh {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
protected:
    Animator& Make(const std::string& controller) {
        return *Build(R"({"Animator": {"controller": "animators/)" + controller + "\"}}").GetComponent<Animator>();
    }

    // The node is moved before each step, so every step sees a displacement of speed * FRAME along
    // FORWARD.
    void Walk(Animator& animator, float speed, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            animator.GetNode().SetPosition(animator.Position() + FORWARD * speed * FRAME);
            Step();
        }
    }

    // The pose matrix carries a point of the resting model to where the animation has it in the
    // node's space, and the node carries it on into the world. The w of 1 lets the matrix's
    // translation count.
    static Vec3 Locate(const Animator& animator, std::string_view joint, Vec3 atRest) {
        return animator.GetNode().TransformPoint(animator.Pose().at(animator.FindJoint(joint)) * Vec4(atRest, 1));
    }

    void Record(Event<std::string_view>& event) {
        event.Add(&_errors, [this](std::string_view name) { _heard.emplace_back(name); });
    }

    std::vector<std::string> _heard;
};

TEST_F(AnimatorTest, APersonsSpeedPicksThePose) {
    struct Case {
        float Speed, GroundSpeed;
        std::string_view State;
    };
    // One person goes through all the cases, so each starts from the state the last one left. At a
    // Speed of 0.2 the ground speed alone decides between Idle, Walk and Run.
    Animator& person = Make("person");
    for (const Case& entry : std::vector<Case>{{0, 0, "Idle"},
                                               {0.2f, 0.7f, "Walk"},
                                               {0.2f, 1.6f, "Run"},
                                               {0.2f, 0, "Idle"},
                                               {1, 2, "Run"},
                                               {0.9f, 2, "Run"},
                                               {0.9f, 0, "Sit"},
                                               {1.4f, 0, "Rage"},
                                               {1.6f, 0, "Lie"},
                                               {1.8f, 0, "PushUp"},
                                               {2, 0, "Cry"}}) {
        person.SetFloat("Speed", entry.Speed);
        Walk(person, entry.GroundSpeed, 30);
        EXPECT_EQ(person.CurrentState(), entry.State) << entry.Speed << " at " << entry.GroundSpeed;
    }
}

TEST_F(AnimatorTest, AFootOnTheFloorKeepsItsGrip) {
    for (const float speed : {0.5f, 0.75f, 1.1f}) {
        Animator& person = Make("person");
        person.SetFloat("Speed", 0.2f);
        Walk(person, speed, 60);
        // Starting from the body's own speed, this falls to the least forward speed the foot has
        // in 60 frames. A planted foot stays put while the body passes over it, so that should
        // come near 0; at 0.5 the foot may slip by 0.25 either way.
        float slowest = speed;
        for (int frame = 0; frame < 60; ++frame) {
            const float before = Locate(person, "LegR", {0.042f, 0, 0}).z;
            Walk(person, speed, 1);
            slowest = std::min(slowest, (Locate(person, "LegR", {0.042f, 0, 0}).z - before) / FRAME);
        }
        EXPECT_NEAR(slowest, 0, speed / 2) << speed;
    }
}

TEST_F(AnimatorTest, AnUpperLayerTakesOnlyItsOwnJoints) {
    const Vec3 hand{0.114f, 0.161f, 0}, foot{0.042f, 0, 0};
    Animator& person = Make("person");
    person.SetFloat("Speed", 0.9f);
    person.SetFloat("Prisoner", 1);
    Run(0.5f);
    // The layer has no weight yet, so Prisoner changes nothing and the hand stays in front.
    EXPECT_GT(Locate(person, "ArmR", hand).z, 0);
    person.SetLayerWeight(1, 1);
    Run(0.5f);
    EXPECT_LT(Locate(person, "ArmR", hand).z, -0.03f);
    // The foot is still forward as in the seated pose, so the layer moved the arm without touching
    // the leg.
    EXPECT_GT(Locate(person, "LegR", foot).z, 0.1f);
}

TEST_F(AnimatorTest, ATriggerPlaysOnceAndALoopHoldsUntilTheParametersMoveOn) {
    Animator& judge = Make("judge");
    Record(judge.OnEvent);
    judge.SetTrigger("Knock");
    Animator& vip = Make("person");
    vip.Play("IdleVip");
    // This Speed would seat a person who stands still, yet the state started by Play has to hold.
    vip.SetFloat("Speed", 0.9f);
    Run(4);
    EXPECT_THAT(_heard, ElementsAre("Take", "Put"));
    EXPECT_EQ(judge.CurrentState(), "Preside");
    EXPECT_EQ(vip.CurrentState(), "IdleVip");

    vip.SetFloat("Speed", 0.4f);
    Walk(vip, 0.75f, 20);
    EXPECT_EQ(vip.CurrentState(), "Walk");
}

TEST_F(AnimatorTest, AClipMovesNodesFromWhereTheyWereAuthored) {
    Node& gate =
        Build(R"({"children": [{"name": "Bar", "position": [1, 2, 3], "scale": 2}], "ClipAnimation": {"clips": {
        "Open": {"length": 1, "tracks": {"Bar.y": [0, 4, 4], "Bar.scale": {"0": 0.5, "1": 1}}}}}})");
    ClipAnimation& animation = *gate.GetComponent<ClipAnimation>();
    const Node& bar = gate.Child(0);
    animation.Play();
    // Play applies the first key at once, before any step. Tracks work on the authored values:
    // scales multiply, so 2 * 0.5 gives 1, and positions add, so 2 + 4 gives the 6 below.
    EXPECT_EQ(bar.LocalScale(), Vec3(1));
    Run(0.75f);
    EXPECT_FLOAT_EQ(bar.LocalPosition().y, 6);

    gate.Deactivate();
    // The clip stands at 0.75 while the node is inactive. The 0.3 after it returns reaches the end
    // at 1, where the last keys stay applied.
    Run(1);
    gate.Activate();
    EXPECT_TRUE(animation.IsPlaying());
    Run(0.3f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(bar.LocalPosition(), Vec3(1, 6, 3));
    EXPECT_EQ(bar.LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, NoEventIsLostInALongStepAndAHandlerMayDestroyTheObject) {
    Node& belt = Build(R"({"ClipAnimation": {"playOnEnable": true, "clips": {
        "Run": {"length": 0.04, "loop": true, "events": {"0": "Start", "0.04": "End"}}}}})");
    ClipAnimation& animation = *belt.GetComponent<ClipAnimation>();
    Record(animation.OnEvent);
    // A single step of 0.1 spans two full rounds of 0.04 and half a third, so Start is due at 0,
    // 0.04 and 0.08, and End at 0.04 and 0.08.
    _engine.Step(0.1f);
    EXPECT_THAT(_heard, ElementsAre("Start", "End", "Start", "End", "Start"));

    // The handle can still be asked once the node is gone, when the plain reference no longer may
    // be used.
    const Ref<Node> handle = &belt;
    animation.OnEvent.Add(&belt, [&] { belt.Destroy(); });
    Run(0.2f);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace sh
