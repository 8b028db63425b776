#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"

namespace sh {

class Assets;
class TextLayout;

/// Rich text: <color=#rrggbb>, <size=150%>, <b>, <br> and <sprite name=Soft>. It is laid out only when it is
/// drawn or measured, so setting it every frame is cheap.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// As a player reads it: without tags.
    std::string PlainText() const;

    float FontSize() const { return _size; }
    void SetFontSize(float size);

    /// On one line for each paragraph.
    float PreferredWidth();
    /// At the rectangle's width, if it wraps.
    float PreferredHeight();

    /// Makes the rectangle's width follow the text.
    void SetFitWidth(bool fit);

    /// Reports each glyph and sprite that the atlases lack, as drawing would.
    void Check();

    void Paint(UiPainter& painter) override;

protected:
    void Construct() override;

private:
    void OnChanged();
    TextLayout& Layout();
    Vec2 Measure(float size, float width);
    void FitInto(Vec2 box);
    void PaintGlyphs(UiPainter& painter, Vec2 corner, float weight, std::optional<Color> color) const;
    void PaintSprites(UiPainter& painter, Vec2 corner) const;

    std::string _text;
    float _size = 48;
    Align _align = Align::Center;
    bool _wrap = false;
    bool _shrink = true;
    bool _fitWidth = false;
    float _lineSpacing = 1;
    // Both in ems.
    float _outline = 0.09f;
    float _shadow = 0.06f;
    Color _outlineColor{0.09f, 0.13f, 0.25f};

    std::unique_ptr<TextLayout> _layout;
    /// The box that the layout is arranged for, and the size at which it fits there.
    std::optional<Vec2> _fittedBox;
    float _fittedSize = 0;
    Inject<Assets> _assets{this};
};

} // namespace sh
