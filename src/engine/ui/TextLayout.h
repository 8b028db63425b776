#pragma once

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace sh {

/// A text's glyphs and sprites, set in lines. Every length is in ems of the text's size.
class TextLayout {
public:
    struct Piece {
        TextToken::Kind Type;
        /// From its pen.
        Rect Box;
        Vec4 Uv{0};
        float Advance = 0;
        float Scale = 1;
        std::optional<Color> Tint;
        bool Bold = false;
        bool IsSpace = false;
        bool CanEndLine = false;
        /// From the top left of the whole text.
        Vec2 Pen{0};
    };

    TextLayout(const std::vector<TextToken>& tokens, Assets& assets);

    /// Breaks lines between words to stay within a width, and aligns them: 0 to the left, 1 to the right.
    void Arrange(float maxWidth, float lineSpacing, float alignment);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// As last arranged.
    Vec2 Size() const { return _size; }
    /// The characters and sprites that the atlases lack. They are left out.
    const std::vector<std::string>& Missing() const { return _missing; }

private:
    void AddGlyph(Piece piece, std::string_view character, Assets& assets);
    void AddSprite(Piece piece, std::string_view name, Assets& assets);
    size_t EndOfLine(size_t first, float maxWidth) const;
    float PlaceLine(size_t first, size_t end, float top, float alignment);

    std::vector<Piece> _pieces;
    std::vector<std::string> _missing;
    Vec2 _size{0};
};

} // namespace sh
