/*
 * Translates game events with positional arguments into the names and parameters an analytics
 * service receives. The event wrapper picks a subset of events, words each one and logs it at
 * once, while the key-value wrapper just stores its wording for reading back. Both rely on the
 * sender's order of arguments, so a change where an event is raised must be matched in both
 * switches. Events that a switch does not list are dropped by the first and become an empty map in
 * the second.
 */
#include "services/analytics/AnalyticsWrappers.h"

#include <fmt/core.h>

#include "engine/platform/Analytics.h"
#include "services/analytics/SoftReceivedEventData.h"

namespace sh {

// The members' names are the texts sent.
enum class LevelFinishedResult { win, lose, manual_restart };
enum class ChangeCondition { milestone, buy, ad_watch };

namespace {

Json::Member Condition(ChangeCondition condition) {
    return {"condition", NameOf(condition)};
}

// Arguments 2 and 5 give "2_5". The event wrapper sends this as "point_2_5", the key-value wrapper
// as it is.
std::string PointName(const Arguments& args) {
    return fmt::format("{}_{}", args.Text(0), args.Text(1));
}

std::string TutorialPartName(const Arguments& args) {
    return fmt::format("level_{}_room_{}_part_{}", args.Text(0), args.Text(1), args.Text(2));
}

std::vector<Json::Member> KeyValues(GameEvents eventType, const Arguments& args) {
    // This compares enum values, so the order of GameEvents matters: whatever is declared between
    // these two is worded as a placement and never reaches the switch.
    if (eventType >= GameEvents::RewardRequest && eventType <= GameEvents::InterErrorDisplay)
        return {{"placement", args.Text(0)}};
    switch (eventType) {
    case GameEvents::AdOffer:
        return {{"type", args.Text(0)}};
    case GameEvents::LevelStart:
    case GameEvents::LevelFinish:
    case GameEvents::TaskFinished:
        return {{"id", args.Text(0)}};
    case GameEvents::BuyPoint:
        return {{"point", PointName(args)}};
    case GameEvents::BuyUpgrade:
        return {{"param", args.Text(0)}};
    case GameEvents::TutorialStepComplete:
        // Arguments 1, 2, 3 and 4 give "level_1_room_2_part_3_step_4". The event wrapper keeps the
        // step apart and sends it as the number 4.
        return {{"step", TutorialPartName(args) + "_step_" + args.Text(3)}};
    case GameEvents::LogError:
        return {{"condition", args.Text(0)}, {"stacktrace", args.Text(1)}};
    case GameEvents::PlayerLevelUp:
        return {{"level", args.Text(0)}};
    case GameEvents::SetUserPropertyLocation:
        return {{"location", args.Text(0)}};
    case GameEvents::BuySkin:
        return {{"skin", args.Text(0)}};
    case GameEvents::SoftReceived:
        // Argument 0 must be the report object itself, not a text; the same holds in the event
        // wrapper.
        return args.Get<SoftReceivedEventData>(0).GetKeyValueData().Members();
    default:
        return {};
    }
}

} // namespace

void EventAnalyticsWrapper::SendEvent(GameEvents eventType, const Arguments& args) {
    switch (eventType) {
    case GameEvents::AdOffer:
        return Send("ad_offer", {{"reward_type", args.Text(0)}});
    case GameEvents::LevelStart:
        return Send("level_start", {{"level_id", "level_" + args.Text(0)}});
    case GameEvents::LevelFinish:
        return Send("level_end", {{"level_id", "level_" + args.Text(0)}, {"result", NameOf(LevelFinishedResult::win)}});
    case GameEvents::BuyPoint:
        return Send("unlock", {{"content_id", "point_" + PointName(args)}, Condition(ChangeCondition::buy)});
    case GameEvents::BuySkin:
        return Send("unlock", {{"content_id", args.Text(0)}, Condition(ChangeCondition::buy)});
    case GameEvents::BuyUpgrade:
        // The level is read as an int so that it is sent as a number, unlike the arguments read as
        // texts.
        return Send("upgrade",
                    {{"content_id", args.Text(0)}, {"level", args.Get<int>(1)}, Condition(ChangeCondition::buy)});
    case GameEvents::TutorialStepComplete:
        return Send("tutorial", {{"step_name", TutorialPartName(args)}, {"step_num", args.Get<int>(3)}});
    case GameEvents::SoftReceived:
        return _service.LogEvent("transaction", args.Get<SoftReceivedEventData>(0).GetEventParameters());
    case GameEvents::ChangeLocation:
        return Send("new_location", {});
    case GameEvents::SetUserPropertyLocation:
        // This sets a property of the user and logs no event. Location 3 becomes "location-3".
        return _service.SetUserProperty("location", "location-" + args.Text(0));
    default:
        return;
    }
}

void EventAnalyticsWrapper::Send(std::string_view name, std::vector<Json::Member> parameters) {
    _service.LogEvent(name, Json::Object(std::move(parameters)));
}

void KeyValueAnalyticsWrapper::SendEvent(GameEvents eventType, const Arguments& parameters) {
    // The previous map is replaced even when the event has no wording, so an unlisted event clears
    // it.
    _parameters = Json::Object(KeyValues(eventType, parameters));
}

} // namespace sh
