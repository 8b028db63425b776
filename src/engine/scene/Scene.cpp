/*
 * Components report here when they begin or stop running. That queues them for their start and
 * moves them in or out of the rosters that the update passes walk. Ended objects wait in _retired,
 * so that a method still running on one keeps its memory until ReleaseRetired.
 */
#include "engine/scene/Scene.h"

#include <utility>

namespace sh {

namespace {

template <class Interface>
void Enrol(Roster<Interface>& roster, Interface* member, bool isRunning) {
    if (member)
        isRunning ? roster.Add(*member) : roster.Remove(*member);
}

} // namespace

Scene::Scene() : _root(new Node(*this, "Scene")) {
    _root->RefreshActivity();
}

// The nodes go first, since their tear-down uses the services.
Scene::~Scene() {
    _root->Destroy();
    ReleaseRetired();
}

void Scene::Retire(std::unique_ptr<Object> object) {
    if (!object)
        return;
    object->Expire();
    _retired.push_back(std::move(object));
}

void Scene::OnRunningChanged(Component& component) {
    if (component._running && !component._started)
        _unstarted.emplace_back(&component);
    // The casts run once for a component and the results are kept, since it may be switched on and
    // off often.
    if (!std::exchange(component._hooksFound, true)) {
        component._update = dynamic_cast<IFrameUpdate*>(&component);
        component._lateUpdate = dynamic_cast<ILateFrameUpdate*>(&component);
    }
    Enrol(_updates, component._update, component.IsRunning());
    Enrol(_lateUpdates, component._lateUpdate, component.IsRunning());
}

void Scene::StartComponents() {
    // A start may make more components run, so whole batches are taken until none is left.
    while (!_unstarted.empty())
        for (const Ref<Component>& component : std::exchange(_unstarted, {}))
            if (component)
                component->RunStart();
}

void Scene::UpdateComponents(float deltaTime) {
    _updates.ForEach([&](IFrameUpdate& component) { component.Update(deltaTime); });
}

void Scene::LateUpdateComponents(float deltaTime) {
    _lateUpdates.ForEach([&](ILateFrameUpdate& component) { component.LateUpdate(deltaTime); });
}

void Scene::ReleaseRetired() {
    // Moved out first, as a destructor may retire more.
    while (!_retired.empty())
        std::exchange(_retired, {}).clear();
}

} // namespace sh
