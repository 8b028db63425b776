#pragma once

#include "core/BaseView.h"

namespace sh {

class LevelView;

/// The place that a task leads the player to.
class TaskTargetPoint : public BaseView {
public:
    int PointId = 0;
    /// Where the camera goes to show it.
    Ref<Node> CameraPoint;

    void Describe(Fields& fields) override;
};

/// Ids of 0 and below stand for no target.
Ref<TaskTargetPoint> FindTaskTarget(const LevelView& level, int pointId);

} // namespace sh
