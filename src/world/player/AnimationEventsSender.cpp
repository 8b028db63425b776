#include "world/player/AnimationEventsSender.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"

namespace sh {

SH_COMPONENT(AnimationEventsSender);

void AnimationEventsSender::Construct() {
    if (const Ref<Animator> animator = GetNode().GetComponent<Animator>())
        animator->OnEvent.Add(this, &AnimationEventsSender::OnClipEvent);
    if (const Ref<ClipAnimation> animation = GetNode().GetComponent<ClipAnimation>())
        animation->OnEvent.Add(this, &AnimationEventsSender::OnClipEvent);
}

namespace {

// The events that clips may send through here. A belt's cycle goes to its point by the belt's own clip.
constexpr AnimationEventType ENTRY_POINTS[] = {AnimationEventType::SpawnPrisoner, AnimationEventType::Take,
                                               AnimationEventType::Put, AnimationEventType::DogJump};

} // namespace

void AnimationEventsSender::OnClipEvent(std::string_view name) {
    for (const AnimationEventType type : ENTRY_POINTS)
        if (NameOf(type) == name && _listener)
            return _listener->ExecuteEvent(type);
}

} // namespace sh
