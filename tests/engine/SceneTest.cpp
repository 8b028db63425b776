/*
 * Exercises the scene's core: component hooks, handles, events, pools, coroutines, tweens,
 * transforms, rotations and templates. A Probe component stands in for game code; it records its
 * hooks, counts calls to Bump and runs whatever action a test has put into it. Tests build nodes
 * from json, start some work, let frames pass and then compare the count, the place or the log.
 * Much of it concerns work that outlives its owner or changes the thing that is running it.
 */
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/async/Task.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace sh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Data gives these by name, and a name outside the list is refused.
enum class Mood { Calm, Angry };

/// Records its hooks, and does whatever a test asks from inside them.
struct Probe : Component {
    std::string Hooks;
    // Left empty unless a test sets them; the hooks call them regardless, so calling an empty
    // Action must do nothing.
    Action WhenTriggered, WhenDestroyed;
    Event<> Poked;
    // Data writes the fields without the underscore, as "friend", "mood" and "count".
    Ref<Node> _friend;
    Mood _mood = Mood::Calm;
    int _count = 0;

    void Describe(Fields& fields) override { SH_FIELDS(fields, _friend, _mood, _count); }
    void Construct() override { Hooks += "construct "; }
    void Awake() override { Hooks += "awake "; }
    void OnEnable() override { Hooks += "enable "; }
    void Start() override { Hooks += "start "; }
    void OnDisable() override { Hooks += "disable "; }
    // Adds nothing to Hooks itself: a test reads the string from inside WhenDestroyed.
    void OnDestroy() override { WhenDestroyed(); }
    void OnTriggerEnter(Collider&) override { WhenTriggered(); }
    void Bump() { ++_count; }

    Task Repeat(float seconds, Action action) {
        // The loop has no end of its own. The string is too long to be stored in place, so it
        // holds heap memory that is freed only if an ended task also destroys its coroutine frame.
        for (const std::string onTheHeap(100, 'x');;) {
            co_await Delay(seconds);
            action();
            // Runs after the action even when that action has destroyed the probe, so the probe's
            // memory has to outlast the call.
            Bump();
        }
    }

    Task AwaitInTurn() {
        co_await tween::MoveX(GetNode(), 1, 0.5f);
        Bump();
        // Waits in real time, which goes on when the game's time scale is zero, unlike the tween
        // before it.
        co_await RealDelay(1);
        Bump();
    }
};
SH_COMPONENT(Probe);

class SceneTest : public EngineTest {
protected:
    Ref<Probe> MakeProbe() { return Build(R"({"Probe": {}})").GetComponent<Probe>(); }

    // An owner that lives as long as the test, for handlers that must not end with a probe.
    Object _owner;
};

TEST_F(SceneTest, HooksRunInOrderAndHandlesLastThroughTheTearDown) {
    // Built inactive, the probe gets only its construct hook, yet the name "Child" is already
    // resolved to a node.
    Node& root = Build(R"({"active": false, "Probe": {"friend": "Child"}, "children": [{"name": "Child"}]})");
    const Ref<Probe> probe = root.GetComponent<Probe>();
    const Ref<Node> child = probe->_friend;
    EXPECT_EQ(probe->Hooks, "construct ");
    root.Activate();
    Step();

    std::string seen;
    // Runs during the destruction, when the handle to the child must still work although the whole
    // tree is going.
    probe->WhenDestroyed = {&_owner, [&] { seen = probe->Hooks + child->Name(); }};
    root.Destroy();
    EXPECT_EQ(seen, "construct awake enable start disable Child");
    EXPECT_FALSE(probe || child || _engine.Root().GetComponentInChildren<Probe>(Inactive::Include));
    // Afterwards the handle is empty, and using it throws instead of reaching freed memory.
    EXPECT_THROW(child->Name(), EmptyHandleError);
}

