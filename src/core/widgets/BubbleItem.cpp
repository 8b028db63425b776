/*
 * A slot counts deliveries up towards its total and shows them as "done/total". A type of None
 * marks it free, which is how Clear hands it back.
 */
#include "core/widgets/BubbleItem.h"

#include <fmt/core.h>

#include "core/config/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(BubbleItem);

void BubbleItem::Describe(Fields& fields) {
    SH_FIELDS(fields, _image, _text);
    fields.Require({"image", "text"});
}

void BubbleItem::SetType(GameParamType type) {
    _type = type;
    _image->SetSprite(_resources->GetSprite(type));
}

void BubbleItem::SetCount(int count) {
    _count = 0;
    _allCount = count;
    Redraw();
}

void BubbleItem::Redraw() {
    _text->SetText(fmt::format("{}/{}", _count, _allCount));
}

void BubbleItem::DecreaseCount() {
    ++_count;
    Redraw();
    // With a total of 2 the text goes "0/2", "1/2", "2/2", and the second delivery also clears and
    // hides the slot.
    if (_count == _allCount)
        Clear();
}

void BubbleItem::Clear() {
    _type = GameParamType::None;
    _count = _allCount = 0;
    SetActive(false);
}

} // namespace sh
