#pragma once

#include "core/Interfaces.h"
#include "core/enums/GameParamType.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace sh {

/// One named value of one owner. GameParamFactory makes them.
class GameParam final : public Object {
public:
    GameParam(const IGameParam* owner, GameParamType type, float value) : Owner(owner), Type(type), Value(value) {}

    Event<> UpdatedEvent;
    const Ref<const IGameParam> Owner;
    const GameParamType Type;
    /// Writing it directly raises nothing.
    float Value;

    /// Truncated; a value beyond the range of int gives the nearer end of it.
    int IntValue() const { return ClampToInt(Value); }

    void Change(float delta) { SetValue(Value + delta); }

    void SetValue(float value, bool updateEvent = true) {
        Value = value;
        if (updateEvent)
            UpdatedEvent();
    }
};

} // namespace sh
