#pragma once

#include "platform/physics/rigid_body.h"
#include "support/game_test.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/hover/hover_board_controller.h"

namespace game {

/// A 40 kg hover board over a floor at y = 0, with four hover engines at its corners and a main engine at its tail; a
/// little drag settles its bobbing. The vehicle core, camera rig and gravity stand beside it switched off, so only the
/// board's own steps act; world gravity pulls it instead of the vehicle gravity.
class BoardOnFloor : public GameTest {
protected:
    BoardOnFloor() {
        openObjects(
            R"([{"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [80, 1, 80]}}},
            {"name": "Rig", "components": {"vehicleCameraController": {"enabled": false}}}])");
        board = make(R"({"name": "Board", "position": [0, 1, 0], "tag": "vehicle", "components": {
            "RigidBody": {"mass": 40, "drag": 1, "angularDrag": 2},
            "BoxCollider": {"size": [0.8, 0.1, 1.8]},
            "vehicleGravityControl": {"enabled": false, "mainRigidbody": ".", "HUDManager": ".",
                                      "settings": {"centerOfMass": ".", "layer": ["Default"]}},
            "vehicleHUDManager": {"enabled": false},
            "SoundSource": {},
            "hoverBoardController": {
              "hoverEngineList": [
                {"Name": "FL", "engineTransform": "FL", "engineForce": 300},
                {"Name": "FR", "engineTransform": "FR", "engineForce": 300},
                {"Name": "BL", "engineTransform": "BL", "engineForce": 300},
                {"Name": "BR", "engineTransform": "BR", "engineForce": 300},
                {"Name": "Main", "engineTransform": "Main", "mainEngine": true}],
              "otherCarParts": {"engineAudio": ".", "crashAudio": ".", "gravityCenterCollider": ".",
                                "playerGravityCenter": "Rider"},
              "settings": {"layer": ["Default"], "accelerationCurve": [[-1, 1], [1, 1]],
                           "jumpPower": 6, "canJump": true},
              "mainRigidbody": ".", "hudManager": ".",
              "vehicleGravityControlManager": "."}},
            "children": [{"name": "FL", "position": [-0.3, 0, 0.7]}, {"name": "FR", "position": [0.3, 0, 0.7]},
                         {"name": "BL", "position": [-0.3, 0, -0.7]}, {"name": "BR", "position": [0.3, 0, -0.7]},
                         {"name": "Main", "position": [0, 0, -0.8]}, {"name": "Rider"}]})");
        // The gravity wakes when a rail lets the board go; it then turns the camera rig with the board.
        const auto gravity = board->get<vehicleGravityControl>();
        gravity->vehicleCameraManager = at("Rig")->get<vehicleCameraController>();
        gravity->vehicleCamera = at("Rig");
        controller = board->get<hoverBoardController>();
        controller->vCamera = at("Rig")->get<vehicleCameraController>();
        controller->settings.vehicleCamera = at("Rig");
        controller->setNormal(Vec3::up); // As the vehicle gravity reports it before the first frame.
        body = board->get<RigidBody>();
    }

    Ref<SceneObject> board;
    Ref<hoverBoardController> controller;
    Ref<RigidBody> body;
};

} // namespace game
