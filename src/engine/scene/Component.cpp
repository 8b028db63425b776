/*
 * Runs a component's life-cycle hooks from a few flags, and keeps the catalogue that makes
 * components by name. Each once-only hook sets its flag before it runs, so a hook that leads back
 * here cannot start itself again. Construction comes first; until then a switch is only recorded.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace sh {

namespace {

auto& CatalogueEntries() {
    // Built on first call, so entries can be added from static initialisers in whatever order they
    // run.
    static std::map<std::string_view, std::unique_ptr<Component> (*)()> entries;
    return entries;
}

} // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::RunConstruct() {
    if (IsAlive() && !std::exchange(_constructed, true))
        Guarded([this] { Construct(); });
}

// Any hook may switch this very component again, so the wanted state is read afresh after each.
void Component::RefreshRunning() {
    if (!_constructed)
        return;
    // Awake depends on the node alone: a disabled component on an active node wakes, but gets no
    // OnEnable.
    if (_node->ActiveInHierarchy() && !std::exchange(_awake, true))
        Guarded([this] { Awake(); });

    const bool running = _enabled && _node->ActiveInHierarchy();
    if (std::exchange(_running, running) == running)
        return;
    GetScene().OnRunningChanged(*this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::RunStart() {
    if (_running && !std::exchange(_started, true))
        Guarded([this] { Start(); });
}

void Component::RunDestroy() {
    // Lets a component whose node has just gone inactive have OnDisable before OnDestroy.
    RefreshRunning();
    if (_constructed && !std::exchange(_destroyed, true))
        Guarded([this] { OnDestroy(); });
}

void Component::Hear(TriggerMessage message, Collider& other) {
    switch (message) {
    case TriggerMessage::Enter:
        return OnTriggerEnter(other);
    case TriggerMessage::Stay:
        return OnTriggerStay(other);
    case TriggerMessage::Exit:
        return OnTriggerExit(other);
    }
}

void ComponentCatalogue::Add(std::string_view name, std::unique_ptr<Component> (*create)()) {
    // A name that is already present keeps its first entry.
    CatalogueEntries().emplace(name, create);
}

bool ComponentCatalogue::Has(std::string_view name) {
    return CatalogueEntries().contains(name);
}

std::unique_ptr<Component> ComponentCatalogue::Create(std::string_view name) {
    const auto found = CatalogueEntries().find(name);
    return found == CatalogueEntries().end() ? nullptr : found->second();
}

} // namespace sh
