#include "core/config/GameResources.h"

#include "engine/assets/Assets.h"

namespace sh {

Sprite GameResources::GetSprite(std::string_view key) const {
    const Sprite sprite = Sprite::Find(*_assets, key);
    return sprite ? sprite : Sprite::Find(*_assets, "placeholder");
}

} // namespace sh
