/*
 * Writes a count followed by a sprite tag built from the name of `_type`, so one text shows both.
 */
#include "ui/hud/ResourceItem.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(ResourceItem);

void ResourceItem::Describe(Fields& fields) {
    SH_FIELDS(fields, _type, _text);
}

void ResourceItem::Redraw(int count) {
    _text->SetText(fmt::format("{}<sprite name={}>", count, NameOf(_type)));
}

} // namespace sh
