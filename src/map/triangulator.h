#pragma once

#include "game.h"

namespace game {

/// Cuts a simple polygon into triangles by clipping ears, for flat map parts and hiding zones.
class Triangulator {
public:
    explicit Triangulator(List<Vec2> points) : m_points(std::move(points)) {}

    /// Three indices into the points for each triangle, with the winding reversed. Fewer than three points give
    /// none; a polygon in which no ear is found any more gives the triangles found so far.
    List<int> Triangulate() const;

private:
    float Area() const;
    bool Snip(int u, int v, int w, int n, const List<int>& V) const;
    static bool InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P);

    List<Vec2> m_points;
};

} // namespace game
