#pragma once

#include "core/enums/GamePlayElement.h"
#include "engine/ui/Sprite.h"

namespace sh {

/// How an amount of one currency turns into flying icons.
struct ResourceBubbleSetup {
    GamePlayElement Type{};
    /// The amount that one icon stands for.
    int Conversion = 1;
    int Max = 10;
    Sprite Icon;

    void Describe(Fields& fields) {
        SH_FIELDS(fields, Type, Conversion, Max, Icon);
        fields.Check(Conversion > 0, "a Conversion above 0");
    }
};

} // namespace sh
