#include "map/triangulator.h"

#include <limits>

namespace game {
namespace {

float cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

} // namespace

List<int> Triangulator::Triangulate() const {
    List<int> indices;
    const int n = m_points.size();
    if (n < 3) return indices;

    // Clockwise rings are walked backwards, so that every ear turns the same way.
    const bool counterClockwise = Area() > 0;
    List<int> V;
    for (int i = 0; i < n; ++i)
        V.add(counterClockwise ? i : n - 1 - i);

    int nv = n;
    int count = 2 * nv; // Corners that may be tried in a row without finding an ear.
    for (int v = nv - 1; nv > 2;) {
        if (count-- <= 0) break;
        int u = v;
        if (nv <= u) u = 0;
        v = u + 1;
        if (nv <= v) v = 0;
        int w = v + 1;
        if (nv <= w) w = 0;
        if (!Snip(u, v, w, nv, V)) continue;
        indices.add(V[u]);
        indices.add(V[v]);
        indices.add(V[w]);
        V.removeAt(v);
        --nv;
        count = 2 * nv;
    }
    indices.reverse();
    return indices;
}

float Triangulator::Area() const {
    const int n = m_points.size();
    float area = 0;
    for (int p = n - 1, q = 0; q < n; p = q++)
        area += m_points[p].x * m_points[q].y - m_points[q].x * m_points[p].y;
    return area * 0.5f;
}

bool Triangulator::Snip(int u, int v, int w, int n, const List<int>& V) const {
    const Vec2 A = m_points[V[u]];
    const Vec2 B = m_points[V[v]];
    const Vec2 C = m_points[V[w]];
    // A corner that does not turn, or turns the wrong way, is no ear.
    if (cross(A, B, C) < std::numeric_limits<float>::denorm_min()) return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, m_points[V[p]])) return false;
    }
    return true;
}

bool Triangulator::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P) {
    return cross(B, C, P) >= 0 && cross(C, A, P) >= 0 && cross(A, B, P) >= 0;
}

} // namespace game
