#include "camera/rig/player_camera.h"
#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "platform/physics/physics.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The operation's strongroom, whose front room is narrow: walls, stacked crates and two closed doors stand close
/// behind a player who turns about in it.
class FrontRoomView : public PlayTest {
protected:
    void SetUp() override {
        openScene("operation");
        const auto opening = at("Opening")->get<pauseOrResumePlayerControllerAndCameraSystem>();
        ASSERT_TRUE(stepUntil([&] { return opening->playerComponentsPaused; }, 2));
        ASSERT_TRUE(stepUntil([&] { return !opening->playerComponentsPaused && !opening->cameraDetached; }, 30));
        rig = at("Players/Player 1/Camera Rig")->get<playerCamera>();
    }

    /// The nearest solid thing, but the player's own body, between the pivot and the camera.
    RayHit inTheWay() const {
        const Vec3 pivot = rig->pivotCameraTransform->position();
        const Vec3 toEye = rig->mainCamera->object->position() - pivot;
        for (const RayHit& hit :
             Physics::castRayAll(pivot, toEye.normalized(), toEye.length(), LayerMask::castable, Triggers::pass))
            if (!hit.object->isInside(at("Players/Player 1"))) return hit;
        return {};
    }

    Ref<playerCamera> rig;
};

// The player stands with his back to the front door, shut until the keypad's code, to the vault's door, to the west
// wall and to the crates, and turns once round: the camera never passes what its collision should stop it at.
TEST_F(FrontRoomView, TheCameraStaysOnThePlayersSideOfWallsCratesAndDoors) {
    const Ref<SceneObject> room = at("Strongroom");
    const Vec3 places[] = {{0, 0, -5.3}, {0, 0, 0.3}, {-6.3, 0, -2}, {-5.2, 0, -4.2}}; // the room's own, as the scene's
    for (const Vec3 place : places) {
        SCOPED_TRACE(testing::PrintToString(place));
        at("Players/Player 1/Character")->setPosition(room->pointToWorld(place));
        step(20);
        for (float turned = 0; turned < 360;) {
            const float yaw = rig->object->eulerAngles().y;
            drive("mouse by 60 0");
            step(20);
            turned += std::abs(deltaAngle(yaw, rig->object->eulerAngles().y));
            const RayHit hit = inTheWay();
            EXPECT_FALSE(hit) << "behind " << hit.object->path() << " at " << turned << " degrees";
        }
    }
}

} // namespace
} // namespace game
