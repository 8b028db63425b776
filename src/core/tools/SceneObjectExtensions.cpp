/*
 * Helpers that copy or destroy scene objects and measure a UI rectangle in world units. On a null
 * argument they log a warning and do nothing more. A destroy with a delay above 0 becomes a timer
 * tied to its target; otherwise it happens at once.
 */
#include "core/tools/SceneObjectExtensions.h"

#include "engine/anim/Tween.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"

namespace sh {

Ref<Node> Copy(Ref<Node> source, Ref<Node> parent, std::string_view name, bool activate) {
    if (!source) {
        Log::Warning("Null prefab");
        return nullptr;
    }
    // With no parent given, the source must have one of its own, since it is dereferenced here.
    Node& copy =
        source->GetContainer().Resolve<Templates>().Copy(*source, parent ? *parent : *source->Parent(), activate);
    if (!name.empty())
        copy.SetName(name);
    return &copy;
}

void Destroy(Ref<Node> object, float delay) {
    if (!object)
        Log::Warning("Can't destroy null obj");
    else if (delay > 0)
        tween::After(*object, delay, {object.Get(), &Node::Destroy});
    else
        object->Destroy();
}

void DestroyComponent(Ref<Component> component, float delay) {
    // Built before the null check, but it dereferences the component only when run.
    const auto destroy = [component] { component->GetNode().DestroyComponent(*component); };
    if (!component)
        Log::Warning("Can't destroy null obj");
    else if (delay > 0)
        tween::After(*component, delay, {component.Get(), destroy});
    else
        destroy();
}

void DestroyGO(Ref<Component> component, float delay) {
    if (component)
        Destroy(&component->GetNode(), delay);
    else
        Log::Warning("Can't destroy null component");
}

Rect RectTransformToScreenSpace(RectTransform& transform) {
    // Size 100x40 at scale 0.5 is 50x20; with a centred pivot at (10, 10) the corners are (-15, 0)
    // and (35, 20).
    const Vec2 size = transform.Size() * Vec2(transform.GetNode().WorldScale());
    const Vec2 corner = Vec2(transform.Position()) - size * transform.Pivot();
    return {corner, corner + size};
}

} // namespace sh
