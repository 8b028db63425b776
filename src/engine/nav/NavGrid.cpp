#include "engine/nav/NavGrid.h"

#include <cstring>
#include <limits>
#include <utility>

namespace sh {

namespace {

constexpr float DIAGONAL = 1.41421356f;
constexpr float FAR = std::numeric_limits<float>::max();
/// Enough for every pair of places that units walk between on one floor plan.
constexpr size_t TRAILS_KEPT = 1024;

/// The length of the best way over open ground, in cells. The slight excess breaks ties towards the goal.
float Estimate(int dx, int dy) {
    const auto [shorter, longer] = std::minmax({std::abs(dx), std::abs(dy)});
    return (static_cast<float>(longer) + (DIAGONAL - 1) * static_cast<float>(shorter)) * 1.05f;
}

/// An entry of the open list: the bits of a float that is never negative order as the float does, so the estimate
/// above the cell makes the cheapest entry the least one, and a tie goes to the lower cell.
uint64_t Entry(float estimate, int cell) {
    uint32_t bits = 0;
    std::memcpy(&bits, &estimate, sizeof bits);
    return uint64_t{bits} << 32 | static_cast<uint32_t>(cell);
}

int CellOf(uint64_t entry) {
    return static_cast<int>(entry & UINT32_MAX);
}

// The open list is a heap with the least entry first. Unlike the standard one, it picks the lesser child without a
// branch, since nothing could predict it.
void Push(std::vector<uint64_t>& heap, uint64_t entry) {
    size_t hole = heap.size();
    heap.push_back(entry);
    for (; hole > 0 && entry < heap[(hole - 1) / 2]; hole = (hole - 1) / 2)
        heap[hole] = heap[(hole - 1) / 2];
    heap[hole] = entry;
}

void PopLeast(std::vector<uint64_t>& heap) {
    const uint64_t last = heap.back();
    heap.pop_back();
    const size_t size = heap.size();
    if (size == 0)
        return;
    size_t hole = 0, child = 1;
    for (; child + 1 < size; child = 2 * hole + 1) {
        child += heap[child + 1] < heap[child];
        if (last <= heap[child])
            break;
        heap[hole] = heap[child];
        hole = child;
    }
    if (child + 1 == size && heap[child] < last) { // a last child without a sibling
        heap[hole] = heap[child];
        hole = child;
    }
    heap[hole] = last;
}

} // namespace

NavGrid::NavGrid(const std::vector<Rect>& grounds, const std::vector<Footprint>& walls, float clearance) {
    if (grounds.empty())
        return;
    Rect bounds = grounds.front();
    for (const Rect& ground : grounds)
        bounds = {glm::min(bounds.Min, ground.Min), glm::max(bounds.Max, ground.Max)};

    // A blocked border all round spares every loop below its bounds checks.
    _origin = (glm::floor(bounds.Min / CELL_SIZE) - 1.0f) * CELL_SIZE;
    _width = static_cast<int>((bounds.Max.x - _origin.x) / CELL_SIZE) + 2;
    _height = static_cast<int>((bounds.Max.y - _origin.y) / CELL_SIZE) + 2;
    _regions.assign(static_cast<size_t>(_width) * _height, BLOCKED);
    _visits.resize(_regions.size());

    for (const Rect& ground : grounds)
        ForCellsIn(ground, [&](Cell cell) { _regions[cell] = ANY_REGION; });
    for (const Footprint& wall : walls) {
        ForCellsIn({wall.Bounds().Min - clearance, wall.Bounds().Max + clearance}, [&](Cell cell) {
            if (wall.DistanceTo(Middle(cell)) < clearance)
                _regions[cell] = BLOCKED;
        });
    }
    LabelRegions();
}

glm::ivec2 NavGrid::Coordinates(Vec2 position) const {
    return glm::clamp((position - _origin) / CELL_SIZE, Vec2(0), Vec2(_width - 1, _height - 1));
}

NavGrid::Cell NavGrid::CellAt(Vec2 position) const {
    const glm::ivec2 at = Coordinates(position);
    return at.y * _width + at.x;
}

Vec2 NavGrid::Middle(Cell cell) const {
    return _origin + (Vec2(cell % _width, cell / _width) + 0.5f) * CELL_SIZE;
}

template <class Action>
void NavGrid::ForCellsIn(const Rect& area, Action action) {
    const glm::ivec2 first = Coordinates(area.Min), last = Coordinates(area.Max);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (const Cell cell = y * _width + x; area.Contains(Middle(cell)))
                action(cell);
}

void NavGrid::LabelRegions() {
    Region region = BLOCKED;
    std::vector<Cell> open;
    const auto join = [&](Cell cell) {
        if (_regions[cell] == ANY_REGION) {
            _regions[cell] = region;
            open.push_back(cell);
        }
    };
    for (Cell seed = 0; seed < static_cast<Cell>(_regions.size()); ++seed) {
        if (_regions[seed] != ANY_REGION)
            continue;
        ++region;
        for (join(seed); !open.empty();) {
            const Cell cell = open.back();
            open.pop_back();
            for (const int step : {1, -1, _width, -_width})
                join(cell + step);
        }
    }
}

// Visits every cell that the line passes through.
bool NavGrid::CanWalkStraight(Vec2 from, Vec2 to) const {
    if (_regions.empty())
        return true;
    const Vec2 start = (from - _origin) / CELL_SIZE, line = (to - from) / CELL_SIZE;
    const glm::ivec2 first = Coordinates(from);
    glm::ivec2 left = glm::abs(Coordinates(to) - first);
    Vec2 pace{0}, crossing{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float inCell = start[axis] - static_cast<float>(first[axis]);
        pace[axis] = 1 / std::max(std::abs(line[axis]), 1e-9f);
        crossing[axis] = (line[axis] > 0 ? 1 - inCell : inCell) * pace[axis];
    }
    for (Cell cell = CellAt(from); _regions[cell] != BLOCKED;) {
        if (left == glm::ivec2(0))
            return true;
        const int axis = left.y == 0 || (left.x > 0 && crossing.x < crossing.y) ? 0 : 1;
        cell += (axis == 0 ? 1 : _width) * (line[axis] > 0 ? 1 : -1);
        crossing[axis] += pace[axis];
        --left[axis];
    }
    return false;
}

// Searches outwards ring by ring, until no further ring can hold a nearer place.
Vec2 NavGrid::NearestIn(Region region, Vec2 position) const {
    constexpr float REACH = CELL_SIZE * 0.48f; // just inside the cell
    const auto fits = [&](Cell cell) {
        return region == ANY_REGION ? _regions[cell] != BLOCKED : _regions[cell] == region;
    };
    if (fits(CellAt(position)))
        return position;

    const glm::ivec2 at = Coordinates(position);
    Vec2 nearest = position;
    float best = FAR;
    for (int ring = 1; ring < std::max(_width, _height) && static_cast<float>(ring - 1) * CELL_SIZE < best; ++ring) {
        for (int y = std::max(at.y - ring, 0); y <= std::min(at.y + ring, _height - 1); ++y) {
            for (int x = at.x - ring; x <= at.x + ring; x += std::abs(y - at.y) == ring ? 1 : 2 * ring) {
                if (x < 0 || x >= _width || !fits(y * _width + x))
                    continue;
                const Vec2 middle = Middle(y * _width + x);
                const Vec2 candidate = glm::clamp(position, middle - REACH, middle + REACH);
                if (const float distance = glm::distance(candidate, position); distance < best) {
                    best = distance;
                    nearest = candidate;
                }
            }
        }
    }
    return nearest;
}

std::vector<Vec2> NavGrid::FindPath(Vec2 from, Vec2 to) {
    if (CanWalkStraight(from, to))
        return {to};
    const Vec2 start = NearestIn(ANY_REGION, from);
    if (!IsWalkable(start))
        return {to};
    const Vec2 goal = NearestIn(RegionAt(start), to);

    _points.assign(1, start);
    if (!CanWalkStraight(start, goal)) {
        const std::vector<Vec2>& trail = Search(CellAt(start), CellAt(goal));
        _points.insert(_points.end(), trail.begin(), trail.end());
    }
    _points.push_back(goal);

    std::vector<Vec2> corners = Straighten(_points);
    if (start != from)
        corners.insert(corners.begin(), start);
    return corners;
}

const std::vector<Vec2>& NavGrid::Search(Cell start, Cell goal) {
    const uint64_t key = uint64_t{static_cast<uint32_t>(start)} << 32 | static_cast<uint32_t>(goal);
    if (const auto found = _trails.find(key); found != _trails.end())
        return found->second;
    if (_trails.size() >= TRAILS_KEPT)
        _trails.clear();
    std::vector<Vec2>& trail = _trails[key];
    FindTrail(start, goal, trail);
    return trail;
}

// A*, from the goal, so that following the trail back gives the cells in walking order. Walkable cells are never on
// the border, so a neighbour's coordinates are those of its cell give or take one.
void NavGrid::FindTrail(Cell start, Cell goal, std::vector<Vec2>& trail) {
    const uint32_t seen = _search += 2, closed = seen + 1;
    const int startX = start % _width, startY = start / _width;
    const auto reach = [&](Cell cell, int x, int y, Cell from, float cost) {
        Visit& visit = _visits[cell];
        if (_regions[cell] == BLOCKED || visit.Search == closed || (visit.Search == seen && visit.Cost <= cost))
            return;
        visit = {seen, cost, from};
        Push(_open, Entry(cost + Estimate(x - startX, y - startY), cell));
    };

    // Both ends are in one region, so the start is always found.
    _open.clear();
    for (reach(goal, goal % _width, goal / _width, goal, 0); CellOf(_open.front()) != start;) {
        const Cell cell = CellOf(_open.front());
        PopLeast(_open);
        if (std::exchange(_visits[cell].Search, closed) == closed)
            continue;
        const float cost = _visits[cell].Cost;
        const int x = cell % _width, y = cell / _width;
        reach(cell + 1, x + 1, y, cell, cost + 1);
        reach(cell - 1, x - 1, y, cell, cost + 1);
        reach(cell + _width, x, y + 1, cell, cost + 1);
        reach(cell - _width, x, y - 1, cell, cost + 1);
        for (const int across : {1, -1})
            for (const int along : {1, -1})
                if (_regions[cell + across] != BLOCKED && _regions[cell + along * _width] != BLOCKED)
                    reach(cell + across + along * _width, x + across, y + along, cell, cost + DIAGONAL);
    }

    trail.push_back(Middle(start));
    for (Cell cell = start; cell != goal;)
        trail.push_back(Middle(cell = _visits[cell].CameFrom));
}

// From each corner, on to the last point that is still in plain sight.
std::vector<Vec2> NavGrid::Straighten(const std::vector<Vec2>& points) const {
    std::vector<Vec2> corners;
    for (size_t from = 0; from + 1 < points.size();) {
        size_t to = from + 1;
        while (to + 1 < points.size() && CanWalkStraight(points[from], points[to + 1]))
            ++to;
        corners.push_back(points[from = to]);
    }
    return corners;
}

} // namespace sh