TEST_F(SceneTest, AnEventRunsTheHandlersItHadWhoseOwnersLive) {
    const Ref<Probe> removed = MakeProbe(), destroyed = MakeProbe(), late = MakeProbe();
    Event<int> event;
    // In the first raise this handler changes the list that is being run. The removed handler
    // still gets that raise, the late one does not, and the one whose owner has just died is
    // skipped.
    event.Add(&_owner, [&] {
        event.Remove(removed.Get(), &Probe::Bump);
        event.Add(late.Get(), &Probe::Bump);
        if (destroyed)
            destroyed->GetNode().Destroy();
    });
    event.Add(removed.Get(), &Probe::Bump);
    event.Add(destroyed.Get(), [] { ADD_FAILURE(); });
    event(1);
    event(2);
    event(3);
    EXPECT_EQ(removed->_count, 1);
    // Raises 2 and 3 reach late once each, which makes 2; adding the same handler again has no
    // effect.
    EXPECT_EQ(late->_count, 2) << "subscribed thrice, called once for each later raise";
}

TEST_F(SceneTest, AnObjectMayBeDestroyedFromInsideItsOwnWork) {
    // Each way calls die from a different place: a tween's update, a sequence, a coroutine, a
    // trigger hook, a stored action and an event. The last two are members of the probe, so it is
    // destroyed while its own member is running. With WhenDestroyed, the destruction calls die
    // again from within itself.
    const std::vector<std::function<void(Probe&, Action)>> ways{
        [](Probe& probe, Action die) { tween::Scale(probe.GetNode(), 2, 1).OnUpdate(die); },
        [](Probe& probe, Action die) {
            Sequence(probe).AppendCallback(die).Append(tween::MoveX(probe.GetNode(), 1, 1));
        },
        [](Probe& probe, Action die) { probe.Repeat(0.1f, die); },
        [](Probe& probe, Action die) { probe.WhenTriggered = die; },
        [](Probe& probe, Action die) { (probe.WhenDestroyed = die)(); },
        [](Probe& probe, Action die) {
            probe.Poked.Add(die);
            // Its turn comes after die, when its owner is already gone.
            probe.Poked.Add(&probe, &Probe::Bump);
            probe.Poked();
        },
    };
    // Stays at the origin for all the ways, so that each new probe's trigger box meets it.
    Build(R"({"layer": 8, "SphereCollider": {}})");
    for (const auto& way : ways) {
        const Ref<Probe> probe = Build(R"({"Probe": {}, "BoxCollider": {"isTrigger": true}})").GetComponent<Probe>();
        // The action holds a handle and not a reference, and has the probe itself as owner.
        way(*probe, {probe.Get(), [probe] { probe->GetNode().Destroy(); }});
        Run(0.5f);
        EXPECT_FALSE(probe);
    }
    // Nothing that belonged to the destroyed probes may still be scheduled.
    EXPECT_EQ(Get<TweenSystem>().ActiveCount() + Get<Scheduler>().TaskCount(), 0);
}

TEST_F(SceneTest, AnErrorIsLoggedAndTheFrameGoesOn) {
    const Ref<Probe> failing = MakeProbe(), sound = MakeProbe();
    // Using the empty handle throws inside the coroutine. The error appears once in three frames,
    // so the failing task ends while the other goes on.
    failing->Repeat(0, {&_owner, [] { Ref<Node>()->Activate(); }});
    sound->Repeat(0, {});
    Step(3);
    EXPECT_THAT(_errors.Take(), ElementsAre("Used an empty handle to Node"));
    EXPECT_EQ(sound->_count, 3);
}

TEST_F(SceneTest, GoingBackToThePoolEndsPendingWork) {
    Get<Assets>().Put("probe", Json::Parse(R"({"Probe": {}})"));
    const auto pool = _engine.Services().Make<PoolOf<Probe>>("probe", 1, "Probes");
    Probe& probe = pool->Spawn();
    probe.Repeat(0.1f, {});
    tween::After(probe.GetNode(), 0.1f, {&probe, &Probe::Bump});
    pool->Despawn(probe);
    // The second return must be ignored; otherwise the pool would hold the probe twice and give it
    // to two users below.
    pool->Despawn(probe);
    EXPECT_EQ(&pool->Spawn(), &probe);
    EXPECT_NE(&pool->Spawn(), &probe);
    // The probe is in use again here, so work left from its earlier life would show in the count.
    Run(1);
    EXPECT_EQ(probe._count, 0);
}

