/*
 * Turns an image's settings into quads for the painter. A sprite becomes one textured quad;
 * without a sprite a shape is built from the back forwards, as shadow, edge, body and border.
 * Directional fills cut the rectangle beforehand, whereas a radial fill is left to Draw, through
 * which both ways pass.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Atlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace sh {

SH_COMPONENT(Image);

namespace {

// A shade is a little cooler than its colour, which keeps it from looking dirty.
constexpr Color EDGE_SHADE{0.64f, 0.67f, 0.76f};
constexpr Color SHADOW_COLOR{0.03f, 0.06f, 0.16f, 0.35f};

Rect Grown(Rect rect, float by) {
    return {rect.Min - by, rect.Max + by};
}

// Cuts away the empty share on the side towards which the fill grows. At an amount of 0.25, Right
// takes 150 off the right of a rectangle 200 wide. Radial stays whole here.
Rect FilledPart(Rect rect, FillMethod method, float amount) {
    const Vec2 empty = rect.Size() * (1 - amount);
    switch (method) {
    case FillMethod::Right:
        rect.Max.x -= empty.x;
        break;
    case FillMethod::Left:
        rect.Min.x += empty.x;
        break;
    case FillMethod::Up:
        rect.Max.y -= empty.y;
        break;
    case FillMethod::Down:
        rect.Min.y += empty.y;
        break;
    case FillMethod::Radial:
        break;
    }
    return rect;
}

Rect FittedInto(Rect rect, float aspect) {
    // The largest centred rectangle of that aspect: 200 by 50 with an aspect of 2 gives a height
    // of min(50, 100), so 100 by 50.
    const float height = std::min(rect.Size().y, rect.Size().x / aspect);
    const Vec2 half = Vec2(height * aspect, height) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

struct Box {
    Rect Area;
    float Radius = 0, Stroke = 0, Dash = 0, Blur = 0;

    UiQuad Quad(Color color, float gradient = 0) const {
        const Vec2 half = Area.Size() * 0.5f;
        // A corner cannot be rounder than half the shorter side, and a negative radius becomes 0.
        const float radius = std::max(std::min({Radius, half.x, half.y}), 0.0f);
        // The quad grows by the blur to make room for the soft rim, while half keeps the true size
        // of the shape.
        return {Grown(Area, Blur),
                Grown({-half, half}, Blur),
                color,
                Lerp(color, Color().WithAlpha(color.A), gradient),
                Vec4(half, radius, Stroke),
                Vec3(static_cast<float>(UiBrush::Shape), Dash, Blur)};
    }
};

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    SH_FIELDS(fields, _sprite, _stretch, _fill, _fillAmount);
    SH_FIELDS(fields, _radius, _border, _borderColor, _dash, _edge, _gradient, _shadow, _blur);
}

void Image::Paint(UiPainter& painter) {
    const Rect rect = GetRectTransform().LocalRect();
    if (_fillAmount <= 0)
        return;
    if (_sprite)
        PaintSprite(painter, _stretch ? rect : FittedInto(rect, _sprite.Frame().Aspect));
    else
        PaintShape(painter, FilledPart(rect, _fill, _fillAmount));
}

void Image::PaintSprite(UiPainter& painter, Rect rect) const {
    // Built at full size and then cropped, so that a partial fill cuts the sprite off instead of
    // squeezing it.
    const UiQuad whole = UiQuad::Textured(UiBrush::Sprite, rect, _sprite.Frame().Uv, GetColor().WithAlpha(1));
    if (const std::optional<UiQuad> part = whole.Cropped(FilledPart(rect, _fill, _fillAmount)))
        Draw(painter, *part);
}

void Image::PaintShape(UiPainter& painter, Rect rect) const {
    const Color color = GetColor().WithAlpha(1);
    if (_shadow > 0) {
        const Vec2 drop(0, _shadow);
        Draw(painter, Box{{rect.Min - drop, rect.Max - drop}, _radius, 0, 0, _shadow}.Quad(SHADOW_COLOR));
    }
    if (_border <= 0 || _borderColor)
        PaintBody(painter, rect);
    if (_border > 0)
        Draw(painter, Box{rect, _radius, _border, _dash, _blur}.Quad(_borderColor.value_or(color)));
}

void Image::PaintBody(UiPainter& painter, Rect rect) const {
    const Color color = GetColor().WithAlpha(1);
    // It stops halfway under the rim, so that its colour does not show at the rim's soft edge.
    const float inset = _dash > 0 ? 0 : _border / 2;
    Box body{Grown(rect, -inset), _radius - inset, 0, 0, _blur};
    if (_edge > 0) {
        const UiQuad shade = body.Quad(color * EDGE_SHADE);
        // The inset is added again to make up for what the rim hides. With a border of 6 and an
        // edge of 10, the shade starts 3 above the bottom and the face 16 above it; the rim covers
        // the lowest 6, so 10 of the shade stay visible.
        body.Area.Min.y += _edge + inset;
        // Any higher than the face's lower corners, it would only fringe the face.
        const float top = std::min(body.Area.Min.y + body.Radius, body.Area.Center().y);
        if (const std::optional<UiQuad> edge = shade.Cropped({shade.Area.Min, {shade.Area.Max.x, top + _blur}}))
            Draw(painter, *edge);
    }
    Draw(painter, body.Quad(color, _gradient));
}

void Image::Draw(UiPainter& painter, const UiQuad& quad) const {
    if (_fill == FillMethod::Radial && _fillAmount < 1)
        painter.DrawSector(quad, _fillAmount);
    else
        painter.Draw(quad);
}

} // namespace sh
