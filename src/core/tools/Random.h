#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace sh {

/// Anything to pick by its weight.
template <class T>
concept IRandomizedByWeight = requires(const T& item) {
    { item.RandomWeight } -> std::convertible_to<float>;
};

/// Something to pick by weight.
template <class T>
struct RandomItem {
    T Type{};
    float RandomWeight = 0;
};

/// A bare weight, so that a list of weights is picked from as a list of items is.
struct RandomizedByWeightWrapper {
    float RandomWeight = 0;
};

/// The game's one generator. The same seed gives the same draws in every build.
class Random {
public:
    static void Seed(uint32_t seed);

    /// From 0 to 1.
    static float Value();
    /// Without `max`, unless it equals `min`.
    static int Range(int min, int max);
    static float Range(float min, float max) { return min + (max - min) * Value(); }
    static Vec2 InsideUnitCircle();

    /// -1 for an empty list.
    static int GetRandomItemIndex(const std::vector<float>& weights);

    /// The first item whose weight reaches the draw past the weights before it. -1 for an empty list.
    template <IRandomizedByWeight T>
    static int GetRandomItemIndex(const std::vector<T>& items) {
        if (items.empty())
            return -1;
        float sum = 0;
        for (const T& item : items)
            sum += item.RandomWeight;
        const float draw = Range(0.0f, sum);
        // Should rounding leave the draw beyond the sum, the last item is taken.
        const int last = static_cast<int>(items.size()) - 1;
        float passed = 0;
        for (int i = 0; i < last; ++i) {
            if (items[i].RandomWeight >= draw - passed)
                return i;
            passed += items[i].RandomWeight;
        }
        return last;
    }

    template <IRandomizedByWeight T>
    static T GetRandomItem(const std::vector<T>& items) {
        const int index = GetRandomItemIndex(items);
        return index < 0 ? T{} : items[index];
    }

    /// Any item, evenly. An empty list gives the default value and draws nothing.
    template <class List>
    static typename List::value_type RandomValue(const List& list) {
        return list.empty() ? typename List::value_type{} : list[Range(0, static_cast<int>(list.size()))];
    }
};

} // namespace sh