TEST_F(SceneTest, ACoroutineAwaitsTweensAndRealTime) {
    const Ref<Probe> probe = MakeProbe();
    const Task task = probe->AwaitInTurn();
    Run(0.5f);
    EXPECT_EQ(probe->_count, 1);
    Get<Time>().Scale = 0;
    // With the scale at zero only real time passes: 59 frames fall short of a second and the 60th
    // completes it.
    Step(59);
    EXPECT_TRUE(task.IsRunning());
    Step();
    EXPECT_EQ(probe->_count, 2);
}

TEST_F(SceneTest, ATweenTakesItsStartValueWhenItStartsAndEasesOut) {
    Node& node = Build("{}");
    tween::MoveX(node, 6, 1).SetDelay(1);
    // Moved during the delay, so the tween must run from 2 and not from 0.
    node.SetPosition({2, 0, 0});
    Node& jumper = Build("{}");
    tween::Jump(jumper, {4, 0, 0}, 1, 1, 2);
    Run(1.5f);
    // Half a second into the move the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way,
    // and 2 + 0.75 * 4 = 5. Starting from 0 would give 4.5.
    EXPECT_NEAR(node.Position().x, 5, 1e-3f);
    // Three quarters through, the ease gives 1 - 0.25 * 0.25 = 0.9375, and 4 times that is 3.75.
    EXPECT_NEAR(jumper.Position().x, 3.75f, 1e-2f) << "a jump eases out too";
    Run(0.5f);
    EXPECT_EQ(node.Position().x, 6);
}

