/*
 * Measures how far each cell lies from the edge of a picture's opaque part, by running the same
 * nearest-seed search twice, once from the opaque cells and once from the rest, and joining the
 * results.
 */
#include "bake/DistanceField.h"

namespace sh {

namespace {

constexpr float FAR = 1e4f;

/// Two sweeps in which each cell adopts its neighbours' nearest seed, where that is nearer than its own.
Grid<float> DistancesToSeeds(const Picture& picture, bool seedsAreOpaque) {
    Grid<Vec2> offsets(picture.Size);
    picture.ForEach([&](Cell cell) { offsets[cell] = Vec2((picture[cell].a >= 0.5f) == seedsAreOpaque ? 0 : FAR); });
    const auto adopt = [&](Cell cell, Cell step) {
        const Cell from = cell + step;
        if (from.x < 0 || from.y < 0 || from.x >= offsets.Size.x || from.y >= offsets.Size.y)
            return;
        const Vec2 offer = offsets[from] + Vec2(step);
        if (glm::dot(offer, offer) < glm::dot(offsets[cell], offsets[cell]))
            offsets[cell] = offer;
    };
    // The second way mirrors both the start cell and the steps, so the same loops sweep from the
    // last cell back to the first.
    for (const int way : {1, -1}) {
        const Cell start = way > 0 ? Cell(0) : offsets.Size - 1;
        for (int row = 0; row < offsets.Size.y; ++row) {
            for (int column = 0; column < offsets.Size.x; ++column)
                for (const Cell& step : {Cell(-1, 0), Cell(-1, -1), Cell(0, -1), Cell(1, -1)})
                    adopt(start + Cell(column, row) * way, step * way);
            // The pass above looks only behind and at the previous row; this one carries seeds
            // back along the row from its other end.
            for (int column = offsets.Size.x - 1; column >= 0; --column)
                adopt(start + Cell(column, row) * way, Cell(way, 0));
        }
    }
    Grid<float> distances(picture.Size);
    picture.ForEach([&](Cell cell) { distances[cell] = glm::length(offsets[cell]); });
    return distances;
}

} // namespace

Grid<float> SignedDistances(const Picture& picture) {
    Grid<float> field = DistancesToSeeds(picture, true);
    const Grid<float> depths = DistancesToSeeds(picture, false);
    // The half cell puts the contour between neighbours: an open cell beside an opaque one gets 1
    // - 0.5 = 0.5, the opaque one 0.5 - 1 = -0.5.
    field.ForEach([&](Cell cell) { field[cell] = field[cell] > 0 ? field[cell] - 0.5f : 0.5f - depths[cell]; });
    return field;
}

} // namespace sh
