/*
 * Reads the upgrade pictures and the placeholder from JSON, then answers lookups from the atlas or
 * from that list.
 */
#include "core/config/GameResources.h"

#include "core/tools/AssetInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Lists.h"

namespace sh {

std::unique_ptr<GameResources> GameResources::_instance;

GameResources& GameResources::Instance() {
    return AssetInstance::Get(_instance, [](Container& services) { return services.Make<GameResources>(); });
}

void GameResources::Describe(Fields& fields) {
    SH_FIELDS(fields, _upgradePointSprites, _placeholder);
    fields.Require({"placeholder"});
}

void GameResources::Construct() {
    // The fields are sprites, so the reader is also given the asset library they belong to.
    Codec<GameResources>::Read(_assets->GetJson(PATH), *this, {.Library = &*_assets});
}

Sprite GameResources::GetSprite(std::string_view key) const {
    const Sprite sprite = Sprite::Find(*_assets, key);
    return sprite ? sprite : _placeholder;
}

Sprite GameResources::GetUpgradePointSprite(std::string_view key) const {
    // Only the list is searched, so a picture that is in the atlas but not listed gives the
    // placeholder.
    const Sprite* sprite = FindIf(_upgradePointSprites, [&](const Sprite& other) { return other.Name() == key; });
    return sprite ? *sprite : _placeholder;
}

} // namespace sh
