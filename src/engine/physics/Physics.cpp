#include "engine/physics/Physics.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"

namespace sh {

namespace {

bool Intersect(const Rect& a, const Rect& b) {
    // Not short-circuited: the branches would be unpredictable, and this is the innermost loop.
    return static_cast<int>(a.Min.x <= b.Max.x) & static_cast<int>(b.Min.x <= a.Max.x) &
           static_cast<int>(a.Min.y <= b.Max.y) & static_cast<int>(b.Min.y <= a.Max.y);
}

bool Meet(const Collider& a, const Collider& b) {
    return (a.IsTrigger() || b.IsTrigger()) && (a.Layer() != 0 || b.Layer() != 0) && &a.GetNode() != &b.GetNode() &&
           a.GetFootprint().Overlaps(b.GetFootprint());
}

/// By index, as a handler may add a component.
template <class Visit>
void ForComponentsOf(const Collider& collider, Visit visit) {
    const auto& components = collider.GetNode().Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->IsRunning())
            Guarded([&] { visit(*components[i]); });
}

void Tell(const Collider& listener, TriggerMessage message, Collider& other) {
    if (!listener.GetNode().HearsTrigger(message))
        return;
    ForComponentsOf(listener, [&](Component& component) {
        if (component.Hears(message))
            component.Hear(message, other);
    });
}

} // namespace

void Physics::Step(float deltaTime) {
    RefreshWalls();
    _bodies.ForEach([&](Body& body) { MoveBody(body, deltaTime); });
    ReportTriggers();
}

void Physics::Add(Collider& collider) {
    const Footprint& footprint = collider.GetFootprint();
    collider._serial = ++_lastSerial;
    collider._isWallEntry = collider.IsWall();
    (collider._isWallEntry ? _walls : _sensors).push_back({footprint.Bounds(), &collider, _lastSerial, footprint});
    _wallsVersion += collider._isWallEntry;
    _sensorsChanged |= !collider._isWallEntry;
}

void Physics::Remove(Collider& collider) {
    const uint64_t serial = std::exchange(collider._serial, 0);
    const auto isThis = [&](const Entry& entry) { return entry.Serial == serial; };
    if (collider._isWallEntry) {
        _wallsVersion += static_cast<uint32_t>(std::erase_if(_walls, isThis));
        return;
    }
    _removedWhileReporting.push_back(serial);
    std::erase_if(_sensors, isThis);
    _sensorsChanged = true;
    std::erase_if(_pairs, [&](const Pair& pair) { return pair.First == &collider || pair.Second == &collider; });
}

// Only what the collider tells of is looked at again: most of the station stands still, and reading every node
// each step would cost more than all the rest of the physics.
void Physics::MarkChanged(const Collider& collider) {
    std::vector<Entry>& entries = collider._isWallEntry ? _walls : _sensors;
    const auto entry = std::lower_bound(entries.begin(), entries.end(), collider._serial,
                                        [](const Entry& other, uint64_t serial) { return other.Serial < serial; });
    if (entry != entries.end() && entry->Serial == collider._serial)
        entry->MayHaveChanged = true;
}

bool Physics::Refresh(Entry& entry) {
    if (!std::exchange(entry.MayHaveChanged, false))
        return false;
    const Footprint& footprint = entry.Shape->GetFootprint();
    if (footprint == entry.Seen)
        return false;
    entry.Seen = footprint;
    entry.Bounds = footprint.Bounds();
    return true;
}

// Walls

// A wall that slides or pops up counts as changed once, when it rests, so the ground is not rebuilt every frame.
void Physics::RefreshWalls() {
    for (Entry& wall : _walls) {
        const bool wasMoving = std::exchange(wall.Moved, Refresh(wall));
        _wallsVersion += wasMoving && !wall.Moved;
    }
}

std::vector<Footprint> Physics::WallsThatStop(Blocks whom) const {
    std::vector<Footprint> footprints;
    for (const Entry& wall : _walls)
        if (wall.Shape->Stops(whom))
            footprints.push_back(wall.Shape->GetFootprint());
    return footprints;
}

void Physics::MoveBody(Body& body, float deltaTime) const {
    if (body.IsKinematic())
        return;
    const Vec3 start = body.Position();
    const Vec3 move = body.Velocity() * deltaTime;
    // No stride is longer than half the radius, so none can carry the body's middle past a wall's face.
    const int strides = 1 + static_cast<int>(glm::length(Flat(move)) / (body.Radius() / 2));
    Vec2 position = Flat(start);
    for (int i = 0; i < strides; ++i)
        position = PushOutOfWalls(position + Flat(move) / static_cast<float>(strides), body.Radius(), start.y);
    if (const Vec3 end = Unflat(position, start.y + move.y); end != start)
        body.GetNode().SetPosition(end);
}

Vec2 Physics::PushOutOfWalls(Vec2 position, float radius, float height) const {
    constexpr int PASSES = 3; // in a corner, leaving one wall may mean entering the other
    constexpr float TOUCHING = 1e-5f;
    bool pushed = true;
    for (int pass = 0; pass < PASSES && std::exchange(pushed, false); ++pass) {
        const Rect reach{position - radius, position + radius};
        for (const Entry& wall : _walls) {
            if (!Intersect(wall.Bounds, reach) || wall.Seen.Top < height || !wall.Shape->Stops(Blocks::Bodies))
                continue;
            if (const float depth = radius - wall.Seen.DistanceTo(position); depth > TOUCHING) {
                position += wall.Seen.OutwardAt(position) * depth;
                pushed = true;
            }
        }
    }
    return position;
}

// Triggers

