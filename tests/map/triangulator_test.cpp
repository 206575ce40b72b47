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

} // namespace
} // namespace game
