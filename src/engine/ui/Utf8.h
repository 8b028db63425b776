#pragma once

#include <string_view>

namespace sh {

/// The bytes of the text's first character; a single byte where the text is malformed.
inline std::string_view FirstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    for (size_t i = 1; i < length; ++i)
        if (i >= text.size() || (text[i] & 0xc0) != 0x80)
            return text.substr(0, 1);
    return text.substr(0, length);
}

inline char32_t CodePointOf(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    char32_t code = character.size() == 1 ? lead : lead & (0x7f >> character.size());
    for (const char next : character.substr(1))
        code = code << 6 | (next & 0x3f);
    return code;
}

} // namespace sh
