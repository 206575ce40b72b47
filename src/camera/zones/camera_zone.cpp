/*
 * Follows whoever enters a zone to a player controller, and from there to the camera that the zone
 * will set.
 */
#include "camera/zones/camera_zone.h"

#include "camera/rig/player_camera.h"
#include "damage/router/apply_damage.h"
#include "foundation/motor/player_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

void CameraZone::rememberPlayer(Ref<SceneObject> entering) {
    if (!entering) return;
    currentPlayer = entering;
    playerControlerManager = entering->get<playerController>();
    // Without a controller of its own the object may be a vehicle, and then the driver takes its
    // place as the current player.
    if (!playerControlerManager) {
        const Ref<vehicleHUDManager> vehicle = applyDamage::getVehicleHUDManager(entering);
        if (!vehicle || !vehicle->isVehicleBeingDriven()) return;
        currentPlayer = vehicle->getCurrentDriver();
        playerControlerManager = currentPlayer->get<playerController>();
    }
    playerCameraManager = playerControlerManager->playerCameraSceneObject->get<playerCamera>();
}

} // namespace game
