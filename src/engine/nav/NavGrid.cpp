#include "engine/nav/NavGrid.h"

#include <limits>
#include <queue>
#include <utility>

namespace sh {

namespace {

constexpr float DIAGONAL = 1.41421356f;
constexpr float FAR = std::numeric_limits<float>::max();

/// The length of the best way over open ground, in cells. The slight excess breaks ties towards the goal.
float Estimate(int dx, int dy) {
    const auto [shorter, longer] = std::minmax({std::abs(dx), std::abs(dy)});
    return (static_cast<float>(longer) + (DIAGONAL - 1) * static_cast<float>(shorter)) * 1.05f;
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

    std::vector<Vec2> points{start};
    if (!CanWalkStraight(start, goal))
        for (const Vec2 middle : Search(CellAt(start), CellAt(goal)))
            points.push_back(middle);
    points.push_back(goal);

    std::vector<Vec2> corners = Straighten(points);
    if (start != from)
        corners.insert(corners.begin(), start);
    return corners;
}

// A*, from the goal, so that following the trail back gives the cells in walking order.
std::vector<Vec2> NavGrid::Search(Cell start, Cell goal) {
    using Open = std::pair<float, Cell>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    const uint32_t seen = _search += 2, closed = seen + 1;
    const int startX = start % _width, startY = start / _width;
    const auto reach = [&](Cell cell, Cell from, float cost) {
        Visit& visit = _visits[cell];
        if (_regions[cell] == BLOCKED || visit.Search == closed || (visit.Search == seen && visit.Cost <= cost))
            return;
        visit = {seen, cost, from};
        open.emplace(cost + Estimate(cell % _width - startX, cell / _width - startY), cell);
    };

    // Both ends are in one region, so the start is always found.
    for (reach(goal, goal, 0); open.top().second != start;) {
        const Cell cell = open.top().second;
        open.pop();
        if (std::exchange(_visits[cell].Search, closed) == closed)
            continue;
        const float cost = _visits[cell].Cost;
        for (const int step : {1, -1, _width, -_width})
            reach(cell + step, cell, cost + 1);
        for (const int across : {1, -1})
            for (const int along : {_width, -_width})
                if (_regions[cell + across] != BLOCKED && _regions[cell + along] != BLOCKED)
                    reach(cell + across + along, cell, cost + DIAGONAL);
    }

    std::vector<Vec2> middles{Middle(start)};
    for (Cell cell = start; cell != goal;)
        middles.push_back(Middle(cell = _visits[cell].CameFrom));
    return middles;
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
