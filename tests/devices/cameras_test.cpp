/*
 * Drives a security camera through its console and checks how far it turns, how it zooms and what
 * it does with nobody at the controls. The fixture opens both objects from templates, the console
 * pointing at the camera by a relative path. Each test activates the console itself and hands axis
 * input straight to the camera.
 */
#include "devices/cameras/security_camera.h"
#include "devices/cameras/security_camera_control.h"
#include "platform/render/camera.h"
#include "support/game_test.h"

namespace game {
namespace {

class SecurityCameras : public GameTest {
protected:
    SecurityCameras() {
        openObjects(R"([{"template": "hall/security_camera"},
                        {"template": "hall/camera_console", "with": {"camera": "../Security Camera"}}])");
        camera = at("Security Camera")->get<securityCamera>();
        console = at("Camera Console")->get<securityCameraControl>();
        step();
    }

    Ref<securityCamera> camera;
    Ref<securityCameraControl> console;
};

TEST_F(SecurityCameras, TheTiltStopsAtItsOwnLimitEachWayAndTheZoomWithinItsRange) {
    console->activateSecurityControl();
    struct Case {
        Vec2 axis;
        Vec2 reached;
    };
    // Tilt runs from -clampTiltX.x to clampTiltX.y, turn from -clampTiltY.x to clampTiltY.y.
    const Vec2 tilt = camera->clampTiltX;
    const Vec2 turn = camera->clampTiltY;
    for (const Case& test : {Case{{0, 1}, {0, tilt.y}}, Case{{0, -1}, {0, -tilt.x}}, Case{{1, 0}, {turn.y, 0}},
                             Case{{-1, 0}, {-turn.x, 0}}}) {
        // Starting from no turn keeps each case independent of the limit that the last one
        // reached.
        camera->lookAngle = {};
        console->currentAxisValue = test.axis;
        camera->getLookValue(test.axis);
        for (int frame = 0; frame < 200; ++frame)
            camera->onFrame();
        EXPECT_EQ(camera->lookAngle, test.reached) << test.axis.x << ", " << test.axis.y;
    }
    // Read before zooming, since switching the console off has to bring this value back.
    const float startFov = camera->originalFov;
    console->zoomIn = true;
    stepSeconds(4);
    EXPECT_EQ(camera->cam->fieldOfView, camera->zoomLimit.x);
    console->zoomIn = false;
    console->deactivateSecurityCameraControl();
    EXPECT_FALSE(camera->cam->isEnabled());
    EXPECT_EQ(camera->cam->fieldOfView, startFov);
}

TEST_F(SecurityCameras, AConsoleWithNoOneAtItLeavesTheCameraWhereItIs) {
    // What the last user left on the stick.
    console->currentAxisValue = {1, 0};
    camera->getLookValue({1, 0});
    console->activateSecurityControl();
    ASSERT_TRUE(camera->activated);
    step(2);
    // Two frames have passed, so the input handed over above has had its chance to act; the next
    // ten must change nothing.
    const Vec2 settled = camera->lookAngle;
    step(10);
    EXPECT_EQ(camera->lookAngle, settled) << "no axes come from a console without a user";
}

} // namespace
} // namespace game
