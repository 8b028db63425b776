#pragma once

#include "engine/anim/Tween.h"

// Each of these belongs to the component that it changes, as far as tween::Kill is concerned.

namespace sh {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace tween {

Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
Tween Fill(Image& image, float amount, float duration);

Tween AnchorMove(RectTransform& rect, Vec2 to, float duration);
Tween AnchorMoveX(RectTransform& rect, float to, float duration);
Tween AnchorMoveY(RectTransform& rect, float to, float duration);

} // namespace tween

} // namespace sh
