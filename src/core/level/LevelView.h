/*
 * Holds what is fixed for one level: its identity, the nodes and components that other systems ask
 * for, and the lists of what lies beneath it. LevelSystem compares the stored id and variant on
 * the template, before a copy exists. The references are described as fields, while the two lists
 * are empty until Construct fills them.
 */
#pragma once

#include <vector>

#include "core/balance/RemoteConfigPair.h"
#include "engine/scene/Component.h"

namespace sh {

class AggressiveView;
class AIUnit;
class BusSpawner;
class DogSpawnPoint;
class RoomEnterListener;
class TaskTargetPoint;

/// The root of a level, with its fixed references.
class LevelView : public Component {
public:
    /// The unit that the tutorial is guiding.
    Ref<AIUnit> TutorialUnit;

    void Describe(Fields& fields) override;

    int Id() const { return _id; }
    const RemoteConfigPair& RemoteConfig() const { return _rConfig; }
    Ref<Node> PlayerSpawnPoint() const { return _playerSpawnPoint; }
    Ref<Node> LeavePrisonerPoint() const { return _leavePrisonerPoint; }
    Ref<Node> LeaveVisitorPoint() const { return _leaveVisitorPoint; }
    Ref<Node> LeaveJustifiedPoint() const { return _leaveJustifiedPoint; }
    Ref<Node> LeaveConvictedPoint() const { return _leaveConvictedPoint; }
    Ref<Node> LeaveDogWalkerUpPoint() const { return _leaveDogWalkerUpPoint; }
    Ref<Node> LeaveDogWalkerDownPoint() const { return _leaveDogWalkerDownPoint; }
    Ref<AggressiveView> GetAggressiveView() const { return _aggressiveView; }
    Ref<DogSpawnPoint> GetDogSpawnPoint() const { return _dogSpawnPoint; }
    Ref<BusSpawner> SpawnPoint() const { return _busSpawner; }

    // All that the level has, in hierarchy order.
    const std::vector<Ref<RoomEnterListener>>& RoomEnterListeners() const { return _roomEnterListeners; }
    const std::vector<Ref<TaskTargetPoint>>& TaskTargetPoints() const { return _taskTargetPoints; }

protected:
    void Construct() override;

private:
    int _id = 0;
    // An Id of 0 in here marks the default template, which is chosen when none fits the player's
    // test and group.
    RemoteConfigPair _rConfig;
    Ref<Node> _playerSpawnPoint;
    // Describe requires only the id and the player's spawn point, so a level may leave this and
    // the references after it unset.
    Ref<Node> _leavePrisonerPoint;
    Ref<Node> _leaveVisitorPoint;
    Ref<Node> _leaveJustifiedPoint;
    Ref<Node> _leaveConvictedPoint;
    Ref<Node> _leaveDogWalkerUpPoint;
    Ref<Node> _leaveDogWalkerDownPoint;
    Ref<AggressiveView> _aggressiveView;
    Ref<DogSpawnPoint> _dogSpawnPoint;
    Ref<BusSpawner> _busSpawner;
    // LevelSystem walks this list both to subscribe and to unsubscribe; a listener dropped in
    // between would keep its handler.
    std::vector<Ref<RoomEnterListener>> _roomEnterListeners;
    std::vector<Ref<TaskTargetPoint>> _taskTargetPoints;
};

} // namespace sh
