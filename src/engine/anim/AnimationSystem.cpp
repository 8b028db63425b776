/*
 * Steps the registered clip animations and then the animators, and hands out starting phases.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"

namespace sh {

void AnimationSystem::Step(float deltaTime) {
    Clips.ForEach([&](ClipAnimation& animation) { animation.Step(deltaTime); });
    Animators.ForEach([&](Animator& animator) { animator.Step(deltaTime); });
}

float AnimationSystem::NextPhase() {
    constexpr float GOLDEN_RATIO = 0.618034f;
    // Returns the old phase and stores the next: 0, then about 0.618, 0.236, 0.854.
    return std::exchange(_phase, std::fmod(_phase + GOLDEN_RATIO, 1.0f));
}

} // namespace sh
