/*
 * Calls OffAvoid on the AIUnit found under an entering collider's node, and ignores colliders
 * without one.
 */
#include "world/areas/OffAvoidCollider.h"

#include "engine/physics/Collider.h"
#include "units/clients/AIUnit.h"

namespace sh {

SH_COMPONENT(OffAvoidCollider);

void OffAvoidCollider::OnTriggerEnter(Collider& other) {
    if (const Ref<AIUnit> unit = other.GetNode().GetComponentInChildren<AIUnit>())
        unit->OffAvoid();
}

} // namespace sh
