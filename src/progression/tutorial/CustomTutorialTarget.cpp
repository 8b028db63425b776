/*
 * Lets a level's asset set the target's type and offset in advance.
 */
#include "progression/tutorial/CustomTutorialTarget.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(CustomTutorialTarget);

void CustomTutorialTarget::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _target, _offset);
}

} // namespace sh
