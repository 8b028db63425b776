#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Container.h"

namespace sh {

class Component;

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What stays the same when a node changes parent.
enum class Keep { World, Local };

/// What physics tells the components of a node whose collider meets another. As bits, for the classes that hear it.
enum class TriggerMessage : uint8_t { Enter = 1, Stay = 2, Exit = 4 };

/// A scene object: a name, a transform, components and ordered children.
class Node final : public SceneMember {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    /// The names from the scene's root down, joined by slashes.
    std::string Path() const;
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    void Activate() { SetActive(true); }
    void Deactivate() { SetActive(false); }

    /// Tears the subtree down at once. Its handles are empty afterwards; its memory lasts until the frame ends.
    void Destroy();
    /// Tears one of its components down at once, in the same way, and leaves the rest of the node as it is.
    void DestroyComponent(Component& component);
    /// Ends the tweens, coroutines and delayed calls of every node and component of the subtree.
    void EndPendingWorkInChildren();

    Ref<Node> Parent() const { return _parent; }
    void SetParent(Node& parent, Keep keep = Keep::World);
    bool IsInside(const Node& ancestor) const;
    Node& CreateChild(std::string_view name);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }

    /// The first direct child of that name.
    Ref<Node> FindChild(std::string_view name) const;
    /// Each name of "Cell2/Pad" is the shallowest descendant so named of the one before.
    Ref<Node> FindDescendant(std::string_view path) const;
    /// FindDescendant from here, then from each ancestor up to `limit`. "." is this node and ".." its parent.
    Ref<Node> FindNearest(std::string_view path, const Node* limit = nullptr);

    Vec3 LocalPosition() const { return _local.Position; }
    Quat LocalRotation() const { return _local.Rotation; }
    Vec3 LocalScale() const { return _local.Scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().Position; }
    Quat Rotation() const { return World().Rotation; }
    Vec3 WorldScale() const { return World().Scale; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }

    Vec3 TransformPoint(Vec3 local) const {
        const Pose& world = World();
        return world.Position + world.Rotation * (world.Scale * local);
    }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 WorldMatrix() const;
    /// Changes whenever the world transform may have, so that others can cache what they derive from it.
    uint32_t TransformVersion() const {
        World();
        return _transformVersion;
    }

    template <class T>
    T& AddComponent() {
        auto component = T::template Make<T>();
        T& added = *component;
        Launch(AttachComponent(std::move(component)));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Whether any of its components hears the message.
    bool HearsTrigger(TriggerMessage message) const { return (_heardTriggers & static_cast<uint8_t>(message)) != 0; }

    /// T may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Depth first, starting with this node, which is searched even when it is switched off.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> match = GetComponent<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i)
            if (_children[i]->IsSearched(inactive))
                match = _children[i]->GetComponentInChildren<T>(inactive);
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> matches;
        for (Component* component : CollectComponents(inactive))
            if (auto* match = dynamic_cast<T*>(component))
                matches.emplace_back(match);
        return matches;
    }

    /// Starting with this node.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> match = GetComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }

private:
    friend class Component;
    friend class Scene;
    friend class Templates;

    struct Pose {
        Vec3 Position{0};
        Quat Rotation{1, 0, 0, 0};
        Vec3 Scale{1};
    };

    Node(Scene& scene, std::string_view name);

    const Pose& World() const {
        if (_worldIsStale)
            UpdateWorld();
        return _world;
    }
    void UpdateWorld() const;
    void MarkMoved();

    bool IsSearched(Inactive inactive) const { return _activeSelf || inactive == Inactive::Include; }
    std::vector<Component*> CollectComponents(Inactive inactive = Inactive::Include) const;
    template <class Visit>
    void ForSubtree(Visit&& visit);

    Node& AttachChild(std::string_view name);
    Component& AttachComponent(std::unique_ptr<Component> component);
    static void Launch(Component& component);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);

    // What a transform read or a move touches comes first, so that it shares as few cache lines as it can.
    Node* _parent = nullptr;
    mutable bool _worldIsStale = true;
    /// Whether a child may have worked out its world transform since this node last moved. When none has, they are
    /// all stale still, and a move need not visit them.
    mutable bool _childMayBeFresh = false;
    /// How many of its components want OnTransformChanged.
    int16_t _transformListeners = 0;
    mutable Pose _world;
    Pose _local;
    mutable uint32_t _transformVersion = 0;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    uint8_t _heardTriggers = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    int _layer = 0;
    std::string _name;
    Json _description;
};

} // namespace sh
