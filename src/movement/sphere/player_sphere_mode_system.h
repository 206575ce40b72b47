#pragma once

#include "game.h"

namespace game {

class gravitySystem;
class playerController;
class usingDevicesSystem;
class vehicleGravityControl;
class vehicleHUDManager;

/// Turns the player into a rolling sphere and back. The sphere is a vehicle, made once and hidden between uses.
class playerSphereModeSystem : public Component {
public:
    bool sphereModeEnabled = false;
    Ref<SceneObject> newVehicleTemplate;
    Ref<playerController> playerManager;
    Ref<gravitySystem> gravityManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<Collider> playerCollider;

    /// Ignored while a switch is under way, and when that state already holds.
    void setSphereModeActiveState(bool state);

private:
    Sequence createSphere();
    Sequence enter();
    void leave();

    Ref<SceneObject> sphereVehicleParent;
    Ref<SceneObject> sphereVehicle;
    Ref<SceneObject> vehicleCamera;
    Ref<Collider> sphereVehicleCollider;
    Ref<vehicleHUDManager> vehicleManager;
    Ref<vehicleGravityControl> vehicleGravityManager;
    SequenceHandle entering;
};

} // namespace game
