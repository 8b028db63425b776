/*
 * Remembers an element's parent and anchored position, so that it can be put back after being
 * moved elsewhere. Init has to run before RestorePosition, which uses the stored parent.
 */
#include "core/windows/BaseGamePlayElement.h"

#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace sh {

SH_COMPONENT(BaseGamePlayElement);

void BaseGamePlayElement::Describe(Fields& fields) {
    SH_FIELDS(fields, _type);
}

void BaseGamePlayElement::Init(WindowsSystem& windows) {
    Windows = &windows;
    _parent = GetNode().Parent();
    _defaultPos = RectTransform::Of(GetNode()).AnchoredPosition();
}

void BaseGamePlayElement::RestorePosition() {
    // The parent comes first, because an anchored position is relative to it.
    GetNode().SetParent(*_parent);
    RectTransform::Of(GetNode()).SetAnchoredPosition(_defaultPos);
}

} // namespace sh
