/*
 * Draws rich text inside its rectangle, shrinking it if need be. A change drops the cached layout;
 * the next measurement or painting parses the text again and arranges it in ems, which are scaled
 * by a font size only when placed. Measuring and fitting share that one layout, so each
 * measurement voids the fit and Paint restores it before drawing. Shadow, outline, faces and
 * sprites are then laid over one another in that order.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPainter.h"

namespace sh {

SH_COMPONENT(Text);

namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
constexpr float SHRINK_STEP = 0.94f;
constexpr float MIN_SHRINK = 0.25f;
// In ems.
constexpr float LEADING = 0.2f;
constexpr float BOLD_WEIGHT = 0.015f;
// Also written out in the message in Describe, so change both together.
constexpr float MAX_OUTLINE = 0.18f;

Rect PlaceOf(const TextLayout::Piece& piece, Vec2 corner, float size) {
    return {corner + (piece.Pen + piece.Box.Min) * size, corner + (piece.Pen + piece.Box.Max) * size};
}

} // namespace

// Defined here because the unique_ptr member needs the complete TextLayout, which the header only
// declares.
Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    SH_FIELDS(fields, _text, _size, _align, _wrap, _shrink, _fitWidth, _lineSpacing, _outline, _shadow, _outlineColor);
    fields.Check(_size > 0, "a text size above 0");
    fields.Check(_outline >= 0 && _outline <= MAX_OUTLINE, "an outline from 0 to 0.18");
}

void Text::Construct() {
    Graphic::Construct();
    OnChanged();
}

void Text::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    OnChanged();
}

// The text must be parsed again too, since a size tag without a percent sign is taken relative to
// this size.
void Text::SetFontSize(float size) {
    _size = size;
    OnChanged();
}

void Text::SetFitWidth(bool fit) {
    _fitWidth = fit;
    OnChanged();
}

// With fit to width on, this measures at once instead of waiting for the next drawing.
void Text::OnChanged() {
    _layout.reset();
    _fittedBox.reset();
    if (_fitWidth)
        GetRectTransform().SetSize({PreferredWidth(), GetRectTransform().Size().y});
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextToken& token : ParseRichText(_text, _size, *_assets))
        if (token.Type != TextToken::Kind::Sprite)
            plain += token.Type == TextToken::Kind::LineBreak ? " " : token.Name;
    return plain;
}

float Text::PreferredWidth() {
    return Measure(_size, UNLIMITED).x;
}

float Text::PreferredHeight() {
    return Measure(_size, GetRectTransform().Size().x).y;
}

void Text::Check() {
    Layout();
}

TextLayout& Text::Layout() {
    if (!_layout) {
        _layout = std::make_unique<TextLayout>(ParseRichText(_text, _size, *_assets), *_assets);
        // Logged when a layout is built, so a lasting gap is not repeated every frame.
        for (const std::string& missing : _layout->Missing())
            Log::Error("{}: the atlas lacks {}", GetNode().Path(), missing);
    }
    return *_layout;
}

Vec2 Text::Measure(float size, float width) {
    // Arranging moves the pens of the shared layout, so whatever fit it held is lost.
    _fittedBox.reset();
    Layout().Arrange(_wrap && !_fitWidth && width > 0 ? width / size : UNLIMITED, _lineSpacing, ShareOf(_align).x);
    return _layout->Size() * size;
}

// A side of no length sets no limit.
void Text::FitInto(Vec2 box) {
    const Vec2 room(box.x > 0 && !_fitWidth ? box.x : UNLIMITED, box.y > 0 ? box.y : UNLIMITED);
    // Each step arranges anew, since a smaller size changes where lines wrap. From size 48 it
    // tries 48, 45.12 and so on, and gives up at the first size of 12 or less even if the text
    // still overflows.
    for (_fittedSize = _size;; _fittedSize *= SHRINK_STEP) {
        const Vec2 extent = Measure(_fittedSize, box.x);
        // The leading of one line is let off: a line at size 48 is 57.6 high but needs only 48 of
        // room. The small factor absorbs rounding.
        const bool fits = extent.x <= room.x && extent.y - LEADING * _fittedSize <= room.y * 1.001f;
        if (fits || !_shrink || _fittedSize <= _size * MIN_SHRINK)
            break;
    }
    // Has to come last, because Measure clears it.
    _fittedBox = box;
}

// All the outlines go under all the faces, or each letter's would bite into its neighbour.
void Text::Paint(UiPainter& painter) {
    const Rect rect = GetRectTransform().LocalRect();
    // A set box also implies a built layout, as OnChanged drops both together; the lines below
    // depend on that.
    if (_fittedBox != rect.Size())
        FitInto(rect.Size());
    const Vec2 extent = _layout->Size() * _fittedSize;
    // The top left of the text, from which the pens run downwards. With 100 of height, text 40
    // high and a share of 0.5, it lies 70 above the bottom.
    const Vec2 corner = rect.Min + (rect.Size() - extent) * ShareOf(_align) + Vec2(0, extent.y);

    if (_outline > 0) {
        // The layers below show through a fading face, so they fade sooner.
        const Color ink = _outlineColor.WithAlpha(_outlineColor.A * Alpha());
        if (_shadow > 0)
            PaintGlyphs(painter, corner - Vec2(0, _shadow * _fittedSize), _outline, ink);
        PaintGlyphs(painter, corner, _outline, ink);
    }
    PaintGlyphs(painter, corner, 0, std::nullopt);
    PaintSprites(painter, corner);
}

void Text::PaintGlyphs(UiPainter& painter, Vec2 corner, float weight, std::optional<Color> color) const {
    for (const TextLayout::Piece& piece : _layout->Pieces()) {
        if (piece.Type != TextToken::Kind::Character || piece.IsSpace)
            continue;
        const Color tint = color.value_or(piece.Tint.value_or(GetColor().WithAlpha(1)));
        UiQuad quad = UiQuad::Textured(UiBrush::Glyph, PlaceOf(piece, corner, _fittedSize), piece.Uv, tint);
        // A threshold of 0.5 is the letter's own edge. Weight lowers it and so thickens the
        // letter, reaching 0 when the weight equals SPREAD.
        quad.Style.y = 0.5f - 0.5f * (weight + (piece.Bold ? BOLD_WEIGHT : 0)) / FontAtlas::SPREAD;
        painter.Draw(quad);
    }
}

void Text::PaintSprites(UiPainter& painter, Vec2 corner) const {
    for (const TextLayout::Piece& piece : _layout->Pieces())
        if (piece.Type == TextToken::Kind::Sprite)
            painter.Draw(UiQuad::Textured(UiBrush::Sprite, PlaceOf(piece, corner, _fittedSize), piece.Uv, Color()));
}

} // namespace sh