// Two colliders that both stood still overlap exactly when they did before, so only those that moved are tested.
std::vector<Physics::Pair> Physics::FindPairs() {
    std::vector<uint64_t> moved;
    for (Entry& sensor : _sensors) {
        const bool isNew = std::exchange(sensor.IsNew, false);
        sensor.Moved = Refresh(sensor) || isNew;
        if (sensor.Moved)
            moved.push_back(sensor.Serial);
    }
    const auto hasMoved = [&](uint64_t serial) { return std::binary_search(moved.begin(), moved.end(), serial); };
    auto pairs =
        Filter(_pairs, [&](const Pair& pair) { return !hasMoved(pair.FirstSerial) && !hasMoved(pair.SecondSerial); });

    if (moved.empty())
        return pairs;
    const size_t kept = pairs.size();

    const auto test = [&](const Entry& mover, const Entry& other) {
        if (!Intersect(mover.Bounds, other.Bounds) || (other.Moved && other.Serial <= mover.Serial))
            return;
        if (Meet(*mover.Shape, *other.Shape))
            pairs.push_back(mover.Serial < other.Serial ? Pair{mover.Serial, other.Serial, mover.Shape, other.Shape}
                                                        : Pair{other.Serial, mover.Serial, other.Shape, mover.Shape});
    };
    // A sweep along x: a mover meets only the narrow colliders that start less than the widest of them to its left
    // and before its right edge. The few wide ones, rooms and pads, are tried one by one.
    SortEdges();
    for (const Entry& mover : _sensors) {
        if (!mover.Moved)
            continue;
        for (const uint32_t other : _wide)
            test(mover, _sensors[other]);
        const auto first = std::lower_bound(_narrow.begin(), _narrow.end(), mover.Bounds.Min.x - _widest,
                                            [](const Edge& edge, float left) { return edge.Left < left; });
        for (auto other = first; other != _narrow.end() && other->Left <= mover.Bounds.Max.x; ++other)
            test(mover, _sensors[other->Sensor]);
    }
    // The kept pairs are in order already.
    std::sort(pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end());
    std::inplace_merge(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end());
    return pairs;
}

// From one step to the next few sensors move, and little, so an insertion sort puts the edges back in order in about
// one pass. A sensor that comes or goes, or grows wide or narrow, starts the lists afresh.
void Physics::SortEdges() {
    const auto isNarrow = [](const Rect& bounds) { return bounds.Max.x - bounds.Min.x <= NARROW_WIDTH; };
    bool afresh = std::exchange(_sensorsChanged, false);
    for (const uint32_t sensor : _wide)
        afresh |= isNarrow(_sensors[sensor].Bounds);
    _widest = 0;
    for (Edge& edge : _narrow) {
        const Rect& bounds = _sensors[edge.Sensor].Bounds;
        afresh |= !isNarrow(bounds);
        edge.Left = bounds.Min.x;
        _widest = std::max(_widest, bounds.Max.x - bounds.Min.x);
    }
    if (afresh) {
        _narrow.clear();
        _wide.clear();
        _widest = 0;
        for (uint32_t i = 0; i < _sensors.size(); ++i) {
            const Rect& bounds = _sensors[i].Bounds;
            if (!isNarrow(bounds)) {
                _wide.push_back(i);
            } else {
                _narrow.push_back({bounds.Min.x, i});
                _widest = std::max(_widest, bounds.Max.x - bounds.Min.x);
            }
        }
    }
    for (size_t i = 1; i < _narrow.size(); ++i) {
        const Edge edge = _narrow[i];
        size_t place = i;
        for (; place > 0 && _narrow[place - 1].Left > edge.Left; --place)
            _narrow[place] = _narrow[place - 1];
        _narrow[place] = edge;
    }
}

// Exits come first, so that stepping from one pad onto the next leaves the player on the next.
void Physics::ReportTriggers() {
    const std::vector<Pair> now = FindPairs();
    const std::vector<Pair> before = std::exchange(_pairs, now);
    _removedWhileReporting.clear();
    // Both are in order, so one walk along each finds what ended and what went on.
    std::vector<bool> goesOn(now.size());
    size_t next = 0;
    for (const Pair& pair : before) {
        while (next < now.size() && now[next] < pair)
            ++next;
        if (next < now.size() && !(pair < now[next]))
            goesOn[next] = true;
        else
            Send(pair, TriggerMessage::Exit);
    }
    for (size_t i = 0; i < now.size(); ++i)
        Send(now[i], goesOn[i] ? TriggerMessage::Stay : TriggerMessage::Enter);
}

void Physics::Send(const Pair& pair, TriggerMessage message) const {
    if (Contains(_removedWhileReporting, pair.FirstSerial) || Contains(_removedWhileReporting, pair.SecondSerial))
        return;
    Tell(*pair.First, message, *pair.Second);
    if (pair.First->IsAlive())
        Tell(*pair.Second, message, *pair.First);
}

// Queries

void Physics::PressAt(Vec3 origin, Vec3 direction) {
    std::vector<Ref<Collider>> pressed;
    for (const Entry& sensor : _sensors)
        if (sensor.Shape->GetFootprint().Raycast(origin, direction) >= 0)
            pressed.emplace_back(sensor.Shape);
    for (const Ref<Collider>& collider : pressed)
        if (collider)
            ForComponentsOf(*collider, [](Component& component) { component.OnPointerDown(); });
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius) const {
    const Footprint sphere{
        .Center = Flat(center), .Radius = radius, .Bottom = center.y - radius, .Top = center.y + radius};
    std::vector<Ref<Collider>> found;
    for (const Entry& sensor : _sensors)
        if (sensor.Shape->GetFootprint().Overlaps(sphere))
            found.emplace_back(sensor.Shape);
    return found;
}

} // namespace sh
