#pragma once

#include <vector>

#include "core/Interfaces.h"
#include "engine/scene/Pool.h"

namespace sh {

class AIAssistant;
class AICustomer;
class CollectableItemsFactory;

/// Owns the generic customers and collectors. No level has any: a game that wants them binds it and their two pools.
class AIFactory : public Service, public ITickableSystem {
public:
    void Tick(float deltaTime) override;

    AICustomer& SpawnCustomer();
    AIAssistant& SpawnAssistant();
    void RemoveCustomer(AICustomer& customer);
    void RemoveAssistant(AIAssistant& assistant);
    const std::vector<Ref<AICustomer>>& GetAllCustomers() const { return _aiCustomers; }

private:
    Inject<PoolOf<AICustomer>> _customerPool{this};
    Inject<PoolOf<AIAssistant>> _assistantPool{this};
    Inject<CollectableItemsFactory> _itemsFactory{this};

    std::vector<Ref<AICustomer>> _aiCustomers;
    std::vector<Ref<AIAssistant>> _aiAssistants;
};

} // namespace sh
