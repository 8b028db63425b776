#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"

namespace sh {

struct SpriteFrame;

/// A picture of the icon atlas, or none. Copy it freely; in an asset it is the picture's name.
class Sprite {
public:
    Sprite() = default;

    /// None when assets/sprites has no picture of exactly that name.
    static Sprite Find(Assets& assets, std::string_view name);

    explicit operator bool() const { return _frame != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for none.
    std::string_view Name() const { return _name; }
    const SpriteFrame& Frame() const { return *_frame; }

private:
    std::string_view _name;
    const SpriteFrame* _frame = nullptr;
};

SH_DECLARE_CODEC(Sprite);

} // namespace sh
