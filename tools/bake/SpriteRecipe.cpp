/*
 * Names the JSON fields of a sprite's layers and recipe and checks their values.
 */
#include "bake/SpriteRecipe.h"

namespace sh {

void SpriteLayer::Describe(Fields& fields) {
    fields.List("emoji, sprite, text, model, box, polygon, line", Emoji, Sprite, Text, Model, Box, Polygon, Line);
    fields.List("radius, color, bottomColor, turn, tilt, bust", Radius, Tint, BottomColor, Turn, Tilt, Bust);
    fields.List("at, scale, rotation, outline", At, Scale, Rotation, Outline);
    // Each filled kind adds 1, so both a layer with none and one with two are refused.
    const int kinds = !Emoji.empty() + !Sprite.empty() + !Text.empty() + bool(Model) + Box.has_value() +
                      !Polygon.empty() + !Line.empty();
    fields.Check(kinds == 1, "one of emoji, sprite, text, model, box, polygon and line");
    // Placing a layer divides by its scale. Negative values pass and mirror it.
    fields.Check(Scale.x != 0 && Scale.y != 0, "a scale other than 0");
}

void SpriteRecipe::Describe(Fields& fields) {
    fields.List("layers, pixels, outline", Layers, Pixels, Outline);
    fields.Check(Pixels >= 16 && Pixels <= 512, "from 16 to 512 pixels");
}

} // namespace sh
