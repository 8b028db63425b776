#pragma once

#include <optional>
#include <string_view>

#include "core/enums/GameParamType.h"

namespace sh {

class Fields;

struct Reward {
    GameParamType Type = GameParamType::None;
    int Id = 0;
    float Amount = 0;

    void Describe(Fields& fields);
    /// "Soft-150", "Hard" for one, or "Soft-150-3" with an id. Nothing for an unknown type or an amount of 0.
    static std::optional<Reward> Parse(std::string_view text);
};

} // namespace sh
