/*
 * Gathers amounts of soft currency by place and turns them into report parameters. UpdateParam
 * routes each amount to a sum, and Values lays the sums out under fixed names for both output
 * forms. The event form blanks the income sources in a spending report, while the key-value form
 * keeps them and turns numbers into texts, which ToString then joins.
 */
#include "services/analytics/SoftReceivedEventData.h"

#include <fmt/core.h>

#include "engine/base/Names.h"

namespace sh {

void SoftReceivedEventData::UpdateParam(SoftReceivedPlace place, int value) {
    // The total is a balance, so the latest value replaces the old one. A place without a sum is
    // ignored.
    if (place == SoftReceivedPlace::soft_total)
        _totalSoft = value;
    else if (int* sum = SumOf(place))
        *sum += value;
}

int* SoftReceivedEventData::SumOf(SoftReceivedPlace place) {
    switch (place) {
    case SoftReceivedPlace::cashier_1_room_1:
    // Both cashiers of the first room share one sum: 30 from one and 20 from the other report
    // room_1 as 50.
    case SoftReceivedPlace::cashier_2_room_1:
        return &_sums.Room1;
    case SoftReceivedPlace::cashier_room_2:
        return &_sums.Room2;
    case SoftReceivedPlace::cashier_room_3:
        return &_sums.Room3;
    case SoftReceivedPlace::cashier_room_4:
        return &_sums.Room4;
    case SoftReceivedPlace::swat_mission:
        return &_sums.Swat;
    case SoftReceivedPlace::auto_income_room_1:
        return &_sums.Room1Auto;
    case SoftReceivedPlace::auto_income_room_2:
        return &_sums.Room2Auto;
    case SoftReceivedPlace::reward_case:
        return &_sums.RewardedCase;
    default:
        return nullptr;
    }
}

Json SoftReceivedEventData::Values(bool withSources) const {
    const auto source = [&](int sum) { return withSources ? Json(sum) : Json(); };
    return Json::Object({
        {"type", NameOf(_type)},
        {"room_1", _sums.Room1},
        {"room_2", _sums.Room2},
        {"room_3", _sums.Room3},
        {"room_4", _sums.Room4},
        {"swat_mission", source(_sums.Swat)},
        {"auto_income_room_1", source(_sums.Room1Auto)},
        {"auto_income_room_2", source(_sums.Room2Auto)},
        {"reward_case", source(_sums.RewardedCase)},
        {"soft_total", _totalSoft},
    });
}

Json SoftReceivedEventData::GetEventParameters() const {
    return Values(_type == SoftReceivedType::income);
}

Json SoftReceivedEventData::GetKeyValueData() const {
    // Asking for the sources keeps nulls out, so each value is either a text already or a number
    // converted below, and ToString can read them all as strings.
    Json values = Values(true);
    for (Json::Member& member : values.EditMembers())
        if (member.Value.IsNumber())
            member.Value = member.Value.Dump();
    return values;
}

std::string SoftReceivedEventData::ToString() const {
    const Json values = GetKeyValueData();
    std::string text;
    // The text is still empty at the first member, which therefore gets no comma: "type = income,
    // room_1 = 50" and so on.
    for (const Json::Member& member : values.Members())
        text += fmt::format("{}{} = {}", text.empty() ? "" : ", ", member.Name, member.Value.AsString());
    return text;
}

} // namespace sh
