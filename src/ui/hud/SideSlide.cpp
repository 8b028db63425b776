/*
 * Slides a panel along x between its resting place at 0 and a point 300 units to the right.
 */
#include "ui/hud/SideSlide.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace sh {

namespace {
constexpr float SLIDE_DISTANCE = 300;
constexpr float SLIDE_TIME = 0.66f;
} // namespace

void SlideIn(RectTransform& panel) {
    tween::Kill(panel);
    panel.SetAnchoredPosition(panel.AnchoredPosition() + Vec2(SLIDE_DISTANCE, 0));
    tween::AnchorMoveX(panel, 0, SLIDE_TIME).SetEase(Ease::OutBounce);
}

Tween SlideOut(RectTransform& panel) {
    tween::Kill(panel);
    // Handed back so that the caller can act once the panel is out.
    return tween::AnchorMoveX(panel, SLIDE_DISTANCE, SLIDE_TIME).SetEase(Ease::InSine);
}

} // namespace sh
