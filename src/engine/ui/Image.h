#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace sh {

struct UiQuad;

/// Which way an image grows as its fill amount does. Radial is clockwise from the top.
enum class FillMethod { Right, Left, Up, Down, Radial };

/// A sprite, or without one a rounded rectangle.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    float BorderWidth() const { return _border; }
    void SetBorderWidth(float width) { _border = width; }

    void Paint(UiPainter& painter) override;

private:
    void PaintSprite(UiPainter& painter, Rect rect) const;
    void PaintShape(UiPainter& painter, Rect rect) const;
    void PaintBody(UiPainter& painter, Rect rect) const;
    void Draw(UiPainter& painter, const UiQuad& quad) const;

    Sprite _sprite;
    bool _stretch = false;
    FillMethod _fill = FillMethod::Right;
    float _fillAmount = 1;

    float _radius = 0;
    float _border = 0;
    /// Without it a border is drawn hollow, in the image's own colour.
    std::optional<Color> _borderColor;
    float _dash = 0;
    float _edge = 0;
    float _gradient = 0;
    float _shadow = 0;
    float _blur = 0;
};

} // namespace sh
