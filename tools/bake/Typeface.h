#pragma once

#include <optional>
#include <string>

#include "bake/Grid.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace sh {

struct RenderedGlyph {
    /// White, unless the font has colours of its own.
    Picture Image;
    /// In pixels from the pen to the image's top left, with Y up.
    Vec2 Corner{0};
    float Advance = 0;
};

class Typeface {
public:
    explicit Typeface(const std::string& file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// None when the font lacks the character. A bitmap font has one size only. `thicken` is in ems.
    std::optional<RenderedGlyph> Render(char32_t character, int pixelsPerEm, float thicken = 0) const;

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

struct Typefaces {
    Typeface Latin{SH_LATIN_FONT};
    Typeface Chinese{SH_CHINESE_FONT};
    Typeface Emoji{SH_EMOJI_FONT};
};

} // namespace sh
