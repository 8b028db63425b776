/*
 * Adds pose anchors, a camera look and a tutorial target to the plain seat; Init looks the target
 * up among the seat's parents, so it is empty before that.
 */
#include "world/seats/PrisonerSeatView.h"

#include "core/camera/CameraLook.h"
#include "engine/assets/Fields.h"
#include "progression/tutorial/CustomTutorialTarget.h"

namespace sh {

SH_COMPONENT(PrisonerSeatView);

void PrisonerSeatView::Describe(Fields& fields) {
    SeatView::Describe(fields);
    SH_FIELDS(fields, _outCellPos, _pushUp, _lie, _cry, _stayPoint, _cameraLook);
}

void PrisonerSeatView::Init() {
    _tutorialTarget = GetNode().GetComponentInParent<CustomTutorialTarget>();
    SeatView::Init();
}

void PrisonerSeatView::CameraLook() {
    if (_cameraLook)
        _cameraLook->Launch();
}

} // namespace sh
