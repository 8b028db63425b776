// assets/scene/demo.json, played by a finger on the joystick. SHOTS=folder keeps a picture of its end.
#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Templates.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "shell/desktop/OffscreenContext.h"
#include "support/EngineTest.h"

namespace sh {
namespace {

/// What the game's player input does, in a few lines: the stick sets the body's velocity and the gait.
struct Steering : Component, IFrameUpdate {
    Ref<Joystick> Stick;
    Ref<Body> Walker;
    Ref<Animator> Gait;
    static constexpr float SPEED = 1.6f;

    void Update(float) override {
        const Vec2 direction = Stick->Direction();
        Walker->SetVelocity(Vec3(direction.x, 0, direction.y) * SPEED);
        Gait->SetFloat("Speed", glm::length(direction));
        if (direction != Vec2(0))
            GetNode().SetRotation(LookRotation(Vec3(direction.x, 0, direction.y)));
    }
};
SH_COMPONENT(Steering);

/// Tells when the officer steps onto it: then the window pops up and the confetti flies.
struct Pad : Component {
    int Entered = 0;

    void OnTriggerEnter(Collider&) override {
        if (Entered++ > 0)
            return;
        Node& confetti = *GetNode().FindChild("Confetti");
        confetti.Activate();
        confetti.GetComponent<ParticleEffect>()->Play();
        Node& window = *GetNode().FindNearest("Canvas/Window");
        tween::Scale(window, 1, 0.4f).SetEase(Ease::OutBack);
    }
};
SH_COMPONENT(Pad);

class DemoSceneTest : public EngineTest {
protected:
    static constexpr Vec2 SIZE{540, 960};

    DemoSceneTest() {
        Get<Screen>().Resize(SIZE);
        Steering& steering = Named("Officer").AddComponent<Steering>();
        steering.Stick = Named("Canvas/Joystick").GetComponent<Joystick>();
        steering.Walker = Named("Officer").GetComponent<Body>();
        steering.Gait = Named("Officer/Figure").GetComponent<Animator>();
        _pad = &Named("Pad").AddComponent<Pad>();
        for (int i = 0; i < Named("Walkers").ChildCount(); ++i)
            _walkers.push_back(Named("Walkers").Child(i).GetComponent<NavAgent>());
    }

    Node& Named(std::string_view path) { return *_scene.FindDescendant(path); }

    /// Through the door at x = 0, or not across the wall at z = 0 at all.
    static bool KeepsToTheDoor(Vec3 position) { return std::abs(position.z) > 0.08f || std::abs(position.x) < 0.45f; }

    /// Each walker crosses to the other room and back, again and again.
    void SendWalkers() {
        for (const Ref<NavAgent>& walker : _walkers)
            if (!walker->HasPath())
                walker->SetDestination(Vec3(-walker->Position().x, 0, -walker->Position().z));
    }

    void Frame() {
        SendWalkers();
        Step();
        for (const Ref<NavAgent>& walker : _walkers)
            ASSERT_TRUE(KeepsToTheDoor(walker->Position())) << walker->GetNode().Name();
        ASSERT_TRUE(KeepsToTheDoor(Named("Officer").Position()));
    }

    Node& _scene = Get<Templates>().Instantiate("scene/demo", _engine.Root());
    Ref<Pad> _pad;
    std::vector<Ref<NavAgent>> _walkers;
};

TEST_F(DemoSceneTest, TheOfficerWalksThroughTheDoorOntoThePadAndTheWindowPopsUp) {
    Input& finger = Get<Input>();
    const Vec2 start{270, 780};
    finger.Press(start);
    Step();
    // Up and to the right: he meets the wall left of the door, slides along it, and goes through.
    finger.Drag(start + Vec2(55, -110));
    for (int frame = 0; frame < 60 * 5 && _pad->Entered == 0; ++frame) {
        Frame();
        if (frame == 30) {
            EXPECT_EQ(Named("Officer/Figure").GetComponent<Animator>()->CurrentState(), "Run");
        }
    }
    // Back to the middle of the stick, which has trailed the finger: the stick stays, and he stands.
    finger.Drag(Get<Screen>().CanvasToPixel(Vec2(Named("Canvas/Joystick/Base").Position())));
    ASSERT_EQ(_pad->Entered, 1) << "at " << Named("Officer").Position().x << ", " << Named("Officer").Position().z;
    EXPECT_GT(Named("Officer").Position().z, 1);

    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_EQ(Named("Window").LocalScale(), Vec3(1));
    EXPECT_TRUE(Named("Pad/Confetti").GetComponent<ParticleEffect>()->IsPlaying());
    EXPECT_THAT(Named("Window/Message").GetComponent<Text>()->PlainText(), testing::HasSubstr("欢迎来到警察局"));
    UiDrawList list;
    Get<UiSystem>().Paint(list); // a glyph or sprite that the atlases lack would be logged here
    EXPECT_FALSE(list.Screen.empty());
    if (const char* folder = std::getenv("SHOTS")) {
        const OffscreenContext context(static_cast<int>(SIZE.x), static_cast<int>(SIZE.y));
        Renderer(_engine).Draw();
        context.SavePng(std::string(folder) + "/demo.png");
    }

    finger.Release();
    const Vec3 before = _walkers[0]->Position();
    for (int frame = 0; frame < 60 * 2; ++frame)
        Frame();
    EXPECT_EQ(Named("Officer/Figure").GetComponent<Animator>()->CurrentState(), "Idle");
    EXPECT_GT(glm::distance(_walkers[0]->Position(), before), 0.5f);
}

TEST_F(DemoSceneTest, WalkersCrossBetweenTheRoomsAndLandExactly) {
    std::vector<int> crossings(_walkers.size(), 0);
    for (int frame = 0; frame < 60 * 40; ++frame) {
        std::vector<std::optional<Vec3>> goals;
        for (const Ref<NavAgent>& walker : _walkers)
            goals.push_back(walker->HasPath() ? std::optional(walker->Destination()) : std::nullopt);
        Frame();
        for (size_t i = 0; i < _walkers.size(); ++i) {
            if (goals[i] && !_walkers[i]->HasPath()) {
                EXPECT_LT(glm::distance(_walkers[i]->Position(), *goals[i]), 0.01f) << _walkers[i]->GetNode().Name();
                ++crossings[i];
            }
        }
    }
    for (const int count : crossings)
        EXPECT_GE(count, 4);
}

} // namespace
} // namespace sh
