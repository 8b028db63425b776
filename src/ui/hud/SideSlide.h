#pragma once

#include "engine/anim/Tween.h"

namespace sh {

class RectTransform;

// How the offers at the right edge of the HUD come and go. Each ends the slide before it.
void SlideIn(RectTransform& panel);
Tween SlideOut(RectTransform& panel);

} // namespace sh
