/*
 * Holds an order line, and a variant that tracks progress and tells listeners through an event.
 */
#pragma once

#include "core/enums/GameParamType.h"
#include "engine/base/Event.h"

namespace sh {

class Fields;

/// One line of an order.
struct RequireItem {
    GameParamType Type{};
    int Count = 0;

    RequireItem() = default;
    RequireItem(GameParamType type, int count) : Type(type), Count(count) {}

    void Describe(Fields& fields);
};

struct RequireProgressItem : RequireItem {
    using RequireItem::RequireItem;

    float ProgressCount = 0;
    Event<> ProgressUpdate;

    // 2 of 4 gives 0.5, and a Count of 0 gives 0 instead of a division by zero.
    float NormalizeProgress() const { return Count > 0 ? ProgressCount / static_cast<float>(Count) : 0; }
    void UpdateProgress(int amount);
};

} // namespace sh