TEST_F(SceneTest, ASequenceLoopsItsTweensAndCallbacks) {
    const Ref<Probe> probe = MakeProbe();
    Node& node = probe->GetNode();
    Sequence(*probe)
        .Append(tween::MoveX(node, 1, 0.5f).SetEase(Ease::Linear))
        .Join(tween::PunchScale(node, Vec3(0.5f), 0.5f))
        .AppendCallback({probe.Get(), &Probe::Bump})
        .Append(tween::MoveX(node, 3, 0.5f))
        .SetLoops(3);
    Run(1.25f);
    // One round lasts a second, because the punch runs beside the first move. At 1.25 the second
    // round is halfway from 0 to 1, so it has gone back to the first start value.
    EXPECT_NEAR(node.Position().x, 0.5f, 1e-3f);
    Run(2);
    EXPECT_EQ(probe->_count, 3);
    EXPECT_EQ(node.Position().x, 3);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(SceneTest, ACallbackMayAddToTheSequenceThatRunsIt) {
    const Ref<Probe> probe = MakeProbe();
    const Sequence sequence(*probe);
    const auto addMany = [&] {
        // Eight insertions while the sequence is going through its own entries: its storage may
        // have to grow, and the running callback must survive that.
        for (int i = 0; i < 8; ++i)
            sequence.InsertCallback(0.5f, {probe.Get(), &Probe::Bump});
    };
    // The interval keeps the sequence going past 0.5 seconds, where the new callbacks are placed.
    sequence.AppendCallback({probe.Get(), addMany}).AppendInterval(1);
    Run(0.25f);
    EXPECT_EQ(probe->_count, 0);
    Run(0.5f);
    EXPECT_EQ(probe->_count, 8);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndAPositiveXAngleLooksDown) {
    Node& parent =
        Build(R"({"position": [1, 0, 0], "rotation": 90, "scale": 2, "children": [{"position": [0, 0, 1]}]})");
    // The child's (0, 0, 1) is doubled, turned to the x axis and added to the parent's 1, which
    // gives 3.
    EXPECT_LT(glm::distance(parent.Child(0).Position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT((Euler(50, 0, 0) * FORWARD).y, 0);
    // Angles must come back from the quaternion as they went in.
    EXPECT_LT(glm::distance(ToEuler(Euler(20, -130, 40)), Vec3(20, -130, 40)), 1e-3f);
}

// World transforms are worked out when read: whatever was read before a move, every node below it must follow.
TEST_F(SceneTest, ANodeFollowsEveryMoveAboveItWhateverWasReadBefore) {
    Node& root = Build("{}");
    Node& other = Build("{}");
    Node& child = root.CreateChild("Child");
    Node& grandchild = child.CreateChild("Grandchild");
    child.SetLocalPosition({1, 0, 0});
    grandchild.SetLocalPosition({0, 0, 1});
    const auto expect = [&](Vec3 childAt, Vec3 grandchildAt) {
        EXPECT_EQ(child.Position(), childAt);
        EXPECT_EQ(grandchild.Position(), grandchildAt);
    };

    expect({1, 0, 0}, {1, 0, 1});
    root.SetPosition({0, 2, 0});
    expect({1, 2, 0}, {1, 2, 1});
    EXPECT_EQ(child.Position(), Vec3(1, 2, 0)) << "only the child read since";
    root.SetPosition({0, 3, 0});
    expect({1, 3, 0}, {1, 3, 1});
    // A move in the middle of the chain must reach the grandchild as well, though the root has not
    // moved.
    child.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(grandchild.Position(), Vec3(2, 3, 1));
    // Keeps the local place, so the grandchild jumps from (2, 3, 1) to (0, 0, 1) below its new
    // parent.
    grandchild.SetParent(other, Keep::Local);
    EXPECT_EQ(grandchild.Position(), Vec3(0, 0, 1));
    other.SetPosition({5, 0, 0});
    EXPECT_EQ(grandchild.Position(), Vec3(5, 0, 1));
    root.SetPosition({0, 0, 0});
    EXPECT_EQ(grandchild.Position(), Vec3(5, 0, 1)) << "the old parent no longer moves it";
}

// Turns on the floor take a shorter way than other looks: both must agree, all the way round.
TEST_F(SceneTest, ALookAlongTheFloorIsATurnAboutTheVertical) {
    for (float degrees = -180; degrees <= 180; degrees += 7.5f) {
        // Has a length of 3, so the look must not depend on a unit direction.
        const Vec3 direction = Euler(0, degrees, 0) * FORWARD * 3.0f;
        const Quat look = LookRotation(Vec3(direction.x, 0, direction.z));
        EXPECT_LT(glm::distance(look * FORWARD, Normalized(Vec3(direction.x, 0, direction.z))), 1e-5f) << degrees;
        EXPECT_LT(glm::distance(look * UP, UP), 1e-5f) << degrees;
        // The tiny height takes the direction off the floor and so on to the general way. The
        // absolute value is needed because a quaternion and its negative are the same turn.
        EXPECT_NEAR(std::abs(glm::dot(look, LookRotation(direction + Vec3(0, 1e-3f, 0)))), 1, 1e-5f) << degrees;
    }
    // A zero direction has no heading and must not become a division by zero.
    EXPECT_EQ(LookRotation(Vec3(0)), NO_ROTATION);
}

// The ends and the nearly aligned turns skip the sines: each must still turn the short way at an even pace, whichever
// of the two quaternions of the goal it is given.
TEST_F(SceneTest, ASlerpTurnsTheShortWayAtAnEvenPace) {
    struct Case {
        float From, To, T, Expected;
    };
    // Angles are degrees about the vertical. From 170 to -170 the short way is 20 degrees through
    // 180, so half of it ends at 180; from -170 to 170 a quarter is 5 degrees, ending at -175. A T
    // below 0 or above 1 stops at the nearer end.
    for (const Case& entry : std::vector<Case>{{10, 10, 0.5f, 10},
                                               {10, 10.5f, 0.25f, 10.125f},
                                               {10, 70, 0, 10},
                                               {10, 70, 1, 70},
                                               {10, 70, 0.25f, 25},
                                               {170, -170, 0.5f, 180},
                                               {-170, 170, 0.25f, -175},
                                               {10, 70, -1, 10},
                                               {10, 70, 2, 70}}) {
        // The negated goal is the same turn, but blending towards it unchanged would go the long
        // way round.
        for (const float sign : {1.0f, -1.0f}) {
            const Quat turned = Slerp(Euler(0, entry.From, 0), Euler(0, entry.To, 0) * sign, entry.T);
            EXPECT_NEAR(glm::length(turned), 1, 1e-6f) << entry.From << " to " << entry.To;
            EXPECT_LT(glm::distance(turned * FORWARD, Euler(0, entry.Expected, 0) * FORWARD), 1e-5f)
                << entry.From << " to " << entry.To << " at " << entry.T << " with the goal times " << sign;
        }
    }
}

TEST_F(SceneTest, TemplatesNestOverrideAndRepeat) {
    // The repeat makes Seat1 at x = 0 and Seat2 at x = 1, while "$mood" takes the caller's value
    // or else Calm.
    Get<Assets>().Put("cell", Json::Parse(R"({"params": {"mood": "Calm"}, "Probe": {"mood": "$mood", "count": 1},
        "children": [{"name": "Seat", "repeat": {"count": 2, "step": [1, 0, 0]}}]})"));
    Node& room = Build(R"({"children": [{"template": "cell", "with": {"mood": "Angry"}, "Probe": {"friend": "Seat2"},
        "overrides": {"Seat1": {"active": false}}}, {"template": "cell", "Probe": {"friend": "Seat1"}}]})");
    const auto probes = room.GetComponentsInChildren<Probe>();
    EXPECT_EQ(probes[0]->_mood, Mood::Angry);
    // The caller's Probe block adds a friend without wiping out the count that the template gave.
    EXPECT_EQ(probes[0]->_count, 1);
    EXPECT_EQ(probes[0]->_friend->Position().x, 1);
    EXPECT_FALSE(room.Child(0).Child(0).ActiveSelf());
    EXPECT_EQ(probes[1]->_mood, Mood::Calm);
    // Both cells have a Seat1, and only the first cell's is switched off. An active friend shows
    // that the name was looked up in the probe's own cell.
    EXPECT_TRUE(probes[1]->_friend->ActiveSelf());
}

