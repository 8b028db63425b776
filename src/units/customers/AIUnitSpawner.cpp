/*
 * Takes a customer from the factory, puts it at the spawn point and only then sends it walking, so
 * that the walk starts from there; once configured, the spawner itself counts as free and bought.
 */
#include "units/customers/AIUnitSpawner.h"

#include "engine/assets/Fields.h"
#include "units/customers/AICustomer.h"
#include "units/customers/AIFactory.h"

namespace sh {

SH_COMPONENT(AIUnitSpawner);

void AIUnitSpawner::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _spawnPoint);
    fields.Require({"spawnPoint"});
}

void AIUnitSpawner::SetConfig(const BasePointConfig& config) {
    BasePointView::SetConfig(config);
    _isFree = true;
    _isBought = true;
}

void AIUnitSpawner::SpawnCustomer(IAIUnitPoint& point) {
    AICustomer& customer = _aiFactory->SpawnCustomer();
    customer.SetPosition(GetPosition());
    customer.MoveTo(point, CustomerState::Move);
}

} // namespace sh
