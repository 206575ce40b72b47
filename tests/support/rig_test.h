#pragma once

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "support/play_test.h"

namespace game {

/// The game's own player, standing on a wide floor.
class RigTest : public PlayTest {
protected:
    /// `objects` are added to the scene, written as in its list.
    void open(const std::string& objects = R"({"name": "Nothing"})", Vec3 start = {}) {
        openObjects(fmt::format(R"([
            {{"template": "managers"}},
            {{"name": "Floor", "position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [400, 2, 400]}}}}}},
            {{"template": "player/player", "name": "Player", "position": [{}, {}, {}]}}, {}])",
                                start.x, start.y, start.z, objects));
        findPlayer();
        step(30);
    }
    void findPlayer() {
        rig = findComponent<playerCamera>();
        motor = rig->playerControllerManager;
        hero = motor->object;
        eye = rig->mainCamera->object;
    }

    float yaw() const { return deltaAngle(0, eye->eulerAngles().y); }
    float pitch() const { return deltaAngle(0, eye->eulerAngles().x); }
    float fov() const { return rig->mainCamera->fieldOfView; }
    float eyeDistance() const { return distance(eye->position(), rig->pivotCameraTransform->position()); }

    /// Moves the mouse by that many pixels in each frame.
    void moveMouse(int x, int y, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            drive("mouse by {} {}", x, y);
            step();
        }
    }

    Ref<playerCamera> rig;
    Ref<playerController> motor;
    Ref<Transform> hero;
    Ref<Transform> eye;
};

} // namespace game
