/*
 * Registers the vehicle component and requires both body points, whose getters return references
 * to them.
 */
#include "world/player/VehicleView.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(VehicleView);

void VehicleView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _playerPoint, _defaultPoint);
    fields.Require({"playerPoint", "defaultPoint"});
}

} // namespace sh
