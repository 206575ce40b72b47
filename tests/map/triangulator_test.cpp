#include "map/triangulator.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Twice the area that the triangles cover, each counted with its winding.
float coveredArea(const List<Vec2>& points, const List<int>& indices) {
    float sum = 0;
    for (int i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return sum / 2;
}

TEST(Triangulator, CoversASquareEitherWayRound) {
    const List<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    List<Vec2> reversed = square;
    reversed.reverse();
    for (const List<Vec2>& ring : {square, reversed}) {
        const List<int> indices = Triangulator(ring).Triangulate();
        EXPECT_EQ(indices.size(), 6);
        EXPECT_FLOAT_EQ(coveredArea(ring, indices), 1);
    }
}

TEST(Triangulator, CutsAnLIntoFourTrianglesInsideIt) {
    const List<Vec2> ring{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const List<int> indices = Triangulator(ring).Triangulate();
    EXPECT_EQ(indices.size(), 12);
    EXPECT_FLOAT_EQ(coveredArea(ring, indices), 3) << "no triangle reaches outside the L";
}

TEST(Triangulator, PassesOverPointsInALineAndGivesNothingBelowThree) {
    const List<Vec2> ring{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
    const List<int> indices = Triangulator(ring).Triangulate();
    EXPECT_EQ(indices.size(), 9);
    EXPECT_FLOAT_EQ(coveredArea(ring, indices), 4);
    EXPECT_TRUE(Triangulator({{0, 0}, {1, 0}}).Triangulate().empty());
    EXPECT_TRUE(Triangulator({{0, 0}, {1, 0}, {2, 0}}).Triangulate().empty()) << "a flat ring has no ear";
}

/// A ring, the triangles it should give and the area they should cover between them.
struct RingCase {
    const char* name;
    List<Vec2> ring;
    int triangles;
    float area;
};

List<Vec2> reversedRing(List<Vec2> ring) {
    ring.reverse();
    return ring;
}

const List<Vec2> uShape{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// A 4 m square with a 2 m square hole, reached from the bottom edge by a cut 0.2 m wide.
const List<Vec2> squareWithHole{{0, 0}, {1.9f, 0}, {1.9f, 1}, {1, 1}, {1, 3}, {3, 3},
                                {3, 1}, {2.1f, 1}, {2.1f, 0}, {4, 0}, {4, 4}, {0, 4}};
// The same hole joined along a cut of no width: every corner's triangle then holds a point of the cut, so no ear is
// found and nothing is covered.
const List<Vec2> squareWithClosedCut{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}};

const RingCase ringCases[] = {
    {"concave arrowhead", {{0, 0}, {4, 2}, {0, 4}, {1, 2}}, 2, 6},
    {"concave U", uShape, 6, 7},
    {"concave U, clockwise", reversedRing(uShape), 6, 7},
    {"a point halfway along every side", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, 6, 4},
    {"a point in line on the inner edge of an L", {{0, 0}, {2, 0}, {2, 1}, {1.5f, 1}, {1, 1}, {1, 2}, {0, 2}}, 5, 3},
    {"a hole", squareWithHole, 10, 11.8f},
    {"a hole, clockwise", reversedRing(squareWithHole), 10, 11.8f},
    {"a hole joined by a cut of no width", squareWithClosedCut, 0, 0},
};

TEST(Triangulator, CoversConcaveRingsRingsWithPointsInLineAndHoles) {
    for (const RingCase& each : ringCases) {
        SCOPED_TRACE(each.name);
        const List<int> indices = Triangulator(each.ring).Triangulate();
        EXPECT_EQ(indices.size(), 3 * each.triangles);
        EXPECT_NEAR(coveredArea(each.ring, indices), each.area, 1e-4f) << "none overlaps or reaches outside";
        for (int i = 0; i + 2 < indices.size(); i += 3) {
            const Vec2 a = each.ring[indices[i]], b = each.ring[indices[i + 1]], c = each.ring[indices[i + 2]];
            EXPECT_LT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0) << "each turns clockwise";
        }
    }
}

} // namespace
} // namespace game