TEST_F(SceneTest, WrongDataNamesTheFileTheLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Probe": {"count": 1.5})", "expected a whole number, found 1.5"},
        {R"("Probe": {"mood": "Sad"})", "expected a member of Mood"},
        {R"("Probe": {"friend": "Nobody"})", "expected the name or path of a scene object"},
        {R"("Probe": {"colour": 1})", "unknown field \"colour\", expected one of: enabled, friend, mood, count"},
        {R"("Prob": {})", "expected a component"},
        {R"("template": "missing")", "expected the name of a template"},
        {R"("template": "broken")", "expected a template that does not contain itself"},
        {R"("position": [1, 2 3])", "unexpected number"},
    };
    for (const auto& [line, expected] : cases) {
        try {
            // Puts the faulty text on the second line, which the message has to name. The last
            // case already fails here, in the parser, and the others when the template is built.
            Get<Assets>().Put("broken", Json::Parse("{\n" + line + "\n}", "broken.json"));
            // Makes new Templates for each case, so that nothing read from an earlier "broken" can
            // be used again.
            _engine.Services().Make<Templates>()->Instantiate("broken", _engine.Root());
            ADD_FAILURE() << line;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("broken.json:2: " + expected));
        }
        // A failed build must not leave half-made nodes in the scene.
        EXPECT_EQ(_engine.Root().ChildCount(), 0);
    }
}

} // namespace
} // namespace sh
