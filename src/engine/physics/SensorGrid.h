#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace sh {

/// Where the sensors are, seen from above, so that a moving one need only be tried against its neighbours. Each
/// small sensor is filed under the square cell of its lower corner. A sensor that reaches over another's lower
/// corner then lies in the cells from its own lower corner, less the largest small sensor's size, to its upper
/// corner. The few large ones, rooms and pads, are tried against every mover.
class SensorGrid {
public:
    static constexpr float CELL_SIZE = 2;
    /// Larger than this on either side, a sensor is large.
    static constexpr float SMALL_SIZE = 4;

    /// Files the sensors, numbered by their place in `bounds`.
    void Reset(const std::vector<Rect>& bounds);
    /// One that moved, or changed its size.
    void Move(uint32_t sensor, const Rect& bounds);

    /// Every sensor whose bounds overlap these, itself included, in no particular order.
    template <class Visit>
    void ForEachNear(const Rect& bounds, Visit visit) const {
        for (const uint32_t other : _large)
            if (bounds.Overlaps(_bounds[other]))
                visit(other);
        const glm::ivec2 first = CellAt(bounds.Min - _reach), last = CellAt(bounds.Max);
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x)
                for (const uint32_t other : _cells[Index({x, y})])
                    if (bounds.Overlaps(_bounds[other]))
                        visit(other);
    }

private:
    static constexpr uint32_t LARGE = UINT32_MAX;

    static bool IsLarge(const Rect& bounds);
    /// Clamped to the grid: a sensor beyond it is filed in a cell of the border, where every search for it looks.
    glm::ivec2 CellAt(Vec2 position) const;
    uint32_t Index(glm::ivec2 cell) const {
        return static_cast<uint32_t>(cell.y) * _columns + static_cast<uint32_t>(cell.x);
    }
    uint32_t CellOf(const Rect& bounds) const;
    void File(uint32_t sensor, uint32_t cell);
    void Unfile(uint32_t sensor);

    std::vector<Rect> _bounds;
    /// By sensor: its cell, or LARGE.
    std::vector<uint32_t> _cellOf;
    std::vector<std::vector<uint32_t>> _cells;
    std::vector<uint32_t> _large;
    Vec2 _origin{0};
    glm::ivec2 _size{1};
    uint32_t _columns = 1;
    /// The largest side of a small sensor since the last reset. One that shrinks leaves it, at the cost of a few
    /// more tries until then.
    float _reach = 0;
};

} // namespace sh
