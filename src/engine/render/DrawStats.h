/*
 * Tallies draw calls and triangles; partial tallies add up with +=.
 */
#pragma once

namespace sh {

struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;

    DrawStats& operator+=(const DrawStats& other) {
        DrawCalls += other.DrawCalls;
        Triangles += other.Triangles;
        return *this;
    }
};

} // namespace sh
