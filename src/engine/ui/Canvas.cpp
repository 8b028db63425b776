/*
 * Fits a screen canvas to the screen at construction and at each resize, and lists canvases with
 * the interface system while they are enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace sh {

SH_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    SH_FIELDS(fields, _mode, _order, _faceCamera);
}

void Canvas::Construct() {
    if (_mode != CanvasMode::Screen)
        return;
    _screen->OnResized.Add(this, &Canvas::CoverScreen);
    CoverScreen();
}

void Canvas::CoverScreen() {
    RectTransform& rect = RectTransform::Of(GetNode());
    rect.SetSize(_screen->CanvasSize());
    // Puts the bottom left corner at the origin: 800 by 600 with a central pivot goes to (400,
    // 300).
    GetNode().SetPosition(Vec3(_screen->CanvasSize() * rect.Pivot(), 0));
}

void Canvas::OnEnable() {
    _ui->Canvases.Add(*this);
}

void Canvas::OnDisable() {
    _ui->Canvases.Remove(*this);
}

} // namespace sh
