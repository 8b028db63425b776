#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Footprint.h"

namespace sh {

/// Walkable ground as square cells, and the paths across it. Positions are as seen from above.
class NavGrid {
public:
    static constexpr float CELL_SIZE = 0.15f;

    /// No ground at all: every path is a straight line.
    NavGrid() = default;
    /// A cell is walkable when its middle is on a ground and at least `clearance` from every wall.
    NavGrid(const std::vector<Rect>& grounds, const std::vector<Footprint>& walls, float clearance);

    bool IsWalkable(Vec2 position) const { return _regions.empty() || RegionAt(position) != BLOCKED; }
    bool CanWalkStraight(Vec2 from, Vec2 to) const;

    /// The corners after `from`, ending at `to` or at the nearest place to it that can be reached. Never empty.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to);

private:
    using Cell = int;
    using Region = uint16_t; // cells that are joined to one another
    static constexpr Region BLOCKED = 0, ANY_REGION = UINT16_MAX;

    struct Visit {
        uint32_t Search = 0;
        float Cost = 0;
        Cell CameFrom = 0;
    };

    glm::ivec2 Coordinates(Vec2 position) const;
    Cell CellAt(Vec2 position) const;
    Vec2 Middle(Cell cell) const;
    Region RegionAt(Vec2 position) const { return _regions[CellAt(position)]; }
    template <class Action>
    void ForCellsIn(const Rect& area, Action action);
    void LabelRegions();

    Vec2 NearestIn(Region region, Vec2 position) const;
    const std::vector<Vec2>& Search(Cell start, Cell goal);
    void FindTrail(Cell start, Cell goal, std::vector<Vec2>& trail);
    std::vector<Vec2> Straighten(const std::vector<Vec2>& points) const;

    Vec2 _origin{0};
    int _width = 0, _height = 0;
    std::vector<Region> _regions;
    std::vector<Visit> _visits;
    uint32_t _search = 0;
    std::vector<uint64_t> _open;
    /// The middles of the cells from a start to a goal, by both cells. Units set out from and for the same few
    /// places over and over, and the grid is built anew whenever a wall changes, so a trail never goes stale.
    std::unordered_map<uint64_t, std::vector<Vec2>> _trails;
    std::vector<Vec2> _points;
};

} // namespace sh
