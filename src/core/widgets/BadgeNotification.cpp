/*
 * Registers the badge component and exposes its type as a field.
 */
#include "core/widgets/BadgeNotification.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(BadgeNotification);

void BadgeNotification::Describe(Fields& fields) {
    SH_FIELDS(fields, _type);
}

} // namespace sh
