/*
 * Measures the processor's work on a crowded scene, once for the animations alone and once for a
 * whole game step followed by building the frame. Each benchmark sets up its own crowd before the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Templates.h"
#include "engine/render/Stage.h"
#include "engine/render/frame/Frame.h"
#include "engine/render/frame/View.h"
#include "shell/desktop/HeadlessPlatform.h"

namespace sh {
namespace {

/// 40 people and 300 bills in view, among 1,500 pieces of furniture.
constexpr std::string_view CROWD = R"({"children": [
    {"position": [0, 2.75, -2.17], "rotation": [50, 0, 0], "Camera": {}},
    {"position": [-25, 0, -10], "repeat": {"count": 50, "step": [1, 0, 0]}, "children": [
        {"ModelRenderer": {"parts": [{"box": 0.2, "repeat": {"count": 4, "step": [0, 0.2, 0]}}]},
         "repeat": {"count": 30, "step": [0, 0, 0.7]}}]},
    {"position": [-0.8, 0, -0.5], "repeat": {"count": 5, "step": [0.4, 0, 0]}, "children": [
        {"Animator": {"controller": "animators/person"}, "ModelRenderer": {"model": "models/characters/staff#security"},
         "repeat": {"count": 8, "step": [0, 0, 0.5]}},
        {"ModelRenderer": {"parts": [{"box": [0.16, 0.04, 0.09]}]}, "repeat": {"count": 60, "step": [0, 0, 0.05]}}]}]})";

// The platform is declared before the engine that is built on it, and so is also destroyed after
// it. The scene has 5 columns of 8 people and 60 bills, and 50 rows of 30 pieces of furniture.
struct Crowd {
    Crowd() { Game.Get<Templates>().Build(Json::Parse(CROWD), Game.Root()); }

    HeadlessPlatform Outside;
    Engine Game{Outside.Get()};
};

void AnimationStep(benchmark::State& state) {
    // Built outside the loop, so loading the scene is not timed.
    Crowd crowd;
    AnimationSystem& animations = crowd.Game.Get<AnimationSystem>();
    for ([[maybe_unused]] auto iteration : state)
        animations.Step(1.0f / 60);
}
BENCHMARK(AnimationStep)->Unit(benchmark::kMillisecond);

/// Everything that drawing costs the processor before the first GL call.
void FramePreparation(benchmark::State& state) {
    // One frame serves all iterations, and the triangles are counted from its last build, after
    // the timing.
    Crowd crowd;
    const Stage& stage = crowd.Game.Get<Stage>();
    Frame frame;
    for ([[maybe_unused]] auto iteration : state) {
        // This step is timed along with the build. It moves the animations on, so that successive
        // frames differ.
        crowd.Game.Step(1.0f / 60);
        frame.Build(stage, View(*stage.MainCamera()));
    }
    // The casters are drawn twice, and so is what shows through.
    for (const Pass pass : {Pass::Shadow, Pass::Shadow, Pass::Solid, Pass::Ground, Pass::ShowsThrough,
                            Pass::ShowsThrough, Pass::SeeThrough})
        state.counters["triangles"] += static_cast<double>(frame.GetBatch(pass).Indices().size()) / 3;
}
BENCHMARK(FramePreparation)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sh
