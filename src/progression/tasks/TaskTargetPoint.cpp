#include "progression/tasks/TaskTargetPoint.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(TaskTargetPoint);

void TaskTargetPoint::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, PointId, CameraPoint);
    fields.Require({"CameraPoint"});
}

} // namespace sh
