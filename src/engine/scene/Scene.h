#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace sh {

/// The tree of nodes and the services that they use.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Node& Root() const { return *_root; }
    Container& Services() { return _services; }

    /// Ends an object now but keeps its memory until the frame is over, as one of its own methods may be running.
    void Retire(std::unique_ptr<Object> object);

    // The scene's parts of a frame, in order.
    void StartComponents();
    void UpdateComponents(float deltaTime);
    void LateUpdateComponents(float deltaTime);
    void ReleaseRetired();

private:
    friend class Component;
    void OnRunningChanged(Component& component);

    Container _services{*this};
    std::unique_ptr<Node> _root;
    std::vector<Ref<Component>> _unstarted;
    Roster<IFrameUpdate> _updates;
    Roster<ILateFrameUpdate> _lateUpdates;
    std::vector<std::unique_ptr<Object>> _retired;
};

} // namespace sh
