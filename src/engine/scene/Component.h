#pragma once

#include "engine/scene/Node.h"

/// In a component's .cpp file: lets templates use it under its class name.
#define SH_COMPONENT(Type) [[maybe_unused]] static const bool Type##InCatalogue = ::sh::ComponentCatalogue::Add<Type>()

namespace sh {

class Collider;
class Fields;
class IFrameUpdate;
class ILateFrameUpdate;

/// A piece of data or behaviour on a node. It lives exactly as long as its node.
class Component : public SceneMember {
public:
    Node& GetNode() const { return *_node; }
    Vec3 Position() const { return _node->Position(); }
    /// Switches the whole node.
    void SetActive(bool active) const { _node->SetActive(active); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Lists the fields that a template may set. An override calls its base first.
    virtual void Describe(Fields&) {}

    // A collider on this node has met another.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Whether its class overrides the handler: physics sends a message only where someone hears it.
    bool Hears(TriggerMessage message) const { return (_heardTriggers & static_cast<uint8_t>(message)) != 0; }
    void Hear(TriggerMessage message, Collider& other);

    /// Every component is made here, so that it knows what it hears.
    template <class T>
    static std::unique_ptr<T> Make() {
        using Handler = void (Component::*)(Collider&);
        auto component = std::make_unique<T>();
        const auto overrides = [](auto handler) { return !std::is_same_v<decltype(handler), Handler>; };
        component->_heardTriggers =
            static_cast<uint8_t>((overrides(&T::OnTriggerEnter) ? static_cast<int>(TriggerMessage::Enter) : 0) |
                                 (overrides(&T::OnTriggerStay) ? static_cast<int>(TriggerMessage::Stay) : 0) |
                                 (overrides(&T::OnTriggerExit) ? static_cast<int>(TriggerMessage::Exit) : 0));
        return component;
    }
    /// The pointer went down on a collider of this node.
    virtual void OnPointerDown() {}

protected:
    /// Once, when the whole template has been read, whether or not the node is active.
    virtual void Construct() {}
    /// Once, when the node first becomes active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that it runs in.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Handles into the subtree that is being destroyed are still valid here.
    virtual void OnDestroy() {}
    /// The node's place in the world may have changed: it or an ancestor moved, turned or was scaled or re-parented.
    /// Called once until something reads the node's world transform again, so it should only take note. Only
    /// while the component listens: most nodes move without anyone caring, and telling every component would cost.
    virtual void OnTransformChanged() {}
    void ListenToTransform(bool listen) { _node->_transformListeners += listen ? 1 : -1; }

private:
    friend class Node;
    friend class Scene;
    friend class Templates;

    void RunConstruct();
    void RefreshRunning();
    void RunStart();
    void RunDestroy();

    Node* _node = nullptr;
    /// Which frame hooks it has, found once the scene first enrols it: a cast that fails walks the whole class tree.
    IFrameUpdate* _update = nullptr;
    ILateFrameUpdate* _lateUpdate = nullptr;
    bool _hooksFound = false;
    bool _enabled = true;
    bool _constructed = false;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    uint8_t _heardTriggers = 0;
};

/// For a component that the engine itself calls each frame while it is running, whatever the game's state.
class IFrameUpdate {
public:
    virtual void Update(float deltaTime) = 0;

protected:
    ~IFrameUpdate() = default;
};

/// Like IFrameUpdate, but after everything has moved, the camera included.
class ILateFrameUpdate {
public:
    virtual void LateUpdate(float deltaTime) = 0;

protected:
    ~ILateFrameUpdate() = default;
};

/// The components that templates may name. It is filled before main and never changes after.
class ComponentCatalogue {
public:
    template <class T>
    static bool Add() {
        Add(TypeName<T>(), []() -> std::unique_ptr<Component> { return Component::Make<T>(); });
        return true;
    }

    static bool Has(std::string_view name);
    /// Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);

private:
    static void Add(std::string_view name, std::unique_ptr<Component> (*create)());
};

} // namespace sh
