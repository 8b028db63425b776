/*
 * Converts between window pixels and canvas units. The viewport, scale and safe area are computed
 * on demand from the size and insets that Resize stores.
 */
#include "engine/platform/Screen.h"

namespace sh {

void Screen::Resize(Vec2 windowPixels, Insets insets) {
    // Keeps the height and the scale, which are divisors elsewhere, above zero.
    windowPixels = glm::max(windowPixels, Vec2(2));
    if (windowPixels == _window && insets == _insets)
        return;
    _window = windowPixels;
    _insets = insets;
    OnResized();
}

Rect Screen::Viewport() const {
    // A 1920 x 1080 window has margins of (1920 - 810) / 2 = 555 pixels.
    const float margin = std::max(0.0f, std::floor((_window.x - _window.y * MAX_ASPECT) / 2));
    return {{margin, 0}, {_window.x - margin, _window.y}};
}

float Screen::PixelsPerUnit() const {
    const Vec2 ratio = Viewport().Size() / REFERENCE_SIZE;
    // The smaller ratio lets the whole reference canvas fit.
    return std::min(ratio.x, ratio.y);
}

Rect Screen::SafeArea() const {
    const Vec2 bottomLeft = PixelToCanvas({_insets.Left, _window.y - _insets.Bottom});
    const Vec2 topRight = PixelToCanvas({_window.x - _insets.Right, _insets.Top});
    // Insets that lie within the side margins must not push the area outside the canvas.
    return {glm::max(bottomLeft, Vec2(0)), glm::min(topRight, CanvasSize())};
}

Vec2 Screen::PixelToCanvas(Vec2 pixel) const {
    return Vec2(pixel.x - Viewport().Min.x, _window.y - pixel.y) / PixelsPerUnit();
}

Vec2 Screen::CanvasToPixel(Vec2 position) const {
    const Vec2 pixels = position * PixelsPerUnit();
    return {pixels.x + Viewport().Min.x, _window.y - pixels.y};
}

} // namespace sh
