/*
 * Keeps the generic customers and assistants that are out in the scene, takes them from their
 * pools and ticks them. Spawning puts a unit on its list and resets it before the caller gets it.
 * Removal undoes this, with the return to the pool as the last step.
 */
#include "units/customers/AIFactory.h"

#include "engine/base/Lists.h"
#include "units/customers/AIAssistant.h"
#include "units/customers/AICustomer.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/points/PointStorageView.h"

namespace sh {

void AIFactory::Tick(float deltaTime) {
    // Loops over a copy, so a unit that spawns or removes others during its tick cannot invalidate
    // the iteration.
    for (const Ref<AICustomer>& customer : std::vector(_aiCustomers))
        customer->Tick(deltaTime);
    for (const Ref<AIAssistant>& assistant : std::vector(_aiAssistants))
        assistant->Tick(deltaTime);
}

AICustomer& AIFactory::SpawnCustomer() {
    AICustomer& customer = *_aiCustomers.emplace_back(&_customerPool->Spawn());
    customer.Reset();
    return customer;
}

AIAssistant& AIFactory::SpawnAssistant() {
    AIAssistant& assistant = *_aiAssistants.emplace_back(&_assistantPool->Spawn());
    assistant.Reset();
    return assistant;
}

void AIFactory::RemoveCustomer(AICustomer& customer) {
    // The storage is emptied while the customer is still set up, before TearDown.
    _itemsFactory->DeleteItemsFromStorage(*customer.Storage());
    RemoveFirst(_aiCustomers, &customer);
    customer.TearDown();
    _customerPool->Despawn(customer);
}

void AIFactory::RemoveAssistant(AIAssistant& assistant) {
    RemoveFirst(_aiAssistants, &assistant);
    assistant.TearDown();
    _assistantPool->Despawn(assistant);
}

} // namespace sh
