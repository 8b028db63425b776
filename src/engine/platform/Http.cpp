/*
 * Stores response headers under lower-cased names and finds them again; the lookup does not fold
 * case itself.
 */
#include "engine/platform/Http.h"

#include <cctype>

namespace sh {

std::optional<std::string> HttpResponse::Header(const std::string& lowerCaseName) const {
    const auto found = Headers.find(lowerCaseName);
    return found == Headers.end() ? std::nullopt : std::optional(found->second);
}

void HttpResponse::AddHeaderLine(std::string_view line) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    std::string name(line.substr(0, colon));
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    std::string_view value = line.substr(colon + 1);
    // If the value is all blanks, the search gives npos and min cuts everything. Below, npos + 1
    // wraps to 0, which yields an empty value.
    value.remove_prefix(std::min(value.find_first_not_of(BLANKS), value.size()));
    Headers[name] = value.substr(0, value.find_last_not_of(BLANKS) + 1);
}

} // namespace sh
