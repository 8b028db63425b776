/*
 * Reads a marker's fields from its asset and finds the marker that belongs to a task's target id.
 */
#include "progression/tasks/TaskTargetPoint.h"

#include "core/level/LevelView.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"

namespace sh {

SH_COMPONENT(TaskTargetPoint);

void TaskTargetPoint::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, PointId, CameraPoint);
    // TaskGuide dereferences CameraPoint without a check, so a marker has to have one.
    fields.Require({"CameraPoint"});
}

Ref<TaskTargetPoint> FindTaskTarget(const LevelView& level, int pointId) {
    return FirstOf(level.TaskTargetPoints(),
                   [&](const Ref<TaskTargetPoint>& target) { return pointId > 0 && target->PointId == pointId; });
}

} // namespace sh
