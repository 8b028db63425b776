/*
 * Lists a graphic for drawing while it is enabled, and looks up its rectangle once, adding one if
 * the node has none.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace sh {

void Graphic::Describe(Fields& fields) {
    SH_FIELDS(fields, _color, _blocksPresses);
}

RectTransform& Graphic::GetRectTransform() const {
    if (!_rect)
        _rect = &RectTransform::Of(GetNode());
    return *_rect;
}

void Graphic::Construct() {
    // Called for its effect, so that the rectangle exists before the first paint.
    GetRectTransform();
}

void Graphic::OnEnable() {
    _ui->Graphics.Add(*this);
}

void Graphic::OnDisable() {
    _ui->Graphics.Remove(*this);
}

} // namespace sh
