#include "core/balance/BalanceConfig.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Renderer.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "shell/desktop/OffscreenContext.h"
#include "units/StationTest.h"
#include "world/player/PlayerView.h"

namespace sh {
namespace {

// What a modest phone draws sixty times a second, the shadows included.
constexpr int MOST_DRAW_CALLS = 100;
constexpr int MOST_TRIANGLES = 150'000;
constexpr int STAFF_UPGRADES = 5;
constexpr float FILLING_UP = 120;

class DrawBudgetTest : public StationTest, public testing::WithParamInterface<int> {
protected:
    /// A level with every pad bought, every member of staff hired, and a busy few minutes behind it.
    void OpenBusyStation(int level) {
        Open(Everything(), level);
        ASSERT_EQ(Get<LevelSystem>().CurrentLevel()->Id(), level);
        for (int step = 0; step < STAFF_UPGRADES; ++step) {
            for (const UpgradeParamConfig& table : Balance().UpgradePoliceParamConfig)
                Upgrade({table.Type});
            for (const auto type : {GameParamType::BusCapacity, GameParamType::BusCircle})
                Get<UpgradePointSystem>().UpgradeParam(PointType::BusPoint, 1, type);
        }
        Run(FILLING_UP);
    }
};

TEST_P(DrawBudgetTest, EveryViewOfTheFinishedStationKeepsWithinTheBudget) {
    ASSERT_NO_FATAL_FAILURE(OpenBusyStation(GetParam()));
    DrawStats busiest;
    // Each room and the street before it, on the tallest phone and in the widest window that still shows more of the
    // world.
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        Get<Screen>().Resize(size);
        const OffscreenContext context(size.x, size.y);
        Renderer renderer(GetEngine());
        for (const float x : {-12.f, -6.f, -2.6f, 0.f, 2.6f, 6.f, 12.f})
            for (const float z : {-2.f, 0.5f, 3.f, 5.5f}) {
                PlacePlayer({x, 0, z});
                Run(1);
                const DrawStats stats = renderer.Draw();
                EXPECT_LE(stats.DrawCalls, MOST_DRAW_CALLS) << "with the player at " << x << ", " << z;
                EXPECT_LE(stats.Triangles, MOST_TRIANGLES) << "with the player at " << x << ", " << z;
                busiest.DrawCalls = std::max(busiest.DrawCalls, stats.DrawCalls);
                busiest.Triangles = std::max(busiest.Triangles, stats.Triangles);
            }
    }
    // A world that was not drawn at all would keep within any budget.
    EXPECT_GT(busiest.Triangles, MOST_TRIANGLES / 5);
    RecordProperty("busiest_draw_calls", busiest.DrawCalls);
    RecordProperty("busiest_triangles", busiest.Triangles);
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawBudgetTest, testing::Values(1, 2));

} // namespace
} // namespace sh
