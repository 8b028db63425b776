/*
 * Sets a node to scale zero, first killing any tween still running on it, then grows it to full
 * size after the delay.
 */
#include "ui/rewards/GrowIn.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

namespace sh {

void GrowIn(Node& button, float delay) {
    constexpr float GROW_TIME = 0.2f;
    tween::Kill(button);
    button.SetLocalScale(0);
    tween::Scale(button, 1, GROW_TIME).SetDelay(delay);
}

} // namespace sh
