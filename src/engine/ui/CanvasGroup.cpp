/*
 * Reads the group's opacity and its two switches for presses from fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    SH_FIELDS(fields, _alpha, _interactable, _blocksPresses);
}

} // namespace sh
