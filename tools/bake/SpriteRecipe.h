#pragma once

#include "bake/Grid.h"
#include "engine/assets/Fields.h"
#include "engine/render/ModelRef.h"

namespace sh {

// The notation of assets/sprites is explained in docs/interface.md.

/// A sprite is drawn on a square of this many units, with the origin in its middle and Y up.
inline constexpr float SPRITE_UNITS = 100;
/// What an emoji, a model or a text is fitted to, which leaves room for the outline.
inline constexpr float CONTENT_UNITS = 90;

struct SpriteLayer {
    // What it shows: one of these.
    std::string Emoji, Sprite, Text;
    ModelRef Model;
    std::optional<Vec2> Box;
    std::vector<Vec2> Polygon, Line;

    float Radius = 0;
    Color Tint;
    std::optional<Color> BottomColor;

    // The view of a model.
    float Turn = 20;
    float Tilt = 10;
    float Bust = 1;

    Vec2 At{0};
    Vec2 Scale{1};
    float Rotation = 0;
    float Outline = 0;

    void Describe(Fields& fields);
};

struct SpriteRecipe {
    std::vector<SpriteLayer> Layers;
    int Pixels = 128;
    float Outline = 3;

    void Describe(Fields& fields);
};

/// Where a picture's cell is on the sprite's square, and back.
inline Vec2 UnitsOf(Cell cell, int resolution) {
    return ((Vec2(cell) + 0.5f) / static_cast<float>(resolution) - 0.5f) * Vec2(SPRITE_UNITS, -SPRITE_UNITS);
}

inline Vec2 PixelsOf(Vec2 units, int resolution) {
    return (units / Vec2(SPRITE_UNITS, -SPRITE_UNITS) + 0.5f) * static_cast<float>(resolution);
}

// Each paints a layer on a square of its own, before it is moved into place.
Picture PaintShape(const SpriteLayer& layer, int resolution);
Picture PaintModel(const SpriteLayer& layer, int resolution);

} // namespace sh
