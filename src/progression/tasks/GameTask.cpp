/*
 * Tracks one task from its config row: which game events count, how far the count has come, and
 * the texts for its goal and reward. Process filters an event by its arguments, turns it into an
 * amount and passes that to Increment, which completes and finishes the task when it is due. The
 * count moves only while the task is in progress, except through StartFrom.
 */
#include "progression/tasks/GameTask.h"

#include <optional>

#include <fmt/format.h>

#include "core/balance/BalanceConfig.h"
#include "core/tools/PrettyPrint.h"
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"

namespace sh {

namespace {

/// Things done again and again, whose texts may name the goal.
constexpr GameEvents CHORES[] = {GameEvents::ServeCriminal,  GameEvents::AppeasedPrisoner, GameEvents::GotRewardCase,
                                 GameEvents::VipInCell,      GameEvents::PutPrisoner,      GameEvents::ConvictCriminal,
                                 GameEvents::SendPoliceCar,  GameEvents::SendSWATCar,      GameEvents::PutDogs,
                                 GameEvents::VisitorGotItem, GameEvents::DogGotItem};

/// Nothing for an event that no task counts.
std::optional<float> CountOf(GameEvents type, const Arguments& parameters) {
    // These two carry their amount as the first argument, so one event can count for several;
    // without it they count 0. They are also in CHORES, so this test must come first.
    if (type == GameEvents::PutPrisoner || type == GameEvents::PutDogs)
        return parameters.TryGet<float>(0).value_or(0);
    if (type == GameEvents::BuyPoint || type == GameEvents::BuyUpgrade || Contains(CHORES, type))
        return 1;
    return std::nullopt;
}

std::string WithGoal(std::string text, float goal) {
    constexpr std::string_view PLACEHOLDER = "%1";
    // Replaces every placeholder, not just the first. The loop ends because a printed number
    // contains no percent sign.
    for (size_t at; (at = text.find(PLACEHOLDER)) != std::string::npos;)
        text.replace(at, PLACEHOLDER.size(), fmt::format("{0}", goal));
    return text;
}

} // namespace

int GameTask::ID() const {
    return _config.ID;
}

int GameTask::Region() const {
    return _config.Region;
}

GameEvents GameTask::Type() const {
    return _config.TaskType;
}

float GameTask::NeedCount() const {
    return static_cast<float>(_config.ActionCount);
}

// For BuyPoint, a Var1 of 3 accepts only events whose second argument is 3, while 0 or text that
// is not a number accepts any point of the type. A BuyUpgrade event without a parameter is
// accepted.
bool GameTask::Accepts(const Arguments& parameters) const {
    if (Type() == GameEvents::BuyPoint)
        return parameters.TryGet<PointType>(0) == _config.PointType &&
               (GetParam1() <= 0 || parameters.TryGet<int>(1) == GetParam1());
    if (Type() == GameEvents::BuyUpgrade)
        return parameters.TryGet<GameParamType>(0).value_or(_config.ParamType) == _config.ParamType;
    return true;
}

void GameTask::Process(const Arguments& parameters) {
    if (!Accepts(parameters))
        return;
    if (const std::optional<float> count = CountOf(Type(), parameters))
        Increment(*count);
    // Comes even when nothing was counted. A step counted in progress has already raised it in
    // Increment, so handlers must bear repeats.
    OnUpdate(*this);
}

void GameTask::Increment(float count) {
    if (_state != TaskState::InProgress)
        return;
    // Extra is lost: at 4 of 5, a count of 3 gives 5.
    _currentCount = std::clamp(_currentCount + count, 0.0f, NeedCount());
    OnUpdate(*this);
    if (IsDue()) {
        Complete();
        Finish();
    }
}

void GameTask::StartFrom(float count) {
    // Can only raise the count: at 2 of 5, a start of 1 stays 2, 4 gives 4 and 9 gives 5. It
    // raises no event and does not complete the task.
    _currentCount = std::clamp(count, _currentCount, NeedCount());
}

void GameTask::Complete() {
    if (_state != TaskState::InProgress)
        return;
    _state = TaskState::Completed;
    OnCompleted(*this);
}

void GameTask::Finish() {
    // Works from any earlier state, and the exchange lets OnFinished be raised only on the first
    // call.
    if (std::exchange(_state, TaskState::Finished) != TaskState::Finished)
        OnFinished(*this);
}

int GameTask::GetParam1() const {
    return TryParseInt(_config.Var1).value_or(0);
}

int GameTask::GetParam2() const {
    return TryParseInt(_config.Var2).value_or(0);
}

int GameTask::GetItemLevel() const {
    return TryParseInt(_config.Var3).value_or(0);
}

std::string GameTask::GetTaskText() const {
    // Without a text the name of the event type is localized instead, but an upgrade task returns
    // its empty text as it is.
    if (_config.TaskText.empty() && Type() != GameEvents::BuyUpgrade)
        return PrettyPrint::ToLocalized(NameOf(Type()));
    return Contains(CHORES, Type()) ? WithGoal(_config.TaskText, NeedCount()) : _config.TaskText;
}

std::string GameTask::GetRewardIcon() const {
    const GameParamType type = _config.Reward.Type;
    // Only soft and hard currency have an icon here; any other reward gives an empty string.
    if (type != GameParamType::Soft && type != GameParamType::Hard)
        return "";
    return fmt::format("<sprite name={}>+{}", NameOf(type), PrettyPrint::ToFormattedString(GetRewardCount()));
}

std::string GameTask::GetRewardImageStr() const {
    if (_config.Reward.Type == GameParamType::Soft)
        return "cash-1";
    return _config.Reward.Type == GameParamType::Hard ? "diamonds-1" : "";
}

float GameTask::GetRewardCount() const {
    return _config.Reward.Amount;
}

} // namespace sh
