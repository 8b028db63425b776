#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace sh {

class Assets;

struct TextToken {
    enum class Kind { Character, Sprite, LineBreak };

    Kind Type = Kind::Character;
    /// The character's bytes or the sprite's name, pointing into the source.
    std::string_view Name;
    /// Of the text's own size.
    float Scale = 1;
    std::optional<Color> Tint;
    bool Bold = false;
};

/// Takes any text at all: what is not a well-formed tag comes out as the characters that were written.
std::vector<TextToken> ParseRichText(std::string_view text, float fontSize, Assets& palette);

} // namespace sh
