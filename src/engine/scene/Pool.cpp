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
    node->EndPendingWorkInChildren(); // whatever was started on it after it came back
    node->Activate();
    return *node;
}

void NodePool::Return(Node& node) {
    if (!node.IsAlive() || Contains(_spare, &node))
        return;
    _spare.emplace_back(&node);
    node.Deactivate();
    node.EndPendingWorkInChildren();
    node.SetParent(*_group, Keep::Local);
}

} // namespace sh
