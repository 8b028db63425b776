#pragma once

#include <vector>

#include "engine/physics/Collider.h"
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
        /// Its node may have moved, or its shape changed, since it was last looked at.
        bool MayHaveChanged = false;
        bool Moved = false;
        bool IsNew = true;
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

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(const Collider& collider);
    /// Whether the collider's footprint differs from the one seen before.
    static bool Refresh(Entry& entry);
    void RefreshWalls();

    void MoveBody(Body& body, float deltaTime) const;
    Vec2 PushOutOfWalls(Vec2 position, float radius, float height) const;

    /// A sensor's left edge, to sweep along.
    struct Edge {
        float Left;
        uint32_t Sensor;
    };
    /// Wider than this, a sensor is tried against every mover.
    static constexpr float NARROW_WIDTH = 4;

    void SortEdges();
    std::vector<Pair> FindPairs();
    void ReportTriggers();
    void Send(const Pair& pair, TriggerMessage message) const;

    Roster<Body> _bodies;
    std::vector<Entry> _walls;
    std::vector<Entry> _sensors;
    std::vector<Pair> _pairs;
    /// The narrow sensors in the order of their left edges, and the others, by their places among the sensors.
    std::vector<Edge> _narrow;
    std::vector<uint32_t> _wide;
    float _widest = 0;
    bool _sensorsChanged = true;
    std::vector<uint64_t> _removedWhileReporting;
    uint64_t _lastSerial = 0;
    uint32_t _wallsVersion = 0;
};

} // namespace sh
