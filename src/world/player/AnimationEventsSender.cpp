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

void AnimationEventsSender::OnClipEvent(std::string_view name) {
    const std::optional<AnimationEventType> type = ParseEnum<AnimationEventType>(name);
    if (type && _listener)
        _listener->ExecuteEvent(*type);
}

} // namespace sh
