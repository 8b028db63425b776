/*
 * Builds frames from a small scene without drawing them, and reads back which cubes landed in
 * which pass and in what order. Cubes are told apart by their X alone, so a test gives each one
 * its own. The other tests use the same camera node to compare projections, to let the rig follow
 * a target and to count particles over time.
 */
#include "engine/render/frame/Frame.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Stage.h"
#include "engine/render/frame/View.h"
#include "support/EngineTest.h"

namespace sh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameTest : public EngineTest {
protected:
    // The box stands on the node's origin, so a greater height stretches it upwards and leaves its
    // foot on the floor.
    Node& Cube(Vec3 position, float height = 0.25f) {
        Node& cube = Build(R"({"ModelRenderer": {"parts": [{"box": [0.25, 1, 0.25], "round": 0, "on": 0}]}})");
        cube.SetPosition(position);
        cube.SetLocalScale({1, height, 1});
        return cube;
    }

    void Draw() { _frame.Build(Get<Stage>(), View(_camera)); }

    /// The X of each cube in a batch, read as the vertex shader would.
    std::vector<float> Cubes(Pass pass) const {
        // Six faces of two triangles make 36 indices, which holds only while the box has no
        // rounding. Any other model in the scene would throw the stride off.
        constexpr int INDICES = 36;
        std::vector<float> places;
        const std::vector<uint32_t>& indices = _frame.GetBatch(pass).Indices();
        for (size_t i = 0; i < indices.size(); i += INDICES)
            places.push_back(_frame.Pool().Slots().at(_frame.Pool().Vertices().at(indices[i]).Slot).Rows[0].w);
        return places;
    }

    // Members are set up in the order they are declared, so the node has to come before the camera
    // looked up on it.
    Node& _rig = Build(R"({"position": [0, 2.75, -2.17], "rotation": [50, 0, 0], "Camera": {}, "CameraRig": {}})");
    Camera& _camera = *_rig.GetComponent<Camera>();
    Frame _frame;
};

TEST_F(FrameTest, WhatIsOutOfViewIsLeftOutButItsShadowIsNot) {
    Cube({0, 0, 0});
    Cube({-2, 0, 0}, 2);
    Cube({2, 0, 0}, 2);
    Draw();
    EXPECT_THAT(Cubes(Pass::Solid), ElementsAre(0));
    // Both outer cubes are out of view, but shadows fall towards greater X: the one at -2 throws
    // its shadow into the picture, the one at 2 away from it.
    EXPECT_THAT(Cubes(Pass::Shadow), ElementsAre(0, -2));
}

TEST_F(FrameTest, MovingAndSwitchingReuseWhatWasUploaded) {
    Node& first = Cube({-0.5f, 0, 0});
    Cube({0, 0, 0});
    Node& last = Cube({0.5f, 0, 0});
    Draw();
    const size_t vertices = _frame.Pool().Vertices().size();
    // The reference is taken once and read after each later Draw, so it relies on the frame
    // keeping the same batch object.
    const Batch& batch = _frame.GetBatch(Pass::Solid);

    first.Deactivate();
    last.SetPosition({0.75f, 0, 0});
    Draw();
    EXPECT_THAT(Cubes(Pass::Solid), ElementsAre(0, 0.75f));
    // Moving a cube changes its slot and not its indices, and taking one out leaves those of the
    // others as they were.
    EXPECT_EQ(batch.Unchanged(), batch.Indices().size());

    first.Activate();
    Draw();
    EXPECT_THAT(Cubes(Pass::Solid), ElementsAre(0, 0.75f, -0.5f));
    // The returning cube goes to the end, so the first 72 of the 108 indices stay as they were.
    // Its vertices are still in the pool, which therefore does not grow.
    EXPECT_EQ(batch.Unchanged(), batch.Indices().size() / 3 * 2);
    EXPECT_EQ(_frame.Pool().Vertices().size(), vertices);
}

