#include "engine/physics/SensorGrid.h"

#include <algorithm>

namespace sh {

namespace {

/// A station is far smaller; anything beyond lands in the border cells.
constexpr int MOST_CELLS_ACROSS = 128;

} // namespace

bool SensorGrid::IsLarge(const Rect& bounds) {
    const Vec2 size = bounds.Size();
    return size.x > SMALL_SIZE || size.y > SMALL_SIZE;
}

glm::ivec2 SensorGrid::CellAt(Vec2 position) const {
    return glm::clamp(glm::ivec2(glm::floor((position - _origin) / CELL_SIZE)), glm::ivec2(0), _size - 1);
}

uint32_t SensorGrid::CellOf(const Rect& bounds) const {
    if (IsLarge(bounds))
        return LARGE;
    return Index(CellAt(bounds.Min));
}

// The grid covers the lower corners of the small sensors as they are now.
void SensorGrid::Reset(const std::vector<Rect>& bounds) {
    _bounds = bounds;
    _reach = 0;
    Rect corners{Vec2(0), Vec2(0)};
    bool first = true;
    for (const Rect& sensor : bounds) {
        if (IsLarge(sensor))
            continue;
        corners = first ? Rect{sensor.Min, sensor.Min}
                        : Rect{glm::min(corners.Min, sensor.Min), glm::max(corners.Max, sensor.Min)};
        first = false;
    }
    _origin = corners.Min;
    _size = glm::clamp(glm::ivec2(corners.Size() / CELL_SIZE) + 1, 1, MOST_CELLS_ACROSS);

    _columns = static_cast<uint32_t>(_size.x);
    _cells.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_size.y), {});
    _large.clear();
    _cellOf.assign(bounds.size(), LARGE);
    for (uint32_t sensor = 0; sensor < bounds.size(); ++sensor)
        File(sensor, CellOf(bounds[sensor]));
}

void SensorGrid::Move(uint32_t sensor, const Rect& bounds) {
    _bounds[sensor] = bounds;
    if (const uint32_t cell = CellOf(bounds); cell != _cellOf[sensor]) {
        Unfile(sensor);
        File(sensor, cell);
    } else if (cell != LARGE) {
        _reach = std::max({_reach, bounds.Size().x, bounds.Size().y});
    }
}

void SensorGrid::File(uint32_t sensor, uint32_t cell) {
    _cellOf[sensor] = cell;
    if (cell == LARGE) {
        _large.push_back(sensor);
        return;
    }
    _cells[cell].push_back(sensor);
    _reach = std::max({_reach, _bounds[sensor].Size().x, _bounds[sensor].Size().y});
}

// The order within a cell does not matter, so the last one takes the place of the one that leaves.
void SensorGrid::Unfile(uint32_t sensor) {
    std::vector<uint32_t>& list = _cellOf[sensor] == LARGE ? _large : _cells[_cellOf[sensor]];
    const auto place = std::find(list.begin(), list.end(), sensor);
    *place = list.back();
    list.pop_back();
}

} // namespace sh
