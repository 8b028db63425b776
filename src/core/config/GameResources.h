#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Container.h"
#include "engine/ui/Sprite.h"

namespace sh {

class Fields;

/// Sprites by exact name, with a placeholder for any that is missing. The pictures of the upgrade rows are a list of
/// their own, which assets/config/resources.json names.
class GameResources : public Service {
public:
    static constexpr std::string_view PATH = "config/resources";

    /// A copy of its own for code that has no container at hand, loaded on first use in each game.
    static GameResources& Instance();

    void Construct() override;
    void Describe(Fields& fields);

    /// Any picture of the atlas.
    Sprite GetSprite(std::string_view key) const;
    Sprite GetUpgradePointSprite(std::string_view key) const;

    template <class Enum>
    requires std::is_enum_v<Enum> Sprite GetSprite(Enum value)
    const { return GetSprite(NameOf(value)); }

    template <class Enum>
    requires std::is_enum_v<Enum> Sprite GetUpgradePointSprite(Enum value)
    const { return GetUpgradePointSprite(NameOf(value)); }

private:
    static std::unique_ptr<GameResources> _instance;

    Inject<Assets> _assets{this};
    std::vector<Sprite> _upgradePointSprites;
    Sprite _placeholder;
};

} // namespace sh
