#include "engine/base/Names.h"

namespace sh {

std::string_view detail::MemberName(std::string_view signature) {
    const std::string_view argument = TemplateArgument(signature);
    const std::string_view name = argument.substr(argument.find_last_of(":)") + 1);
    const bool isNumber = name.front() == '-' || (name.front() >= '0' && name.front() <= '9');
    return isNumber ? std::string_view() : name;
}

EnumTable::EnumTable(int firstValue, std::initializer_list<const char*> signatures) {
    int value = firstValue;
    for (const char* signature : signatures) {
        if (const auto name = detail::MemberName(signature); !name.empty())
            _members.push_back({value, name});
        ++value;
    }
}

std::string_view EnumTable::NameOf(int value) const {
    for (const EnumMember& member : _members)
        if (member.Value == value)
            return member.Name;
    return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const EnumMember& member : _members)
        if (member.Name == name)
            return member.Value;
    return std::nullopt;
}

} // namespace sh
