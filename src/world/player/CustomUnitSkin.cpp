/*
 * Registers the skin component and exposes the look it marks to asset data.
 */
#include "world/player/CustomUnitSkin.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(CustomUnitSkin);

void CustomUnitSkin::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _type);
}

} // namespace sh
