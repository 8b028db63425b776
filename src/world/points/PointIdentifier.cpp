/*
 * Binds the type and id that label an object in a level.
 */
#include "world/points/PointIdentifier.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(PointIdentifier);

void PointIdentifier::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, Type, Id);
}

} // namespace sh
