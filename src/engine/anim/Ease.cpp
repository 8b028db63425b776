/*
 * Maps progress from 0 to 1 onto an eased curve. Only the In form of each curve is written out;
 * Evaluate derives Out by turning it round and InOut by joining two halves.
 */
#include "engine/anim/Ease.h"

#include "engine/base/Math.h"

namespace sh {

namespace {

float InBounce(float t) {
    // Four parabolas, each half as wide as the one before, counted from the end.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

constexpr float BACK_OVERSHOOT = 1.70158f;

constexpr float (*IN_CURVES[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f); },
    [](float t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); },
    InBounce,
};

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are answered exactly, because a curve may miss them: the exponential one gives
    // 2^-10 at 0, not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // OutQuad is 5, so index is 4: 4 / 3 picks curve 1, the square, and 4 % 3 = 1 picks Out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = IN_CURVES[index / 3];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace sh
