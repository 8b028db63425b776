/*
 * Moves agents, bodies and triggers through two rooms joined by one door, and checks where they
 * end up and whom they touch. The fixture builds the rooms before each test, with the door's
 * blocking collider switched off. Agents are placed by Warp and sent off by SetDestination; a body
 * gets a velocity, and trigger nodes are simply moved. Nothing advances until Step or Run is
 * called, so several moves can be made between two looks of the physics.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace sh {
namespace {

// Writes one sign for each call, so that a single string shows the number and order of enters,
// stays and exits.
struct TriggerLog : Component {
    std::string Heard;

    void OnTriggerEnter(Collider&) override { Heard += '+'; }
    void OnTriggerStay(Collider&) override { Heard += '.'; }
    void OnTriggerExit(Collider&) override { Heard += '-'; }
};
SH_COMPONENT(TriggerLog);

class MovementTest : public EngineTest {
protected:
    NavAgent& MakeAgent(Vec3 position) {
        NavAgent& agent = *Build(R"({"NavAgent": {"speed": 1.5}})").GetComponent<NavAgent>();
        // Build leaves the agent at the origin, which is inside the wall's line, so it is put in
        // its place before it gets a destination.
        agent.Warp(position);
        return agent;
    }

    /// Two rooms, and a thin wall along x = 0 with a door at z = 2.
    Node& _rooms = Build(R"({"NavGround": {"size": [10, 8]}, "children": [
        {"position": [0, 0, -1.2], "BoxCollider": {"size": [0.05, 1, 5.7]}},
        {"position": [0, 0, 3.2], "BoxCollider": {"size": [0.05, 1, 1.7]}},
        {"name": "Door", "active": false, "position": [0, 0, 2], "BoxCollider": {"size": [0.05, 1, 0.7]}}]})");
};

TEST_F(MovementTest, ACrowdSentBothWaysThroughOneDoorAllArrives) {
    std::vector<std::pair<NavAgent*, Vec3>> walkers;
    for (int i = 0; i < 30; ++i) {
        // Odd walkers start on the right and even ones on the left. Each goal is the start
        // mirrored through the origin: walker 0 goes from (-1.5, 0, -2.5) to (1.5, 0, 2.5), so
        // everyone has to cross and no two share a goal.
        const Vec3 start{(i % 2 ? 1 : -1) * (1.5f + 0.3f * (i % 5)), 0, -2.5f + 0.15f * i};
        walkers.emplace_back(&MakeAgent(start), -start);
        walkers.back().first->SetDestination(-start);
    }
    int lastArrival = 0;
    for (int frame = 1; frame <= 60 * 12; ++frame) {
        Step();
        for (const auto& [agent, goal] : walkers) {
            // The wall parts end at z = 1.65 and begin again at 2.35, so near x = 0 an agent must
            // be within 0.35 of z = 2.
            ASSERT_TRUE(std::abs(agent->Position().x) > 0.05f || std::abs(agent->Position().z - 2) < 0.35f);
            // Keeps the last frame in which someone was still away from the goal.
            if (glm::distance(agent->Position(), goal) >= 0.01f)
                lastArrival = frame;
        }
    }
    RecordProperty("seconds", std::to_string(static_cast<float>(lastArrival) * FRAME));
    float farthest = 0;
    for (const auto& [agent, goal] : walkers)
        farthest = std::max(farthest, glm::distance(agent->Position(), goal));
    EXPECT_LT(farthest, 0.01f);
    RecordProperty("farthest", std::to_string(farthest));
}

TEST_F(MovementTest, AgentsMetHeadOnPassEachOther) {
    NavAgent &a = MakeAgent({1, 0, 0}), &b = MakeAgent({4, 0, 0});
    a.SetDestination(b.Position());
    b.SetDestination(a.Position());
    float closest = 1;
    // The two are 3 apart at speed 1.5, so a straight way takes 120 frames; 180 leave a second for
    // stepping aside.
    for (int frame = 0; frame < 180; ++frame, Step())
        closest = std::min(closest, glm::distance(a.Position(), b.Position()));
    EXPECT_GT(closest, 0.1f);
    EXPECT_FALSE(a.HasPath() || b.HasPath());
}

TEST_F(MovementTest, AnAgentGoesAsNearAsTheWallsAndItsStoppingDistanceAllow) {
    NavAgent& agent = MakeAgent({-3, 0, 0});
    agent.SetDestination({3, 0, 0});
    Step(10);
    // Shuts the door while the agent is on its way: it must notice, and stop at the near side of
    // the wall.
    _rooms.FindChild("Door")->Activate();
    Run(5);
    EXPECT_LT(glm::distance(agent.Position(), Vec3(-0.15f, 0, 0)), 0.1f);

    _rooms.FindChild("Door")->Deactivate();
    agent.SetStoppingDistance(0.5f);
    // The ground ends at x = 5, so the goal at 20 is cut back to there, and the stopping distance
    // of 0.5 leaves the agent at 4.5.
    agent.SetDestination({20, 0, 0});
    Run(8);
    EXPECT_NEAR(agent.Position().x, 4.5f, 0.15f);
    EXPECT_NEAR(agent.RemainingDistance(), 0.5f, 1e-3f);
}

TEST_F(MovementTest, ABodySlidesAlongAWallEvenInAStallAtTenTimesTheSpeed) {
    const Ref<Body> body = Build(R"({"position": [-1, 0, 0], "Body": {"radius": 0.12}})").GetComponent<Body>();
    body->SetVelocity({3, 0, -2});
    Get<Time>().Scale = 10;
    _engine.Step(5);
    // The wall's face is at -0.025 and the radius is 0.12, which gives -0.145. Taken in one leap,
    // the move would have ended beyond the wall.
    EXPECT_NEAR(body->Position().x, -0.145f, 1e-3f);
    // At -2 a second this is one second of game time, not the 50 that 5 times 10 would make: a
    // long stall is cut short.
    EXPECT_NEAR(body->Position().z, -2, 1e-3f);
}

TEST_F(MovementTest, TriggersTellBothSidesAndForgetWhatIsSwitchedOff) {
    Node& pad =
        Build(R"({"position": [2, 0, 0], "rotation": 45, "TriggerLog": {}, "BoxCollider": {"isTrigger": true}})");
    Node& player = Build(R"({"layer": 8, "TriggerLog": {}, "CapsuleCollider": {"radius": 0.1, "isTrigger": true}})");
    player.SetPosition({2.5f, 0, 0.5f}); // within the pad's bounds, but beside the turned pad
    Step();
    // Inside a corner of the turned pad: a unit box reaches about 0.707 that way, but only 0.5 if
    // it were not turned.
    player.SetPosition({2.7f, 0, 0});
    Step(2);
    // Switching off forgets the contact without an exit, so the next step reports a new enter:
    // "+." twice, then one "-".
    pad.Deactivate();
    pad.Activate();
    Step(2);
    player.SetPosition({3, 0, 0});
    Step(2);
    EXPECT_EQ(pad.GetComponent<TriggerLog>()->Heard, "+.+.-");
    EXPECT_EQ(player.GetComponent<TriggerLog>()->Heard, "+.+.-");
}

// Physics looks again only at colliders whose nodes have moved since: a move that comes through an ancestor, one
// made while the collider's node had not been looked at since the last, and a change of size must all be seen.
TEST_F(MovementTest, TriggersSeeMovesThroughAncestorsAndChangesOfSize) {
    // The capsule enters and stays in the two steps at x = 2, stays at 2.4, and leaves when the
    // box shrinks to a half width of 0.2, since its radius of 0.1 no longer bridges the gap.
    Node& pad = Build(R"({"position": [2, 0, 0], "TriggerLog": {}, "BoxCollider": {"isTrigger": true}})");
    Node& carrier = Build(R"({"children": [{"layer": 8, "TriggerLog": {}, "CapsuleCollider": {"radius": 0.1}}]})");
    Step();
    carrier.SetPosition({1, 0, 0});
    // Reads the carrier alone, so the child with the collider remains unread between the two
    // moves.
    ASSERT_EQ(carrier.Position(), Vec3(1, 0, 0));
    carrier.SetPosition({2, 0, 0});
    Step(2);
    carrier.SetPosition({2.4f, 0, 0});
    Step();
    pad.GetComponent<BoxCollider>()->SetSize(Vec3(0.4f));
    Step();
    EXPECT_EQ(pad.GetComponent<TriggerLog>()->Heard, "+..-");
    EXPECT_EQ(carrier.Child(0).GetComponent<TriggerLog>()->Heard, "+..-");
}

} // namespace
} // namespace sh
