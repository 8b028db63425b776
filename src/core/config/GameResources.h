#pragma once

#include "engine/scene/Container.h"
#include "engine/ui/Sprite.h"

namespace sh {

/// Sprites by exact name, with a placeholder for any that is missing.
class GameResources : public Service {
public:
    Sprite GetSprite(std::string_view key) const;
    /// The upgrades' pictures share the one atlas.
    Sprite GetUpgradePointSprite(std::string_view key) const { return GetSprite(key); }

    template <class Enum>
    requires std::is_enum_v<Enum> Sprite GetSprite(Enum value)
    const { return GetSprite(NameOf(value)); }

private:
    Inject<Assets> _assets{this};
};

} // namespace sh
