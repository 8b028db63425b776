/*
 * A plain two-dimensional array with the sampling, cropping and shrinking that the bakers share,
 * and the blending of premultiplied colours.
 */
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace sh {

using Cell = glm::ivec2;

/// Rows from the top down.
template <class T>
struct Grid {
    Cell Size{0};
    std::vector<T> Values;

    Grid() = default;
    explicit Grid(Cell size, T value = T()) : Size(size), Values(static_cast<size_t>(size.x) * size.y, value) {}

    // Not checked against the size; Get is the one to use where a cell may lie outside.
    T& operator[](Cell cell) { return Values[cell.y * Size.x + cell.x]; }
    const T& operator[](Cell cell) const { return Values[cell.y * Size.x + cell.x]; }

    /// Zero outside.
    T Get(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < Size.x && cell.y < Size.y ? (*this)[cell] : T();
    }

    /// Between the cells, whose centres are at the halves.
    T Sample(Vec2 point) const {
        // At 1.5, the centre of cell 1, the share is 0 and that cell counts alone; at 1.0 cells 0
        // and 1 count half each.
        const Vec2 corner = glm::floor(point - 0.5f), share = point - 0.5f - corner;
        const Cell cell(corner);
        return Lerp(Lerp(Get(cell), Get(cell + Cell(1, 0)), share.x),
                    Lerp(Get(cell + Cell(0, 1)), Get(cell + Cell(1, 1)), share.x), share.y);
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (int y = 0; y < Size.y; ++y)
            for (int x = 0; x < Size.x; ++x)
                visit(Cell(x, y));
    }

    // The corner may be negative, which adds an empty margin.
    Grid Cropped(Cell corner, Cell size) const {
        Grid part(size);
        part.ForEach([&](Cell cell) { part[cell] = Get(corner + cell); });
        return part;
    }

    /// Each cell the mean of a square of these.
    Grid Shrunk(int factor) const {
        // Rounded up, so 5 cells shrunk by 4 give 2. The divisor stays the full square, so cells
        // missing at the edge count as zero.
        Grid small((Size + factor - 1) / factor);
        ForEach([&](Cell cell) { small[cell / factor] += (*this)[cell] / static_cast<float>(factor * factor); });
        return small;
    }
};

/// RGBA with premultiplied alpha.
using Picture = Grid<Vec4>;

inline Vec4 Premultiplied(Color color) {
    return Vec4(color.R, color.G, color.B, 1) * color.A;
}

inline Vec4 Over(Vec4 top, Vec4 bottom) {
    return top + bottom * (1 - top.a);
}

} // namespace sh
