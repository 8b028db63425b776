/*
 * Turns argument values into text, for display and for the message of a failed Get.
 */
#include "core/tools/Arguments.h"

#include <fmt/core.h>

namespace sh {

std::string Argument::TextOf(bool value) {
    return value ? "True" : "False";
}

// Kept apart from double because fmt writes the shortest digits that restore the type: 0.1f gives
// "0.1", but widened to double it would give "0.10000000149011612".
std::string Argument::TextOf(float value) {
    return fmt::format("{}", value);
}

std::string Argument::TextOf(double value) {
    return fmt::format("{}", value);
}

std::string Arguments::ToString() const {
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += i == 0 ? Text(i) : ", " + Text(i);
    return text;
}

void Arguments::ThrowMismatch(int index, std::string_view typeName) const {
    throw std::logic_error(fmt::format("Argument {} of [{}] is no {}", index, ToString(), typeName));
}

} // namespace sh
