/*
 * Takes its randomness from one shared generator. The integer Range is the only method here that
 * draws from it, and the others build on it, so an added or dropped call shifts the results that
 * follow.
 */
#include "core/tools/Random.h"

#include <limits>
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
    // The largest draw, 2^31 - 2, rounds to 2^31 as a float, so exactly 1 is possible.
    return static_cast<float>(Range(0, std::numeric_limits<int>::max())) * 0x1p-31f;
}

int Random::Range(int min, int max) {
    // Returns without a draw, leaving the sequence where it was.
    if (max <= min)
        return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales 32 random bits to the span: for a span of 10, a draw of 2^31 gives 5.
    return static_cast<int>(min + static_cast<int64_t>((generator() * span) >> 32));
}

Vec2 Random::InsideUnitCircle() {
    // Points in the corners of the square are drawn again, so the number of draws varies.
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

int Random::GetRandomItemIndex(const std::vector<float>& weights) {
    std::vector<RandomizedByWeightWrapper> wrapped;
    wrapped.reserve(weights.size());
    for (const float weight : weights)
        wrapped.push_back({weight});
    return GetRandomItemIndex(wrapped);
}

} // namespace sh
