#include "engine/scene/Pool.h"

#include "engine/assets/Templates.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"

namespace sh {

NodePool::NodePool(std::string templateName, int initialSize, std::string groupName)
    : _templateName(std::move(templateName)), _groupName(std::move(groupName)), _initialSize(initialSize) {}

void NodePool::Construct() {
    _group = &GetScene().Root().CreateChild(_groupName);
    for (int i = 0; i < _initialSize; ++i)
        _spare.emplace_back(&CreateSpare());
}

Node& NodePool::CreateSpare() {
    return _templates->Instantiate(_templateName, *_group, false);
}

Node& NodePool::Take() {
    Ref<Node> node;
    while (!node && !_spare.empty()) {
        node = _spare.back();
        _spare.pop_back();
    }
    if (!node)
        node = &CreateSpare();
    // Also what was started on it while it lay in the pool: a delayed call or tween of that time would act on this new
    // life as if it were the old one.
    node->EndPendingWorkInChildren();
    node->Activate();
    return *node;
}

void NodePool::Return(Node& node) {
    if (!node.IsAlive() || Contains(_spare, &node))
        return;
    _spare.emplace_back(&node);
    node.Deactivate();
    // A delayed call or tween of this life would otherwise run in the next one, on an object that belongs to
    // someone else by then.
    node.EndPendingWorkInChildren();
    node.SetParent(*_group, Keep::Local);
}

} // namespace sh
