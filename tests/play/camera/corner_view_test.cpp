#include "damage/health/health.h"
#include "platform/physics/physics.h"
#include "support/rig_test.h"

namespace game {
namespace {

/// The hero stands with his back in a corner of two walls, and falls there.
class BodyInACorner : public RigTest {
protected:
    void SetUp() override {
        open(R"(
            {"template": "yard/box", "name": "South", "position": [0, 2, -0.75], "scale": [8, 4, 0.6]},
            {"template": "yard/box", "name": "West", "position": [-0.75, 2, 0], "scale": [0.6, 4, 8]})");
    }
    /// The solid thing between the head that the rig follows and the camera, if any. The body's own parts, on these
    /// layers, are not in the camera's way.
    std::string wallBetween() const {
        const Vec3 head = rig->pivotCameraTransform->position();
        const Vec3 way = eye->position() - head;
        const LayerMask walls = ~LayerMask::named({"Player", "Ignore Raycast"});
        for (const RayHit& hit : Physics::castRayAll(head, way.normalized(), way.length(), walls))
            if (!hit.collider->isTrigger()) return hit.collider->object->name();
        return "";
    }
    /// Frame by frame, of 1/60 s each.
    void expectClearFor(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            step();
            ASSERT_EQ(wallBetween(), "") << "frame " << frame;
        }
    }
};

TEST_F(BodyInACorner, TheCameraStaysOnTheBodysSideOfTheWalls) {
    ASSERT_LT(eyeDistance(), 1) << "the walls pull the camera in";

    // The rig follows the body down to the floor, and the camera must not leave the walls' near side meanwhile.
    hero->get<health>()->killByButton();
    ASSERT_TRUE(stepUntil([&] { return rig->dead; }, 2));
    expectClearFor(3);
}

} // namespace
} // namespace game
