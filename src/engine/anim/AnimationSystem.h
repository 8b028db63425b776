#pragma once

#include "engine/scene/Container.h"
#include "engine/scene/Roster.h"

namespace sh {

class Animator;
class ClipAnimation;

/// Advances the running animators, and the clip animations that are playing.
class AnimationSystem : public Service {
public:
    Roster<Animator> Animators;
    Roster<ClipAnimation> Clips;

    void Step(float deltaTime);

    /// A share of a cycle that differs from one call to the next, so that a crowd does not breathe in unison.
    float NextPhase();

private:
    float _phase = 0;
};

} // namespace sh
