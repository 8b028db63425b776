/*
 * Settles the offset before the base class stores it for later ticks.
 */
#include "core/guidance/TargetArrow.h"

#include "core/tools/NearZero.h"
#include "progression/tutorial/CustomTutorialTarget.h"

namespace sh {

SH_COMPONENT(TargetArrow);

void TargetArrow::Show(Node& target, Vec3 offset) {
    if (IsNearZero(offset)) {
        const Ref<CustomTutorialTarget> marker = target.GetComponentInChildren<CustomTutorialTarget>();
        offset = marker ? marker->Offset() : Vec3(0);
    }
    GuidanceArrow::Show(target, offset);
    // Moves the arrow now, so it does not wait at its old place for the next Tick.
    PointAt(target.Position() + offset);
}

} // namespace sh
