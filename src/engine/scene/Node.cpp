/*
 * Keeps the scene tree: ownership of children and components, activity, searches and transforms.
 * Activity is pushed down the tree as soon as it changes, and hooks run afterwards. World
 * transforms work the other way: a move only marks nodes stale, and the next read works the pose
 * out from the ancestors. Destroyed nodes and components are handed to the scene instead of being
 * freed on the spot, since their own hooks may still be on the call stack.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace sh {

namespace {

/// Objects pop up from a scale of zero, where a plain division would poison their children's transforms.
Vec3 DivideOrZero(Vec3 value, Vec3 scale) {
    // An axis scaled to almost nothing gives 0 instead of an infinite or undefined value.
    for (int i = 0; i < 3; ++i)
        value[i] = std::abs(scale[i]) > 1e-8f ? value[i] / scale[i] : 0;
    return value;
}

} // namespace

Node::Node(Scene& scene, std::string_view name) : _name(name) {
    _scene = &scene;
}

Node::~Node() = default;

template <class Visit>
void Node::ForSubtree(Visit&& visit) {
    visit(*this);
    for (const auto& child : _children)
        child->ForSubtree(visit);
}

std::string Node::Path() const {
    // The root's own name is left out unless the root itself is asked: B under A under the root
    // gives "A/B".
    return _parent && _parent->_parent ? fmt::format("{}/{}", _parent->Path(), _name) : _name;
}

// Activity

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        RefreshActivity();
}

// Hooks run only when the whole subtree has its new state, and over a list that they cannot change.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected)
        component->RefreshRunning();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
    // The parent's flag is already up to date, because the walk goes from the top down.
    const bool active = _activeSelf && !_destroying && (!_parent || _parent->_activeInHierarchy);
    // Children depend on this flag and their own, so an unchanged node means an unchanged subtree.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->PropagateActivity(affected);
}

void Node::Destroy() {
    // A hook that destroys the same node again ends here.
    if (std::exchange(_destroying, true))
        return;
    // With _destroying set the node counts as inactive, so running components get OnDisable before
    // any OnDestroy.
    RefreshActivity();
    // A tear-down may move children out of harm's way; those are spared.
    for (Component* component : CollectComponents())
        if (component->GetNode().IsInside(*this))
            component->RunDestroy();
    // This waits until the hooks are done, because they may still use handles into the subtree.
    // The walk covers only what is still below this node.
    ForSubtree([](Node& node) {
        node._destroying = true;
        node.Expire();
        for (const auto& component : node._components)
            component->Expire();
    });
    if (_parent)
        GetScene().Retire(Detach());
}

void Node::DestroyComponent(Component& component) {
    if (component._node != this || !component.IsAlive())
        return;
    // Disabling first gives a running component its OnDisable while the node itself stays active.
    component.SetEnabled(false);
    component.RunDestroy();
    component.Expire();
    // Found after the hooks, which may have changed the list.
    const auto owned = std::find_if(_components.begin(), _components.end(),
                                    [&](const auto& other) { return other.get() == &component; });
    if (owned == _components.end())
        return;
    GetScene().Retire(std::move(*owned));
    _components.erase(owned);
}

void Node::EndPendingWorkInChildren() {
    ForSubtree([](Node& node) {
        node.EndPendingWork();
        for (const auto& component : node._components)
            component->EndPendingWork();
    });
}

// Hierarchy

Node& Node::AttachChild(std::string_view name) {
    if (!IsAlive())
        ThrowEmptyHandle("the parent Node");
    // The constructor is private, which rules out make_unique.
    Node& child = *_children.emplace_back(new Node(GetScene(), name));
    child._parent = this;
    return child;
}

// A new node starts out inactive in the hierarchy. The refresh switches it on if its parent is
// active, whereas AttachChild alone leaves that to its caller.
Node& Node::CreateChild(std::string_view name) {
    Node& child = AttachChild(name);
    child.RefreshActivity();
    return child;
}

// Needs a parent. The index is looked up through _parent, so that is cleared last.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == _parent || !IsAlive())
        return;
    if (!parent.IsAlive())
        ThrowEmptyHandle("the parent Node");
    // A cycle would make the recursive walks endless.
    if (parent.IsInside(*this))
        throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));

    // A copy, since the cached pose is overwritten once the node has moved.
    const Pose world = World();
    parent._children.push_back(Detach());
    _parent = &parent;
    // Needed even if the local pose stays the same. Reading the world pose above made this node
    // fresh, and the new parent may not know it has a fresh child, so its next move would pass
    // this node by.
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(world.Position);
        SetRotation(world.Rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If the parent is flat
        // on some axis no local scale can do this, and the old one stays.
        if (const Vec3 scale = parent.WorldScale(); scale.x * scale.y * scale.z != 0)
            SetLocalScale(world.Scale / scale);
    }
    RefreshActivity();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    int index = 0;
    while (_parent && _parent->_children[index].get() != this)
        ++index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *Parent();
    auto self = Detach();
    // The count no longer includes this node: with four siblings three remain, so an index of 9
    // becomes 3, the last place.
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    _parent = &parent;
}

// Searches

Ref<Node> Node::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name)
            return child.get();
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view path) const {
    const size_t slash = path.find('/');
    // A queue that grows while it is read, so nearer levels are searched before deeper ones.
    std::vector<const Node*> open{this};
    for (size_t i = 0; i < open.size(); ++i) {
        for (const auto& child : open[i]->_children) {
            // The first match is final. If "Cell2/Pad" meets a Cell2 without a Pad, the result is
            // null even if another Cell2 has one.
            if (child->_name == path.substr(0, slash))
                return slash == std::string_view::npos ? child.get()
                                                       : child->FindDescendant(path.substr(slash + 1)).Get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

Ref<Node> Node::FindNearest(std::string_view path, const Node* limit) {
    if (path == ".")
        return this;
    const bool canClimb = _parent && this != limit;
    // Three characters go with each step up: "../Pad" asks the parent for "Pad", and a bare ".."
    // asks it for ".".
    if (path.starts_with(".."))
        return canClimb ? _parent->FindNearest(path.size() > 3 ? path.substr(3) : ".", limit) : nullptr;
    // Descendants come before the node's own name, and both before the climb.
    if (Ref<Node> found = FindDescendant(path))
        return found;
    if (_name == path)
        return this;
    return canClimb ? _parent->FindNearest(path, limit) : nullptr;
}

// A snapshot in depth-first order, so callers can run hooks that change the tree. The starting
// node is included even when it is switched off.
std::vector<Component*> Node::CollectComponents(Inactive inactive) const {
    std::vector<Component*> components;
    const auto collect = [&](const Node& node, const auto& recurse) -> void {
        for (const auto& component : node._components)
            components.push_back(component.get());
        for (const auto& child : node._children)
            if (child->IsSearched(inactive))
                recurse(*child, recurse);
    };
    collect(*this, collect);
    return components;
}

// Components

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
    component->_scene = _scene;
    component->_node = this;
    _heardTriggers |= component->_heardTriggers;
    return *_components.emplace_back(std::move(component));
}

void Node::Launch(Component& component) {
    // Must follow RunConstruct, because it does nothing for an unconstructed component.
    component.RunConstruct();
    component.RefreshRunning();
}

// Transform

void Node::SetLocalPosition(Vec3 position) {
    // Setting an equal value leaves the cached poses below untouched.
    if (std::exchange(_local.Position, position) != position)
        MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(_local.Rotation, rotation) != rotation)
        MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_local.Scale, scale) != scale)
        MarkMoved();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate of a unit rotation is its inverse. Normalising keeps rounding errors from
    // building up.
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Pose& pose = World();
    // Undoes UpdateWorld's steps in reverse. With the node at 10, scale 2 and no rotation, world
    // 14 gives local 2.
    return DivideOrZero(glm::conjugate(pose.Rotation) * (world - pose.Position), pose.Scale);
}

Mat4 Node::WorldMatrix() const {
    const Pose& world = World();
    Mat4 matrix = glm::mat4_cast(world.Rotation);
    // Scaling the columns applies scale before rotation, as TransformPoint does.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= world.Scale[axis];
    matrix[3] = Vec4(world.Position, 1);
    return matrix;
}

// Everything below a stale node is stale too, and its components have heard so: the walk stops at the first one.
void Node::MarkMoved() {
    if (std::exchange(_worldIsStale, true))
        return;
    if (_transformListeners > 0)
        for (const auto& component : _components)
            component->OnTransformChanged();
    if (std::exchange(_childMayBeFresh, false))
        for (const auto& child : _children)
            child->MarkMoved();
}

void Node::UpdateWorld() const {
    _world = _local;
    if (_parent) {
        _parent->_childMayBeFresh = true;
        // This refreshes stale ancestors first. A fresh node therefore has fresh ancestors, which
        // is what lets MarkMoved stop at a stale one.
        const Pose& parent = _parent->World();
        // With the parent at 10, scale 2 and no rotation, a local 3 ends up at 16.
        _world.Position = parent.Position + parent.Rotation * (parent.Scale * _local.Position);
        _world.Rotation = parent.Rotation * _local.Rotation;
        // Scales multiply axis by axis, so a turned child of an unevenly scaled parent is not
        // sheared.
        _world.Scale = parent.Scale * _local.Scale;
    }
    _worldIsStale = false;
    ++_transformVersion;
}

} // namespace sh
