/*
 * Builds a car with a camera rig in a test scene and puts the player's eye in it. openVehicle has
 * to run first, since it fills the four references that the other methods use; driveWithCamera
 * then moves the view into the rig, look feeds the car's manual input and rigYaw reads the rig's
 * heading. The scene is one JSON text passed through fmt::format, so its literal braces are
 * doubled and the two single pairs take the caller's own camera fields and objects.
 */
#pragma once

#include "foundation/input/input_action_manager.h"
#include "support/rig_test.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/camera/vehicle_camera_shake.h"

namespace game {

/// The player beside a small vehicle whose camera rig has a third-person state 6 m behind a pivot 1.5 m up, a
/// first-person state, and a fixed one. The vehicle's look input is set by hand through `look`.
class VehicleRigTest : public RigTest {
protected:
    // Has to agree with the local z of -6 that the scene text below gives the third-person camera;
    // change both together.
    static constexpr float thirdPersonDistance = 6;

    // `cameraFields` is pasted between two fields of the camera controller, so a text that is not
    // empty needs its own trailing comma. `more` follows the comma after the rig and must hold at
    // least one object, hence the dummy default.
    void openVehicle(const std::string& cameraFields = "", const std::string& more = R"({"name": "Nothing"})") {
        open(fmt::format(R"({{"name": "Car", "position": [0, 0.5, 10], "components": {{
                "BoxCollider": {{"size": [2, 1, 4]}}, "RigidBody": {{"mass": 1500, "kinematic": true}},
                "inputActionManager": {{"manualControlActive": true}}, "vehicleHUDManager": {{"IKDrivingManager": ".", "mainRigidbody": "."}},
                "IKDrivingSystem": {{"vehicle": ".", "HUDManager": "."}}}}}},
            {{"name": "Rig", "components": {{
                "vehicleCameraShake": {{"headBobEnabled": true, "ResetSpeed": 3, "externalForceStateName": "Shot",
                    "bobStatesList": [{{"Name": "Boost", "eulAmount": [2, 2, 0], "eulSpeed": [20, 20, 0],
                        "eulSmooth": 10, "stateEnabled": true}},
                        {{"Name": "Shot", "eulAmount": [1, 0, 0], "eulSpeed": [30, 0, 0], "eulSmooth": 10,
                        "stateEnabled": true}}]}},
                "vehicleCameraController": {{"vehicle": "/Car", "actionManager": "/Car", "mainRigidbody": "/Car",
                    "hudManager": "/Car", "IKDrivingManager": "/Car", "shakingManager": ".", "currentStateName": "Third Person", "cameraChangeEnabled": true,
                    "zoomEnabled": true, "maximumBoostDistance": 2, "cameraBoostSpeed": 4, "backClipSpeed": 0.5,
                    "layer": ["Default"], {}
                    "vehicleCameraStates": [
                        {{"name": "Third Person", "pivotTransform": "Third", "cameraTransform": "Third/Camera",
                          "useRotationInput": true, "xLimits": [30, 60], "enabled": true}},
                        {{"name": "First Person", "pivotTransform": "First", "cameraTransform": "First/Camera",
                          "useRotationInput": true, "xLimits": [60, 60], "yLimits": [90, 90], "enabled": true,
                          "firstPersonCamera": true}},
                        {{"name": "Fixed", "pivotTransform": "Fixed", "cameraTransform": "Fixed/Camera",
                          "cameraFixed": true}}]}}}},
              "children": [
                {{"name": "Third", "position": [0, 1.5, 0], "children": [{{"name": "Camera", "position": [0, 0, -6]}}]}},
                {{"name": "First", "position": [0, 0.6, 0.5], "children": [{{"name": "Camera"}}]}},
                {{"name": "Fixed", "position": [0, 2, 0], "children": [{{"name": "Camera", "position": [0, 0, -4]}}]}}]}},
            {})",
                         cameraFields, more));
        car = at("Car");
        camera = at("Rig")->get<vehicleCameraController>();
        shake = at("Rig")->get<vehicleCameraShake>();
        input = car->get<inputActionManager>();
    }

    /// Seats the player's view in the rig as the seats do, in third person.
    void driveWithCamera(bool firstPerson = false) {
        camera->setCameraPosition(firstPerson);
        camera->getPlayer(hero);
        camera->changeCameraDrivingState(true, true);
        camera->setCheckCameraShakeActiveState(true);
        // The current camera transform depends on the state chosen by setCameraPosition, so the
        // eye is attached last; the identity pose then lays it exactly on that transform.
        eye->setParent(camera->getCurrentCameraTransform());
        eye->setLocalPose(Vec3::zero, Quat::identity);
    }

    void look(float x, float y) {
        input->manualHorizontalInput = x;
        input->manualVerticalInput = y;
    }

    // Signed turn from 0 by the shorter way: a rig at 350 degrees reads -10.
    float rigYaw() const { return deltaAngle(0, camera->object->eulerAngles().y); }

    Ref<SceneObject> car;
    Ref<vehicleCameraController> camera;
    Ref<vehicleCameraShake> shake;
    Ref<inputActionManager> input;
};

} // namespace game
