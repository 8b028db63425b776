#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "engine/physics/SensorGrid.h"

namespace sh {
namespace {

// Sensors of every kind wander, grow and shrink; the grid must always find exactly what a look at each one finds.
TEST(SensorGridTest, FindsWhatTryingEverySensorFindsWhileTheyMoveAndChangeSize) {
    std::mt19937 random(5);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto sensor = [&](Vec2 near) {
        // Mostly small, some larger than the grid's small ones, some far outside where the grid was laid out.
        const float pick = between(0, 1);
        const Vec2 size =
            pick < 0.8f ? Vec2(between(0.1f, 1.5f), between(0.1f, 1.5f)) : Vec2(between(3, 9), between(0.5f, 6));
        const Vec2 corner = pick > 0.95f ? near + between(-300, 300) : near + Vec2(between(-2, 2), between(-2, 2));
        return Rect{corner, corner + size};
    };

    std::vector<Rect> bounds;
    for (int i = 0; i < 150; ++i)
        bounds.push_back(sensor(Vec2(between(-20, 20), between(-15, 15))));
    SensorGrid grid;
    grid.Reset(bounds);

    for (int round = 0; round < 200; ++round) {
        for (int move = 0; move < 10; ++move) {
            const auto which = static_cast<uint32_t>(random() % bounds.size());
            const Rect next = sensor(bounds[which].Min);
            // Half of them only change their size, in place.
            bounds[which] = move % 2 ? next : Rect{bounds[which].Min, bounds[which].Min + next.Size()};
            grid.Move(which, bounds[which]);
        }
        const Rect probe = sensor(Vec2(between(-20, 20), between(-15, 15)));
        std::vector<uint32_t> found, expected;
        grid.ForEachNear(probe, [&](uint32_t other) { found.push_back(other); });
        for (uint32_t i = 0; i < bounds.size(); ++i)
            if (probe.Overlaps(bounds[i]))
                expected.push_back(i);
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, expected) << "round " << round;
    }
}

// The grid looks back only as far as its largest small sensor, so growing where it stands must widen that.
TEST(SensorGridTest, ASensorThatGrowsWhereItStandsIsFoundFromFarther) {
    SensorGrid grid;
    grid.Reset({{{0, 0}, {0.5f, 0.5f}}, {{10, 10}, {10.5f, 10.5f}}});
    grid.Move(0, {{0, 0}, {3.5f, 3.5f}});
    std::vector<uint32_t> found;
    grid.ForEachNear({{3, 3}, {3.2f, 3.2f}}, [&](uint32_t other) { found.push_back(other); });
    EXPECT_EQ(found, std::vector<uint32_t>{0});
}

} // namespace
} // namespace sh
