/*
 * Turns tokens into measured pieces once, then sets them in lines as often as asked. The
 * constructor looks up each glyph and sprite and notes the ones it can't find. Arrange repeatedly
 * asks EndOfLine where a line stops and PlaceLine to position it, then shifts everything by the
 * full width. Pens are overwritten on each run, so arranging again at another width needs no
 * reset.
 */
#include "engine/ui/TextLayout.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8.h"

namespace sh {

namespace {

constexpr float LINE_HEIGHT = 1.2f;
constexpr float CAPITAL_HEIGHT = 0.73f;
constexpr float SPRITE_HEIGHT = 1.15f;
constexpr float SPRITE_MARGIN = 0.1f;
/// From here on are the scripts that are written without spaces.
constexpr char32_t FIRST_IDEOGRAPH = 0x2e80;

} // namespace

TextLayout::TextLayout(const std::vector<TextToken>& tokens, Assets& assets) {
    for (const TextToken& token : tokens) {
        const Piece piece{.Type = token.Type, .Scale = token.Scale, .Tint = token.Tint, .Bold = token.Bold};
        if (token.Type == TextToken::Kind::Character)
            AddGlyph(piece, token.Name, assets);
        else if (token.Type == TextToken::Kind::Sprite)
            AddSprite(piece, token.Name, assets);
        else
            _pieces.push_back(piece);
    }
}

void TextLayout::AddGlyph(Piece piece, std::string_view character, Assets& assets) {
    const auto& glyphs = assets.Shared<FontAtlas>(FontAtlas::NAME).Glyphs;
    const auto found = glyphs.find(character);
    if (found == glyphs.end())
        return _missing.push_back(fmt::format("the glyph U+{:04X}", static_cast<uint32_t>(CodePointOf(character))));
    piece.Box = ToRect(found->second.Box * piece.Scale);
    piece.Uv = found->second.Uv;
    piece.Advance = found->second.Advance * piece.Scale;
    piece.IsSpace = character == " ";
    // Ideographs may end a line without a space after them.
    piece.CanEndLine = piece.IsSpace || CodePointOf(character) >= FIRST_IDEOGRAPH;
    _pieces.push_back(piece);
}

void TextLayout::AddSprite(Piece piece, std::string_view name, Assets& assets) {
    const Sprite sprite = Sprite::Find(assets, name);
    if (!sprite)
        return _missing.push_back(fmt::format("the sprite \"{}\"", name));
    const Vec2 size(SPRITE_HEIGHT * sprite.Frame().Aspect, SPRITE_HEIGHT);
    // Centres the sprite on the height of capitals: at scale 1 it reaches from 0.21 below the
    // baseline to 0.94 above.
    const Vec2 corner(SPRITE_MARGIN, (CAPITAL_HEIGHT - SPRITE_HEIGHT) / 2);
    piece.Box = {corner * piece.Scale, (corner + size) * piece.Scale};
    piece.Uv = sprite.Frame().Uv;
    piece.Advance = (size.x + 2 * SPRITE_MARGIN) * piece.Scale;
    _pieces.push_back(piece);
}

void TextLayout::Arrange(float maxWidth, float lineSpacing, float alignment) {
    _size = {};
    float top = 0;
    for (size_t first = 0; first < _pieces.size();) {
        const size_t end = EndOfLine(first, maxWidth);
        const float height = PlaceLine(first, end, top, alignment);
        // Line spacing moves the next line but adds nothing below the last: three lines of 1.2 at
        // spacing 1.5 start at 0, 1.8 and 3.6 and end at 4.8.
        _size.y = top + height;
        top += height * lineSpacing;
        first = end;
    }
    // Lines were aligned about x = 0, and the widest is known only now. The shift makes x run from
    // the text's left edge.
    for (Piece& piece : _pieces)
        piece.Pen.x += _size.x * alignment;
}

// A word that is too long by itself overhangs rather than being cut in two.
size_t TextLayout::EndOfLine(size_t first, float maxWidth) const {
    // Equal to first for as long as no break has been found. The result is always beyond first,
    // which keeps the loop in Arrange moving.
    size_t lastBreak = first;
    float width = 0;
    for (size_t i = first; i < _pieces.size(); ++i) {
        const Piece& piece = _pieces[i];
        // The break belongs to the line it ends, so an empty line still has a piece to take its
        // height from.
        if (piece.Type == TextToken::Kind::LineBreak)
            return i + 1;
        width += piece.Advance;
        // A space may overhang, so it stays at the end of its line instead of opening the next.
        if (width > maxWidth && !piece.IsSpace && lastBreak > first)
            return lastBreak;
        if (piece.CanEndLine)
            lastBreak = i + 1;
    }
    return _pieces.size();
}

/// Aligns the line about x = 0, and returns its height.
float TextLayout::PlaceLine(size_t first, size_t end, float top, float alignment) {
    float pen = 0, width = 0, scale = 0;
    for (size_t i = first; i < end; ++i) {
        Piece& piece = _pieces[i];
        piece.Pen.x = pen;
        pen += piece.Advance;
        scale = std::max(scale, piece.Scale);
        // Trailing spaces move the pen but not the width, so they don't push aligned text off its
        // place.
        if (!piece.IsSpace && piece.Advance > 0)
            width = pen;
    }
    // Centres the capitals of the line's largest scale within its height: at scale 1 the baseline
    // is 0.965 below the top, leaving 0.235 above and below them.
    const float baseline = -top - scale * (LINE_HEIGHT + CAPITAL_HEIGHT) / 2;
    for (size_t i = first; i < end; ++i)
        _pieces[i].Pen = {_pieces[i].Pen.x - width * alignment, baseline};
    _size.x = std::max(_size.x, width);
    return scale * LINE_HEIGHT;
}

} // namespace sh
