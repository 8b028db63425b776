/*
 * Reads a reward from its members or from a short text in which dashes part the type, amount and
 * id.
 */
#include "core/balance/Reward.h"

#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"

namespace sh {

void Reward::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, Id, Amount);
}

std::optional<Reward> Reward::Parse(std::string_view text) {
    const std::vector<std::string> parts = SplitText(ToLower(text), '-');
    const EnumMember* type = FindIf(EnumTableOf<GameParamType>().Members(),
                                    [&](const EnumMember& member) { return ToLower(member.Name) == parts[0]; });
    // A missing amount means 1 but an unreadable one becomes 0, so "Hard" is one and "Hard-x" is
    // refused below. An unreadable id merely becomes 0.
    const Reward reward{
        .Type = type ? static_cast<GameParamType>(type->Value) : GameParamType::None,
        .Id = parts.size() > 2 ? TryParseInt(parts[2]).value_or(0) : 0,
        .Amount = parts.size() > 1 ? static_cast<float>(TryParseNumber(parts[1]).value_or(0)) : 1,
    };
    return reward.Type != GameParamType::None && reward.Amount != 0 ? std::optional(reward) : std::nullopt;
}

} // namespace sh
