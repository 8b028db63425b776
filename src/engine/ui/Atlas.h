#pragma once

#include <map>
#include <string>

#include "engine/assets/Fields.h"

namespace sh {

// What the build bakes into atlas/. Texture coordinates are left, bottom, right, top.

struct SpriteFrame {
    Vec4 Uv{0};
    /// Width over height.
    float Aspect = 1;

    void Describe(Fields& fields) { SH_FIELDS(fields, Uv, Aspect); }
};

struct SpriteAtlas {
    static constexpr std::string_view NAME = "atlas/sprites";

    std::map<std::string, SpriteFrame, std::less<>> Frames;

    void Describe(Fields& fields) { SH_FIELDS(fields, Frames); }
};

/// Lengths are in ems, from the pen on the baseline.
struct Glyph {
    Vec4 Uv{0};
    Vec4 Box{0};
    float Advance = 0;

    void Describe(Fields& fields) { SH_FIELDS(fields, Uv, Box, Advance); }
};

/// A distance field: 0.5 on a glyph's edge, falling to 0 at SPREAD ems outside it.
struct FontAtlas {
    static constexpr std::string_view NAME = "atlas/font";
    static constexpr float SPREAD = 0.2f;
    static constexpr int TEXELS_PER_EM = 40;

    /// By the character's UTF-8.
    std::map<std::string, Glyph, std::less<>> Glyphs;

    void Describe(Fields& fields) { SH_FIELDS(fields, Glyphs); }
};

inline Rect ToRect(Vec4 sides) {
    return {{sides.x, sides.y}, {sides.z, sides.w}};
}

} // namespace sh
