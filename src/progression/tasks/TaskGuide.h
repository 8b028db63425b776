#pragma once

#include "core/enums/PointType.h"
#include "engine/base/Math.h"
#include "engine/scene/Container.h"

namespace sh {

class BasePointView;
class GameCamera;
class LevelSystem;
class Node;
class PointsFactory;
class TargetArrow;
class TaskTargetPoint;
class UnitFactory;
class WindowsSystem;
struct TaskConfig;

/// Shows where a task is done, with the camera and the target arrow.
class TaskGuide : public Service {
public:
    void Follow(const TaskConfig& task);

    /// The first one that is unbought, in a part of the station that is open.
    Ref<BasePointView> FindPointForSale(PointType type) const;

private:
    void LookAt(const Node& place);
    void MarkForAWhile(Node& place);
    void HideArrow();

    Inject<WindowsSystem> _windows{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<PointsFactory> _points{this};
    Inject<UnitFactory> _units{this};
};

} // namespace sh
