#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/SensorGrid.h"
#include "engine/scene/Roster.h"

namespace sh {

class Body;

/// Moves the bodies, then reports the triggers.
class Physics : public Service {
public:
    void Step(float deltaTime);

    /// Sends OnPointerDown to the nodes of the colliders that a ray from the camera passes through, walls aside.
    void PressAt(Vec3 origin, Vec3 direction);

    /// The running colliders, walls aside, that reach into a sphere.
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius) const;

    std::vector<Footprint> WallsThatStop(Blocks whom) const;
    /// Changes when a wall appears, disappears, or comes to rest somewhere else.
    uint32_t WallsVersion() const { return _wallsVersion; }

private:
    friend class Body;
    friend class Collider;

    /// A running collider, as it was at the last step. The lists of them stay in the order of their serials.
    struct Entry {
        Rect Bounds;
        Collider* Shape = nullptr;
        uint64_t Serial = 0;
        Footprint Seen;
        /// Kept here as well, so that trying two sensors reads no more than their entries until they meet.
        const Node* Owner = nullptr;
        bool IsTrigger = false;
        bool IsNew = true;
        /// At this step, while the pairs are found.
        bool Moved = false;
    };

    /// Two colliders that overlap. Serials give the pairs an order that repeats from run to run.
    struct Pair {
        uint64_t FirstSerial, SecondSerial;
        Collider* First;
        Collider* Second;

        bool operator<(const Pair& other) const {
            return FirstSerial != other.FirstSerial ? FirstSerial < other.FirstSerial
                                                    : SecondSerial < other.SecondSerial;
        }
    };

    /// Whether two sensors' colliders overlap, and one of them is a trigger and one is off layer 0.
    static bool Meet(const Entry& a, const Entry& b);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(Collider& collider);
    /// Looks again at the colliders that told of a change, and gives the places of those whose footprints moved.
    static void TakeChanges(std::vector<Collider*>& changed, std::vector<Entry>& entries, std::vector<uint32_t>& moved);
    void RefreshWalls();

    void MoveBody(Body& body, float deltaTime) const;
    Vec2 PushOutOfWalls(Vec2 position, float radius, float height) const;

    void PlaceSensors();
    /// Into `_now`.
    void FindPairs();
    void ReportTriggers();
    void Send(const Pair& pair, TriggerMessage message) const;

    Roster<Body> _bodies;
    std::vector<Entry> _walls;
    std::vector<Entry> _sensors;
    /// The colliders that may have changed since they were last looked at.
    std::vector<Collider*> _changedWalls;
    std::vector<Collider*> _changedSensors;
    std::vector<uint64_t> _movingWalls;
    std::vector<Pair> _pairs;
    SensorGrid _grid;
    bool _sensorsChanged = true;
    // Kept from step to step only so that a step allocates nothing.
    std::vector<uint32_t> _moved;
    std::vector<Pair> _now;
    std::vector<Pair> _merged;
    std::vector<Pair> _before;
    std::vector<bool> _goesOn;
    std::vector<uint64_t> _removedWhileReporting;
    uint64_t _lastSerial = 0;
    uint32_t _wallsVersion = 0;
};

} // namespace sh
