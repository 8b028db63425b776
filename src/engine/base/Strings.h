#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sh {

// Only the ASCII letters change.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Empty parts are kept, so there is always at least one.
std::vector<std::string> SplitText(std::string_view text, char separator);

// The whole text must be the number.
std::optional<int> TryParseInt(std::string_view text);
std::optional<double> TryParseNumber(std::string_view text);

} // namespace sh
