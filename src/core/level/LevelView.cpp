/*
 * Describes the stored fields of a level and, on construction, gathers the room listeners and task
 * targets beneath its node.
 */
#include "core/level/LevelView.h"

#include "engine/assets/Fields.h"
#include "progression/tasks/TaskTargetPoint.h"
#include "units/buses/BusSpawner.h"
#include "units/clients/AggressiveView.h"
#include "world/areas/RoomEnterListener.h"
#include "world/dogs/DogSpawnPoint.h"

namespace sh {

SH_COMPONENT(LevelView);

void LevelView::Describe(Fields& fields) {
    SH_FIELDS(fields, _id, _rConfig, _playerSpawnPoint, _leavePrisonerPoint, _leaveVisitorPoint);
    SH_FIELDS(fields, _leaveJustifiedPoint, _leaveConvictedPoint, _leaveDogWalkerUpPoint, _leaveDogWalkerDownPoint);
    SH_FIELDS(fields, _aggressiveView, _dogSpawnPoint, _busSpawner);
    // Stored names lack the leading underscore; LevelSystem reads "id" straight from the template
    // under this name.
    fields.Require({"id", "playerSpawnPoint"});
}

// Inactive children count too, so a room that starts switched off is still listened to.
void LevelView::Construct() {
    _roomEnterListeners = GetNode().GetComponentsInChildren<RoomEnterListener>(Inactive::Include);
    _taskTargetPoints = GetNode().GetComponentsInChildren<TaskTargetPoint>(Inactive::Include);
}

} // namespace sh
