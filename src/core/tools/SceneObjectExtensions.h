#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace sh {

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
/// Destroys the component's whole object.
void DestroyGO(Ref<Component> component, float delay = 0);

inline bool IsActivate(const Component& component) {
    return component.GetNode().ActiveInHierarchy();
}

} // namespace sh
