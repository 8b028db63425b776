/*
 * Looks sprites up by name in the shared atlas, and stores them in JSON as that name, or null for
 * none.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Atlas.h"

namespace sh {

Sprite Sprite::Find(Assets& assets, std::string_view name) {
    const auto& frames = assets.Shared<SpriteAtlas>(SpriteAtlas::NAME).Frames;
    Sprite sprite;
    if (const auto found = frames.find(name); found != frames.end()) {
        // The view is of the atlas's key, not the caller's string, which may be gone sooner.
        sprite._name = found->first;
        sprite._frame = &found->second;
    }
    return sprite;
}

void Codec<Sprite>::Read(const Json& json, Sprite& value, const DataContext& context) {
    value = {};
    if (json.IsNull())
        return;
    // Without a library nothing is found, so a name is reported as an error.
    if (context.Library)
        value = Sprite::Find(*context.Library, json.AsString());
    if (!value)
        json.Expected("the name of a picture in sprites/");
}

Json Codec<Sprite>::Write(const Sprite& value, const DataContext&) {
    return value ? Json(value.Name()) : Json();
}

} // namespace sh
