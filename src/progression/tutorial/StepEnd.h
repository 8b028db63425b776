#pragma once

#include <functional>
#include <map>
#include <typeinfo>

#include "core/enums/GameEvents.h"
#include "core/enums/TutorialStepAction.h"

namespace sh {

struct TutorialConfig;

enum class TutorialNextStepCondition { None, Tap, PressedButton, Action, UIOpened, UIClosed, GoToNextStep };

/// What a tutorial step waits for: the condition and its parameter, as the step returns them.
struct StepEnd {
    using Goal = std::function<bool()>;

    TutorialNextStepCondition Condition = TutorialNextStepCondition::None;
    /// For Action.
    GameEvents Event{};
    /// For UIOpened and UIClosed.
    const std::type_info* Window = nullptr;
    /// An event that comes before its step has started is lost, and so is one raised before a restart: the step
    /// would then wait for good. So a step may also say how to tell from the station that what it waits for is
    /// done already. The driver asks as the step starts, and lets it go on at once when it is.
    Goal IsReached{};
    /// Some events never come in our station, and the step would wait for good. The driver then asks IsReached
    /// every 0.1 s as well.
    bool IsPolled = false;

    static StepEnd Next() { return {TutorialNextStepCondition::GoToNextStep}; }
    static StepEnd WaitsFor(GameEvents event, Goal isReached = {}) {
        return {TutorialNextStepCondition::Action, event, nullptr, std::move(isReached)};
    }
    /// For an event that never comes here: the goal alone ends the step.
    static StepEnd PolledFor(GameEvents event, Goal isReached) {
        StepEnd end = WaitsFor(event, std::move(isReached));
        end.IsPolled = true;
        return end;
    }
};

/// What each action does. An action that is not listed makes no step.
using StepTable = std::map<TutorialStepAction, std::function<StepEnd(const TutorialConfig&)>>;

} // namespace sh
