#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sh {

class Templates;

/// The part of a pool that does not depend on what it holds.
class NodePool : public Service {
public:
    NodePool(std::string templateName, int initialSize, std::string groupName);
    void Construct() override;

    int SpareCount() const { return static_cast<int>(_spare.size()); }

protected:
    Node& Take();
    void Return(Node& node);

private:
    Node& CreateSpare();

    Inject<Templates> _templates{this};
    std::string _templateName;
    std::string _groupName;
    int _initialSize;
    Ref<Node> _group;
    std::vector<Ref<Node>> _spare;
};

/// Reusable copies of one template, whose root has a T. A pooled class names its pool: `using Pool = PoolOf<Bus>;`
template <class T>
class PoolOf : public NodePool {
public:
    using NodePool::NodePool;

    /// Active, under the pool's group object, and otherwise as it was when it came back.
    T& Spawn() { return *Take().template GetComponent<T>(); }

    /// Switches the object off and ends its tweens, coroutines and delayed calls. Its subscriptions stay.
    /// Giving an object back twice is harmless.
    void Despawn(T& object) { Return(object.GetNode()); }
};

} // namespace sh
