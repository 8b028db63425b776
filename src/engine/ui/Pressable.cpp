/*
 * Makes sure that a pressable node has a rectangle, and derives its touch area from it, with the
 * padding added on both sides of each axis.
 */
#include "engine/ui/Pressable.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace sh {

void Pressable::Describe(Fields& fields) {
    SH_FIELDS(fields, _interactable, _padding);
}

void Pressable::Construct() {
    RectTransform::Of(GetNode());
}

Rect Pressable::TouchArea() const {
    const Rect rect = RectTransform::Of(GetNode()).LocalRect();
    return {rect.Min - _padding, rect.Max + _padding};
}

} // namespace sh
