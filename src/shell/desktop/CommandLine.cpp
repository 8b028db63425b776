/*
 * Parses a program's arguments by removing what it recognises from one shared list of words. The
 * caller takes each option it knows, in any order that suits it, and calls RejectTheRest last,
 * when a word still in the list must be a mistake.
 */
#include "shell/desktop/CommandLine.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/Lists.h"

namespace sh {

namespace {

// The whole text must be digits that fit an int. "12px", " 12", "+12", "-1" and an empty text all
// throw.
int ToNumber(std::string_view text, std::string_view option) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < 0)
        throw std::invalid_argument(fmt::format("{}: expected a whole number, found \"{}\"", option, text));
    return number;
}

} // namespace

bool CommandLine::TakeFlag(std::string_view name) {
    return RemoveFirst(_words, name);
}

std::optional<std::string> CommandLine::Take(std::string_view name) {
    const auto option = std::find(_words.begin(), _words.end(), name);
    if (option == _words.end())
        return std::nullopt;
    if (option + 1 == _words.end())
        throw std::invalid_argument(fmt::format("{}: expected a value", name));
    std::string value = option[1];
    // Erasing invalidates the iterator, so the value is copied out first. Both words go, which is
    // also what brings the loop in TakeAll to an end.
    _words.erase(option, option + 2);
    return value;
}

std::vector<std::string> CommandLine::TakeAll(std::string_view name) {
    std::vector<std::string> values;
    while (const auto value = Take(name))
        values.push_back(*value);
    return values;
}

std::optional<int> CommandLine::TakeNumber(std::string_view name) {
    const auto text = Take(name);
    return text ? std::optional(ToNumber(*text, name)) : std::nullopt;
}

std::optional<std::pair<int, int>> CommandLine::TakeSize(std::string_view name) {
    const auto text = Take(name);
    if (!text)
        return std::nullopt;
    // "540x960" splits into 540 and 960. Without an x the second part is empty, and ToNumber
    // rejects it.
    const size_t by = text->find('x');
    return std::pair(ToNumber(text->substr(0, by), name),
                     ToNumber(by == std::string::npos ? "" : text->substr(by + 1), name));
}

void CommandLine::RejectTheRest() const {
    if (!_words.empty())
        throw std::invalid_argument(fmt::format("Unknown argument \"{}\"", _words.front()));
}

} // namespace sh
