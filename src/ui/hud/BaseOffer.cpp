/*
 * Registers the shared button, so derived offers must call this Describe.
 */
#include "ui/hud/BaseOffer.h"

#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"

namespace sh {

void BaseOffer::Describe(Fields& fields) {
    SH_FIELDS(fields, _button);
}

} // namespace sh
