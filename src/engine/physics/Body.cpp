/*
 * Enrols the body with the physics while it is enabled and takes it off again; nothing here moves
 * the node.
 */
#include "engine/physics/Body.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"

namespace sh {

SH_COMPONENT(Body);

void Body::Describe(Fields& fields) {
    SH_FIELDS(fields, _radius, _isKinematic);
    fields.Check(_radius >= 0.01f, "a radius of at least 0.01");
}

void Body::OnEnable() {
    _physics->_bodies.Add(*this);
}

void Body::OnDisable() {
    _physics->_bodies.Remove(*this);
}

} // namespace sh
