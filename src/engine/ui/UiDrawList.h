#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace sh {

enum class UiBrush { Sprite, Glyph, Shape };

struct UiVertex {
    Vec3 Position;
    /// In the atlas; for a shape, the point's offset from the shape's centre.
    Vec2 Uv;
    std::array<uint8_t, 4> Rgba;
    /// A shape's half width, half height, corner radius and stroke width (0 when it is solid).
    Vec4 Shape;
    /// The UiBrush; a glyph's distance threshold or a shape's dash length; a shape's blur.
    Vec3 Style;
};

/// A frame's interface as quads of four vertices, back to front.
struct UiDrawList {
    // Tested against the world's depth. What lies flat goes first, as nothing standing can be behind it.
    std::vector<UiVertex> Floor;
    std::vector<UiVertex> World;

    std::vector<UiVertex> WorldOverlay;
    /// In canvas units.
    std::vector<UiVertex> Screen;
    Vec2 CanvasSize{1};
};

} // namespace sh
