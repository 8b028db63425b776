/*
 * Leads the player to the place where a task is done: it closes the windows, picks a place by the
 * task's type, and sends the camera there, in some cases with the target arrow. An angry prisoner
 * is tried first, then the level's marker for the row, and last a point that is still for sale.
 * FindPointForSale also tells TaskSystem whether there is anything left to buy.
 */
#include "progression/tasks/TaskGuide.h"

#include "core/balance/BalanceConfig.h"
#include "core/camera/GameCamera.h"
#include "core/guidance/TargetArrow.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "progression/tasks/TaskTargetPoint.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

constexpr float LOOK_TIME = 2;
constexpr float ARROW_TIME = 5;
const Vec3 ARROW_OFFSET{0, 0.5f, 0};
const Vec3 CAMERA_OFFSET{0, 0, -2};

bool HasArrow(GameEvents type) {
    return type == GameEvents::BuyPoint || type == GameEvents::BuyUpgrade || type == GameEvents::ServeCriminal;
}

} // namespace

void TaskGuide::Follow(const TaskConfig& task) {
    _windows->CloseAllWindows();
    // Empty when the row names no target or the level has no marker with that id, which lets a
    // BuyPoint task fall through to the search below.
    const Ref<TaskTargetPoint> marker = FindTaskTarget(*_levelSystem->CurrentLevel(), task.TargetPointId);

    // Tested before the marker, so a marker on such a row is ignored. With nobody angry, closing
    // the windows is all that happens.
    if (task.TaskType == GameEvents::AppeasedPrisoner) {
        if (const auto angry = _units->GetAngryPrisoners(); !angry.empty())
            LookAt(angry.front()->GetNode());
    } else if (marker) {
        if (HasArrow(task.TaskType))
            MarkForAWhile(marker->GetNode());
        _gameCamera->TutorialMoveTo(*marker->CameraPoint, LOOK_TIME, false, false);
    } else if (task.TaskType == GameEvents::BuyPoint) {
        if (const Ref<BasePointView> point = FindPointForSale(task.PointType)) {
            MarkForAWhile(point->GetNode());
            LookAt(point->GetNode());
        }
    }
}

Ref<BasePointView> TaskGuide::FindPointForSale(PointType type) const {
    return FirstOf(_points->GetPointsViewTypeOf(type),
                   [](const Ref<BasePointView>& point) { return !point->IsBought() && point->ExpandIsBought(); });
}

void TaskGuide::LookAt(const Node& place) {
    _gameCamera->TutorialMoveTo(place.Position() + CAMERA_OFFSET, LOOK_TIME, false);
}

void TaskGuide::MarkForAWhile(Node& place) {
    _targetArrow->Show(place, ARROW_OFFSET);
    // Follow returns at once and the timer hides the arrow later, so this service has to outlive
    // the delay.
    InvokeSystem::StartInvoke({this, &TaskGuide::HideArrow}, ARROW_TIME);
}

void TaskGuide::HideArrow() {
    _targetArrow->Hide(true);
}

} // namespace sh
