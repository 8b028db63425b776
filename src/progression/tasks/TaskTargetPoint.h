#pragma once

#include "core/BaseView.h"

namespace sh {

/// The place that a task leads the player to.
class TaskTargetPoint : public BaseView {
public:
    int PointId = 0;
    /// Where the camera goes to show it.
    Ref<Node> CameraPoint;

    void Describe(Fields& fields) override;
};

} // namespace sh