TEST_F(FrameTest, FadingModelsAreBlendedFromFarToNear) {
    for (const Vec3 place : {Vec3(0.25f, 0, 0), Vec3(0.5f, 0, 2), Vec3(0, 0, 1)})
        Cube(place).GetComponent<ModelRenderer>()->SetAlpha(0.3f);
    Draw();
    EXPECT_THAT(Cubes(Pass::Solid), IsEmpty());
    // The camera looks towards greater Z, so the order is that of Z 2, 1 and 0, not the order in
    // which they were built.
    EXPECT_THAT(Cubes(Pass::SeeThrough), ElementsAre(0.5f, 0, 0.25f));
}

TEST_F(FrameTest, ScreenPositionsRaysAndTheProjectionAgree) {
    const Vec3 world{0.6f, 0.3f, 1};
    for (const Vec2 window : {Vec2(540, 960), Vec2(360, 840), Vec2(1920, 1080)}) {
        Get<Screen>().Resize(window);
        const Vec2 screen = _camera.WorldToScreen(world);
        const Vec4 clip = _camera.ViewProjection() * Vec4(world, 1);
        // Clip coordinates from -1 to 1 are mapped to the canvas, so 0 falls on half its size.
        EXPECT_LT(glm::distance(screen, (Vec2(clip) / clip.w + 1.0f) / 2.0f * Get<Screen>().CanvasSize()), 0.1f);
        // The point lies to the right of and above the centre. Without this, an axis flipped in
        // both calculations would go unnoticed.
        EXPECT_TRUE(clip.x > 0 && clip.y > 0);
        const Ray ray = _camera.ScreenToRay(screen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, world)), world), 1e-4f);
    }
}

TEST_F(FrameTest, TheRigTrailsItsTargetWithoutSwingingAndLetsGo) {
    CameraRig& rig = *_rig.GetComponent<CameraRig>();
    Node& player = Build(R"({"position": [10, 0, 0]})");
    rig.SetFollow(&player);
    rig.SetLookAt(&player);
    Step();
    // The first step puts the rig level with its new target at once; only later moves are trailed.
    EXPECT_EQ(_rig.Position().x, 10);

    player.SetPosition({11, 0, 0});
    Step(3);
    EXPECT_TRUE(_rig.Position().x > 10 && _rig.Position().x < 10.9f);
    // The target is off to the side by now, but the rig must not turn towards it.
    EXPECT_LT(glm::distance(ToEuler(_rig.Rotation()), Vec3(50, 0, 0)), 0.05f);

    player.Destroy();
    _rig.SetPosition({1, 2, 3});
    Step();
    // With the target destroyed, the rig has to leave a position set by hand alone.
    EXPECT_EQ(_rig.Position(), Vec3(1, 2, 3));
}

TEST_F(FrameTest, BurstsEndByThemselvesAndStreamsWhenStopped) {
    Node& node = Build(R"({"ParticleEffect": {"emitters": [
        {"model": "models/particles#dot", "burst": 20, "life": 0.5},
        {"model": "models/particles#dot", "rate": 10, "life": 1}]}})");
    ParticleEffect& effect = *node.GetComponent<ParticleEffect>();
    // Time runs on from one call to the next. At 0.25 there are the 20 of the burst and 3 from the
    // stream, due at 0, 0.1 and 0.2. Later the burst has died and the stream holds 10 * 1. Half a
    // second after Stop, the 5 youngest are left.
    const auto countAfter = [&](float seconds) {
        Run(seconds);
        std::vector<Particle> particles;
        effect.CollectParticles(particles);
        return particles.size();
    };
    EXPECT_EQ(countAfter(1), 0u);
    effect.Play();
    EXPECT_EQ(countAfter(0.25f), 23u);
    EXPECT_EQ(countAfter(5), 10u);
    effect.Stop();
    EXPECT_EQ(countAfter(0.5f), 5u);
    EXPECT_EQ(countAfter(0.6f), 0u);
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    node.Deactivate();
    node.Activate();
    // Switching the node off ends the effect, and switching it on again does not resume it.
    EXPECT_EQ(countAfter(0.1f), 0u);
}

} // namespace
} // namespace sh
