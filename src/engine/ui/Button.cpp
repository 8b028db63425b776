/*
 * Turns a release into a click, unless it is outside or interaction is off.
 */
#include "engine/ui/Button.h"

namespace sh {

SH_COMPONENT(Button);

void Button::OnRelease(bool inside) {
    if (inside && IsInteractable())
        OnClick();
}

} // namespace sh
