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

/// A binary search without branches, which would be taken at random: it runs twice for every overlap at every step.
bool Holds(const std::vector<uint64_t>& sorted, uint64_t value) {
    if (sorted.empty())
        return false;
    const uint64_t* last = sorted.data(); // the last one that is not above the value, if any
    for (size_t count = sorted.size(); count > 1;) {
        const size_t half = count / 2;
        last += last[half] <= value ? half : 0;
        count -= half;
    }
    return *last == value;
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
    if (collider._isWallEntry) {
        _walls.push_back({footprint.Bounds(), &collider, _lastSerial, footprint, &collider.GetNode(), false, false});
        ++_wallsVersion;
        return;
    }
    // A new sensor counts as moved at the next step, so that it hears its enters.
    _sensors.push_back(
        {footprint.Bounds(), &collider, _lastSerial, footprint, &collider.GetNode(), collider.IsTrigger(), true});
    _sensorsChanged = true;
    MarkChanged(collider);
}

void Physics::Remove(Collider& collider) {
    const uint64_t serial = std::exchange(collider._serial, 0);
    if (std::exchange(collider._mayHaveChanged, false))
        std::erase(collider._isWallEntry ? _changedWalls : _changedSensors, &collider);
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

// Only what the colliders tell of is looked at again: most of the station stands still, and reading every node
// each step would cost more than all the rest of the physics.
void Physics::MarkChanged(Collider& collider) {
    if (!std::exchange(collider._mayHaveChanged, true))
        (collider._isWallEntry ? _changedWalls : _changedSensors).push_back(&collider);
}

std::vector<uint32_t> Physics::TakeChanges(std::vector<Collider*>& changed, std::vector<Entry>& entries) {
    std::vector<uint32_t> moved;
    for (Collider* collider : changed) {
        collider->_mayHaveChanged = false;
        const auto entry = std::lower_bound(entries.begin(), entries.end(), collider->_serial,
                                            [](const Entry& other, uint64_t serial) { return other.Serial < serial; });
        const Footprint& footprint = collider->GetFootprint();
        if (footprint == entry->Seen && !std::exchange(entry->IsNew, false))
            continue;
        entry->IsNew = false;
        entry->Seen = footprint;
        entry->Bounds = footprint.Bounds();
        moved.push_back(static_cast<uint32_t>(entry - entries.begin()));
    }
    changed.clear();
    std::sort(moved.begin(), moved.end());
    return moved;
}

// Walls

// A wall that slides or pops up counts as changed once, when it rests, so the ground is not rebuilt every frame.
void Physics::RefreshWalls() {
    std::vector<uint64_t> moving;
    for (const uint32_t wall : TakeChanges(_changedWalls, _walls))
        moving.push_back(_walls[wall].Serial);
    for (const uint64_t serial : _movingWalls)
        if (!std::binary_search(moving.begin(), moving.end(), serial) &&
            AnyOf(_walls, [&](const Entry& wall) { return wall.Serial == serial; }))
            ++_wallsVersion;
    _movingWalls = std::move(moving);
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

bool Physics::Meet(const Entry& a, const Entry& b) {
    return (a.IsTrigger || b.IsTrigger) && a.Owner != b.Owner && a.Seen.Overlaps(b.Seen) &&
           (a.Owner->Layer() != 0 || b.Owner->Layer() != 0);
}

// Two colliders that both stood still overlap exactly when they did before, so only those that moved are tested.
std::vector<Physics::Pair> Physics::FindPairs() {
    const std::vector<uint32_t> moved = TakeChanges(_changedSensors, _sensors);
    std::vector<uint64_t> movedSerials;
    movedSerials.reserve(moved.size());
    for (const uint32_t sensor : moved)
        movedSerials.push_back(_sensors[sensor].Serial);
    auto pairs = Filter(_pairs, [&](const Pair& pair) {
        return !Holds(movedSerials, pair.FirstSerial) && !Holds(movedSerials, pair.SecondSerial);
    });

    if (moved.empty())
        return pairs;
    const size_t kept = pairs.size();
    PlaceEdges(moved);

    // Two that both moved are tried once, from the first of them.
    const auto tryPair = [&](uint32_t mover, uint32_t other) {
        if (other == mover || (other < mover && std::binary_search(moved.begin(), moved.end(), other)))
            return;
        const Entry& first = _sensors[std::min(mover, other)];
        const Entry& second = _sensors[std::max(mover, other)];
        if (Meet(first, second))
            pairs.push_back({first.Serial, second.Serial, first.Shape, second.Shape});
    };
    // A sweep along x: a mover meets only the narrow colliders that start less than the widest of them to its left
    // and before its right edge. The few wide ones, rooms and pads, are tried one by one. Bounds that overlap are
    // rare, so the loops only compare them.
    for (const uint32_t mover : moved) {
        const Rect bounds = _sensors[mover].Bounds;
        for (const Edge& other : _wide)
            if (Intersect(bounds, other.Bounds))
                tryPair(mover, other.Sensor);
        const auto first = std::lower_bound(_narrow.begin(), _narrow.end(), bounds.Min.x - _widest,
                                            [](const Edge& edge, float left) { return edge.Bounds.Min.x < left; });
        for (auto other = first; other != _narrow.end() && other->Bounds.Min.x <= bounds.Max.x; ++other)
            if (Intersect(bounds, other->Bounds))
                tryPair(mover, other->Sensor);
    }
    // The kept pairs are in order already.
    std::sort(pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end());
    std::inplace_merge(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end());
    return pairs;
}

// Only the edges of the sensors that moved change. A sensor that comes or goes, or grows wide or narrow, starts the
// lists afresh. The widest narrow one may be narrower by now: that only costs a few more tries until then.
void Physics::PlaceEdges(const std::vector<uint32_t>& moved) {
    const auto isNarrow = [](const Rect& bounds) { return bounds.Max.x - bounds.Min.x <= NARROW_WIDTH; };
    bool afresh = std::exchange(_sensorsChanged, false);
    for (size_t i = 0; i < moved.size() && !afresh; ++i) {
        const Rect& bounds = _sensors[moved[i]].Bounds;
        const Place place = _placeOf[moved[i]];
        afresh = place.IsWide == isNarrow(bounds);
        (place.IsWide ? _wide : _narrow)[place.Index].Bounds = bounds;
        if (!place.IsWide)
            _widest = std::max(_widest, bounds.Max.x - bounds.Min.x);
    }
    if (!afresh) {
        SortEdges();
        return;
    }
    _narrow.clear();
    _wide.clear();
    _widest = 0;
    for (uint32_t i = 0; i < _sensors.size(); ++i) {
        const Rect& bounds = _sensors[i].Bounds;
        (isNarrow(bounds) ? _narrow : _wide).push_back({bounds, i});
        if (isNarrow(bounds))
            _widest = std::max(_widest, bounds.Max.x - bounds.Min.x);
    }
    std::sort(_narrow.begin(), _narrow.end(),
              [](const Edge& a, const Edge& b) { return a.Bounds.Min.x < b.Bounds.Min.x; });
    _placeOf.resize(_sensors.size());
    for (uint32_t i = 0; i < _narrow.size(); ++i)
        _placeOf[_narrow[i].Sensor] = {false, i};
    for (uint32_t i = 0; i < _wide.size(); ++i)
        _placeOf[_wide[i].Sensor] = {true, i};
}

// From one step to the next few sensors move, and little, so an insertion sort puts the edges back in order in about
// one pass.
void Physics::SortEdges() {
    for (size_t i = 1; i < _narrow.size(); ++i) {
        const Edge edge = _narrow[i];
        size_t place = i;
        for (; place > 0 && _narrow[place - 1].Bounds.Min.x > edge.Bounds.Min.x; --place) {
            _narrow[place] = _narrow[place - 1];
            _placeOf[_narrow[place].Sensor].Index = static_cast<uint32_t>(place);
        }
        if (place != i) {
            _narrow[place] = edge;
            _placeOf[edge.Sensor].Index = static_cast<uint32_t>(place);
        }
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
