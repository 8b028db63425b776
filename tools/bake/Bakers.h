#pragma once

#include <set>
#include <string>

#include "engine/assets/Json.h"

namespace sh {

class Assets;
struct Typefaces;

struct BakedAtlas {
    std::string Png;
    Json Index;
};

/// Each character is given as its UTF-8. One that no font has is left out.
BakedAtlas BakeFont(const std::set<std::string>& characters, const Typefaces& fonts);

/// Every picture that sprites/ defines.
BakedAtlas BakeSprites(Assets& assets, const Typefaces& fonts);

} // namespace sh
