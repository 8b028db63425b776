#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace sh {

class RectTransform;

/// A fresh copy under `parent`, or beside the source without one. An empty name keeps the source's.
Ref<Node> Copy(Ref<Node> source, Ref<Node> parent, std::string_view name, bool activate);

template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Copy(Ref<T> source, Ref<Node> parent, std::string_view name,
                                                     bool activate) {
    const Ref<Node> copy = Copy(Ref<Node>(source ? &source->GetNode() : nullptr), parent, name, activate);
    return copy ? copy->GetComponent<T>() : nullptr;
}

/// At once unless the delay is above 0.
void Destroy(Ref<Node> object, float delay = 0);
/// Only the component, at once unless the delay is above 0.
void DestroyComponent(Ref<Component> component, float delay = 0);
/// Destroys the component's whole object.
void DestroyGO(Ref<Component> component, float delay = 0);

/// The object's T, at once: the delay is not used.
template <class T>
requires std::is_base_of_v<Component, T>
void Destroy(Ref<Node> object, [[maybe_unused]] float delay = 0) {
    if (!object)
        Log::Warning("Can't destroy null obj");
    else if (const Ref<T> component = object->GetComponent<T>())
        object->DestroyComponent(*component);
}

/// The direct children, in order.
inline std::vector<Ref<Node>> GetChilds(const Node& object) {
    return object.Children();
}

inline bool IsActivate(const Component& component) {
    return component.GetNode().ActiveInHierarchy();
}

/// The rectangle in world units, scaled as its object is, with its corner where the pivot puts it.
Rect RectTransformToScreenSpace(RectTransform& transform);

} // namespace sh
