/*
 * Binds the fields of one level's look and capacity.
 */
#include "world/points/PointContracts.h"

#include "engine/assets/Fields.h"

namespace sh {

void LevelMeshConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, Mesh, Capacity);
}

} // namespace sh
