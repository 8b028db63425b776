#pragma once

#include "core/Interfaces.h"
#include "core/enums/GameParamType.h"
#include "engine/base/Event.h"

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

    int IntValue() const { return static_cast<int>(Value); }

    void Change(float delta) { SetValue(Value + delta); }

    void SetValue(float value, bool updateEvent = true) {
        Value = value;
        if (updateEvent)
            UpdatedEvent();
    }
};

} // namespace sh
