#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sh {

/// A program's arguments, taken option by option. Each operation throws for a mistake in them.
class CommandLine {
public:
    CommandLine(int argc, char** argv) : _words(argv + 1, argv + argc) {}

    bool TakeFlag(std::string_view name);
    std::optional<std::string> Take(std::string_view name);
    std::vector<std::string> TakeAll(std::string_view name);
    std::optional<int> TakeNumber(std::string_view name);
    /// Like "540x960".
    std::optional<std::pair<int, int>> TakeSize(std::string_view name);

    void RejectTheRest() const;

private:
    std::vector<std::string> _words;
};

} // namespace sh
