#pragma once

#include <functional>
#include <map>
#include <optional>
#include <typeinfo>

#include "core/enums/GameEvents.h"
#include "core/enums/TutorialStepAction.h"

namespace sh {

struct TutorialConfig;

enum class TutorialNextStepCondition { None, Tap, PressedButton, Action, UIOpened, UIClosed, GoToNextStep };

/// What a tutorial step waits for.
struct StepEnd {
    using Goal = std::function<bool()>;

    TutorialNextStepCondition Condition = TutorialNextStepCondition::None;
    std::optional<GameEvents> Event{};
    /// For UIOpened and UIClosed.
    const std::type_info* Window = nullptr;
    /// An event is lost when it comes before its step, or before a restart. So a step also says how to tell from the
    /// station itself that there is nothing left to wait for. It is asked as the step starts, and often afterwards.
    Goal IsReached{};

    static StepEnd AtOnce() { return {TutorialNextStepCondition::GoToNextStep}; }
    static StepEnd When(Goal isReached) { return On(std::nullopt, std::move(isReached)); }
    static StepEnd On(std::optional<GameEvents> event, Goal isReached) {
        return {TutorialNextStepCondition::Action, event, nullptr, std::move(isReached)};
    }
};

/// What each action does. An action that is not listed makes no step.
using StepTable = std::map<TutorialStepAction, std::function<StepEnd(const TutorialConfig&)>>;

} // namespace sh
