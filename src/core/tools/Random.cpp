#include "core/tools/Random.h"

#include <limits>
#include <numeric>
#include <random>

namespace sh {

namespace {

// The standard fixes this engine's output, but not that of its distributions.
std::mt19937 generator;

} // namespace

void Random::Seed(uint32_t seed) {
    generator.seed(seed);
}

float Random::Value() {
    return static_cast<float>(Range(0, std::numeric_limits<int>::max())) * 0x1p-31f;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>((generator() * span) >> 32));
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

int Random::GetRandomItemIndex(const std::vector<float>& weights) {
    if (weights.empty())
        return -1;
    const float draw = Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    const int last = static_cast<int>(weights.size()) - 1;
    float passed = 0;
    for (int i = 0; i < last; ++i) {
        if (weights[i] >= draw - passed)
            return i;
        passed += weights[i];
    }
    return last;
}

} // namespace sh
