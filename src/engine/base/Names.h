#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The names of types and of enumeration members, read from the compiler's own function signatures.

namespace sh {

namespace detail {

constexpr std::string_view TemplateArgument(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    return signature.substr(0, signature.rfind(']'));
}

constexpr std::string_view Unqualified(std::string_view name) {
    const size_t colon = name.substr(0, name.find('<')).rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

template <class T>
constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <auto Member>
constexpr const char* MemberSignature() {
    return __PRETTY_FUNCTION__;
}

/// Empty for a value without a name, which the compiler prints as a cast.
std::string_view MemberName(std::string_view signature);

} // namespace detail

template <class T>
constexpr std::string_view TypeName() {
    return detail::Unqualified(detail::TemplateArgument(detail::TypeSignature<T>()));
}

/// The values searched for names. Specialise it for an enumeration that reaches further.
template <class E>
struct EnumRange {
    static constexpr int Min = -1;
    static constexpr int Max = 110;
};

struct EnumMember {
    int Value;
    std::string_view Name;
};

/// The named members of an enumeration, by ascending value.
class EnumTable {
public:
    EnumTable(int firstValue, std::initializer_list<const char*> signatures);

    const std::vector<EnumMember>& Members() const { return _members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<EnumMember> _members;
};

template <class E>
const EnumTable& EnumTableOf() {
    using Range = EnumRange<E>;
    static const EnumTable table = []<int... I>(std::integer_sequence<int, I...>) {
        return EnumTable(Range::Min, {detail::MemberSignature<static_cast<E>(Range::Min + I)>()...});
    }
    (std::make_integer_sequence<int, Range::Max - Range::Min + 1>());
    return table;
}

/// Empty when the value has no name.
template <class E>
std::string_view NameOf(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumTableOf<E>().Members())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

} // namespace sh
