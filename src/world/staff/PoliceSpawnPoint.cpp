/*
 * Reads the post's fields from its template, where the staff type must be given.
 */
#include "world/staff/PoliceSpawnPoint.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(PoliceSpawnPoint);

void PoliceSpawnPoint::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _spawnPoint, _policeType, _cashRegisterID);
    fields.Require({"policeType"});
}

} // namespace sh
