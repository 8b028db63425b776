#include "engine/physics/Physics.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"

namespace sh {

namespace {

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
    collider._entry = static_cast<uint32_t>((collider._isWallEntry ? _walls : _sensors).size());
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
    std::vector<Entry>& entries = collider._isWallEntry ? _walls : _sensors;
    entries.erase(entries.begin() + collider._entry);
    for (uint32_t later = collider._entry; later < entries.size(); ++later)
        entries[later].Shape->_entry = later;
    if (collider._isWallEntry) {
        ++_wallsVersion;
        return;
    }
    _removedWhileReporting.push_back(serial);
    _sensorsChanged = true;
    std::erase_if(_pairs, [&](const Pair& pair) { return pair.First == &collider || pair.Second == &collider; });
}

// Only what the colliders tell of is looked at again: most of the station stands still, and reading every node
// each step would cost more than all the rest of the physics.
void Physics::MarkChanged(Collider& collider) {
    if (!std::exchange(collider._mayHaveChanged, true))
        (collider._isWallEntry ? _changedWalls : _changedSensors).push_back(&collider);
}

void Physics::TakeChanges(std::vector<Collider*>& changed, std::vector<Entry>& entries, std::vector<uint32_t>& moved) {
    moved.clear();
    for (Collider* collider : changed) {
        collider->_mayHaveChanged = false;
        Entry& entry = entries[collider->_entry];
        const Footprint& footprint = collider->GetFootprint();
        if (footprint == entry.Seen && !std::exchange(entry.IsNew, false))
            continue;
        entry.IsNew = false;
        entry.Seen = footprint;
        entry.Bounds = footprint.Bounds();
        moved.push_back(collider->_entry);
    }
    changed.clear();
    std::sort(moved.begin(), moved.end());
}

// Walls

// A wall that slides or pops up counts as changed once, when it rests, so the ground is not rebuilt every frame.
void Physics::RefreshWalls() {
    std::vector<uint64_t> moving;
    TakeChanges(_changedWalls, _walls, _moved);
    for (const uint32_t wall : _moved)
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
            if (!wall.Bounds.Overlaps(reach) || wall.Seen.Top < height || !wall.Shape->Stops(Blocks::Bodies))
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
void Physics::FindPairs() {
    TakeChanges(_changedSensors, _sensors, _moved);
    for (const uint32_t sensor : _moved)
        _sensors[sensor].Moved = true;
    _now.clear();
    for (const Pair& pair : _pairs)
        if (!_sensors[pair.First->_entry].Moved && !_sensors[pair.Second->_entry].Moved)
            _now.push_back(pair);
    if (_moved.empty())
        return;
    const auto kept = static_cast<std::ptrdiff_t>(_now.size());
    PlaceSensors();

    // Two that both moved are tried once, from the first of them.
    for (const uint32_t mover : _moved) {
        _grid.ForEachNear(_sensors[mover].Bounds, [&](uint32_t other) {
            if (other == mover || (other < mover && _sensors[other].Moved))
                return;
            const Entry& first = _sensors[std::min(mover, other)];
            const Entry& second = _sensors[std::max(mover, other)];
            if (Meet(first, second))
                _now.push_back({first.Serial, second.Serial, first.Shape, second.Shape});
        });
    }
    for (const uint32_t sensor : _moved)
        _sensors[sensor].Moved = false;
    // The kept pairs are in order already. Merging into a kept list, unlike in place, needs no buffer of its own.
    std::sort(_now.begin() + kept, _now.end());
    _merged.clear();
    std::merge(_now.begin(), _now.begin() + kept, _now.begin() + kept, _now.end(), std::back_inserter(_merged));
    std::swap(_now, _merged);
}

// Only the sensors that moved are filed again, unless one came or went since the last step.
void Physics::PlaceSensors() {
    if (std::exchange(_sensorsChanged, false)) {
        std::vector<Rect> bounds;
        bounds.reserve(_sensors.size());
        for (const Entry& sensor : _sensors)
            bounds.push_back(sensor.Bounds);
        _grid.Reset(bounds);
        return;
    }
    for (const uint32_t sensor : _moved)
        _grid.Move(sensor, _sensors[sensor].Bounds);
}

// Exits come first, so that stepping from one pad onto the next leaves the player on the next.
// A handler may switch colliders off, which takes them out of `_pairs`, so the walks go along copies.
void Physics::ReportTriggers() {
    FindPairs();
    std::swap(_before, _pairs);
    _pairs = _now;
    _removedWhileReporting.clear();
    // Both are in order, so one walk along each finds what ended and what went on.
    _goesOn.assign(_now.size(), false);
    size_t next = 0;
    for (const Pair& pair : _before) {
        while (next < _now.size() && _now[next] < pair)
            ++next;
        if (next < _now.size() && !(pair < _now[next]))
            _goesOn[next] = true;
        else
            Send(pair, TriggerMessage::Exit);
    }
    for (size_t i = 0; i < _now.size(); ++i)
        Send(_now[i], _goesOn[i] ? TriggerMessage::Stay : TriggerMessage::Enter);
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
