#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace sh {

/// Something to pick by weight.
template <class T>
struct RandomItem {
    T Type{};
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

    /// For items with a `RandomWeight`.
    template <class T>
    static int GetRandomItemIndex(const std::vector<T>& items) {
        std::vector<float> weights;
        for (const T& item : items)
            weights.push_back(item.RandomWeight);
        return GetRandomItemIndex(weights);
    }

    template <class T>
    static T GetRandomItem(const std::vector<T>& items) {
        return items.empty() ? T{} : items[GetRandomItemIndex(items)];
    }

    /// Any item, evenly. An empty list gives the default value and draws nothing.
    template <class List>
    static typename List::value_type RandomValue(const List& list) {
        return list.empty() ? typename List::value_type{} : list[Range(0, static_cast<int>(list.size()))];
    }
};

} // namespace sh
