#include "ai/vision/field_of_view_mesh_system.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A cone 10 m long at the origin, facing +z, and a wall 4 m ahead that covers its right half.
class VisionCone : public GameTest {
protected:
    VisionCone() {
        openObjects(R"([{"name": "Wall", "position": [3, 1, 4], "components": {"BoxCollider": {"size": [6, 2, 0.2]}}},
            {"name": "Cone", "position": [0, 1, 0], "components": {"MeshRenderer": {}, "fieldOfViewMeshSystem": {
                "viewRadius": 10, "viewAngle": 90, "meshResolution": 0.1, "edgeResolveIterations": 4,
                "edgeDstThreshold": 0.5, "obstacleMask": ["Default"], "viewMeshFilter": ".", "mainMeshRenderer": "."}}}])");
        cone = at("Cone")->get<fieldOfViewMeshSystem>();
    }
    float farthestRim() const {
        float farthest = 0;
        for (int k = 1; k < cone->vertexCount; ++k)
            farthest = std::max(farthest, cone->viewMesh->positions[k].length());
        return farthest;
    }

    Ref<fieldOfViewMeshSystem> cone;
};

TEST_F(VisionCone, GoesThroughWallsUnlessObstaclesAreCast) {
    step();
    EXPECT_EQ(cone->stepCount, 9);
    EXPECT_EQ(cone->vertexCount, 9 + 2) << "a fan whose rays all miss";
    EXPECT_EQ(cone->viewMesh->indices.size(), 9u * 3);
    EXPECT_NEAR(cone->viewMesh->positions[1].length(), 10, 0.11f);

    cone->useObstacleRaycast = true;
    step();
    EXPECT_GT(cone->vertexCount, 9 + 2) << "the wall's edge adds points between two rays";
    EXPECT_NEAR(cone->viewMesh->positions.back().z, 4 - 0.1f + 0.1f, 0.05f) << "the right side stops at the wall";
    EXPECT_NEAR(farthestRim(), 10.1f, 0.05f) << "the left side goes on";
}

// A fan that is as it was keeps its mesh; one that an obstacle moved must not be taken for it, although it has as many
// points as before.
TEST_F(VisionCone, FollowsAWallThatMovesWithoutChangingItsNumberOfPoints) {
    cone->useObstacleRaycast = true;
    step();
    const int points = cone->vertexCount;
    const std::uint64_t revision = cone->viewMesh->revision();
    at("Wall")->setPosition({3, 1, 4.2f});
    step();
    ASSERT_EQ(cone->vertexCount, points);
    EXPECT_NEAR(cone->viewMesh->positions.back().z, 4.2f - 0.1f + 0.1f, 0.05f) << "the right side stops at the wall";
    EXPECT_NE(cone->viewMesh->revision(), revision) << "the mesh is drawn anew";
}

// A cone that stands still is not cast again while nothing within its reach changes, but a wall that comes or goes
// there changes it.
TEST_F(VisionCone, SeesAWallComeAndGoWhileItStandsStill) {
    cone->useObstacleRaycast = true;
    step();
    EXPECT_NEAR(farthestRim(), 10.1f, 0.05f);
    const Ref<SceneObject> wall =
        make(R"({"position": [-3, 1, 4], "components": {"BoxCollider": {"size": [6, 2, 0.2]}}})");
    step();
    EXPECT_LT(farthestRim(), 9) << "both sides stop at a wall";
    destroy(wall);
    step();
    step();
    EXPECT_NEAR(farthestRim(), 10.1f, 0.05f) << "the left side goes on again";
}

TEST_F(VisionCone, RoundsItsRayCountHalfToEvenAndBuildsNothingOfNone) {
    for (const auto& [angle, resolution, count] :
         {std::tuple{25.0f, 0.1f, 2}, {35.0f, 0.1f, 4}, {0.0f, 0.1f, 0}, {90.0f, 0.0f, 0}}) {
        cone->viewAngle = angle;
        cone->meshResolution = resolution;
        step();
        EXPECT_EQ(cone->stepCount, count) << angle << " x " << resolution;
        EXPECT_EQ(cone->vertexCount, count ? count + 2 : 0);
        EXPECT_EQ(cone->viewMesh->indices.size(), std::size_t(count) * 3);
    }
}

TEST_F(VisionCone, SwitchesColourAndCanBeHidden) {
    step();
    cone->setAlertColor();
    EXPECT_EQ(cone->mainMeshRenderer->materialAt(0).color, Color::red);
    cone->setRegularColor();
    EXPECT_EQ(cone->mainMeshRenderer->materialAt(0).color, Color::white);
    cone->setActiveState(false);
    EXPECT_FALSE(cone->object->isActive());
}

} // namespace
} // namespace game
