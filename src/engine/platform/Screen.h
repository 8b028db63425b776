#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Container.h"

namespace sh {

/// The window, and the reference canvas that is shown in it. Pixels count from the window's top left; canvas units
/// from the canvas's bottom left, upwards. The canvas is 1080 x 1920, grown along one side to fill the viewport.
class Screen : public Service {
public:
    static inline const Vec2 REFERENCE_SIZE{1080, 1920};
    /// A wider window shows the game upright in its middle.
    static constexpr float MAX_ASPECT = 0.75f;

    /// What a notch or a system bar covers, in pixels.
    struct Insets {
        float Left = 0, Top = 0, Right = 0, Bottom = 0;
        bool operator==(const Insets&) const = default;
    };

    Event<> OnResized;

    void Resize(Vec2 windowPixels) { Resize(windowPixels, Insets()); }
    void Resize(Vec2 windowPixels, Insets insets);

    Vec2 WindowSize() const { return _window; }
    /// The part of the window that shows the game, in pixels.
    Rect Viewport() const;
    float Aspect() const { return Viewport().Size().x / _window.y; }
    float PixelsPerUnit() const;
    Vec2 CanvasSize() const { return Viewport().Size() / PixelsPerUnit(); }
    /// In canvas units.
    Rect SafeArea() const;

    Vec2 PixelToCanvas(Vec2 pixel) const;
    Vec2 CanvasToPixel(Vec2 position) const;

private:
    Vec2 _window{540, 960};
    Insets _insets;
};

} // namespace sh
