/*
 * Measures navigation steps with many agents walking between random places on a floor divided by
 * walls. The floor and the agents are set up before the timed loop, which hands out new
 * destinations and then advances the navigation by a sixtieth of a second.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "shell/desktop/HeadlessPlatform.h"

namespace sh {
namespace {

/// 30 x 30, in 25 rooms with a door in each wall.
constexpr std::string_view FLOOR = R"({"NavGround": {"size": 30}, "children": [
    {"position": [-9, 0, -15], "repeat": {"count": 4, "step": [6, 0, 0]}, "children": [
        {"BoxCollider": {"size": [0.15, 1, 5.2]}, "repeat": {"count": 6, "step": [0, 0, 6]}}]},
    {"position": [-15, 0, -9], "repeat": {"count": 4, "step": [0, 0, 6]}, "children": [
        {"BoxCollider": {"size": [5.2, 1, 0.15]}, "repeat": {"count": 6, "step": [6, 0, 0]}}]}]})";

/// Each agent sets out for a new place as soon as it arrives, so the finding of paths is counted too.
void NavigationStep(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform.Get());
    Templates& templates = engine.Get<Templates>();
    templates.Build(Json::Parse(FLOOR), engine.Root());

    // A fixed seed, so that runs of one build get the same sequence of places.
    std::mt19937 random(1);
    // The floor reaches from -15 to 15; this stays half a unit inside its edge.
    std::uniform_real_distribution<float> across(-14.5f, 14.5f);
    const auto anywhere = [&] { return Vec3{across(random), 0, across(random)}; };
    // The benchmark's argument, 60 or 600, is the number of agents.
    std::vector<Ref<NavAgent>> agents(state.range());
    for (Ref<NavAgent>& agent : agents) {
        agent = &engine.Root().CreateChild("Walker").AddComponent<NavAgent>();
        agent->Warp(anywhere());
        agent->SetDestination(anywhere());
    }

    Navigation& navigation = engine.Get<Navigation>();
    for ([[maybe_unused]] auto iteration : state) {
        for (const Ref<NavAgent>& agent : agents)
            if (!agent->HasPath())
                agent->SetDestination(anywhere());
        navigation.Step(1.0f / 60);
    }
}
// 5000 steps are about 83 seconds of walking, the same for both crowds.
BENCHMARK(NavigationStep)->Arg(60)->Arg(600)->Iterations(5000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sh
