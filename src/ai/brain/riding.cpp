// Riding along in the partner's vehicle, and the attack distances that a vehicle widens.

#include "ai/brain/find_objectives_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

/// Gets off when the partner walks or when it is told to attack; boards when he drives off.
void findObjectivesSystem::followPartnerVehicle() {
    if (!playerControllerPartner->isPlayerDriving()) {
        getOffFromVehicle();
        return;
    }
    const bool attacking = AINavMeshManager->isCharacterAttacking();
    if (characterOnVehicle || attacking) {
        if (attacking) getOffFromVehicle();
        return;
    }
    boardPartnerVehicle();
}

void findObjectivesSystem::boardPartnerVehicle() {
    if (!currentVehicle) {
        currentVehicle = playerControllerPartner->getCurrentVehicle();
        currentVehicleHUDManagerToGetOn = currentVehicle ? currentVehicle->get<vehicleHUDManager>() : nullptr;
        const float radius = currentVehicleHUDManagerToGetOn ? currentVehicleHUDManagerToGetOn->getVehicleRadius() : 0;
        setAttackDistances(radius);
        AINavMeshManager->setExtraMinDistanceState(true, radius);
        addNotEnemey(partner);
    }
    // One who lies, dead or knocked down, uses no device: taken for seated, he would get on only as his partner gets
    // off, and his navigation would go on while he lies.
    const bool canBoard = !AINavMeshManager->isFollowingTarget() && currentVehicleHUDManagerToGetOn &&
                          !currentVehicleHUDManagerToGetOn->isVehicleFull() && playerControllerManager &&
                          playerControllerManager->canCharacterGetOnVehicles() &&
                          !playerControllerManager->isPlayerDead() && usingDevicesManager;
    if (canBoard) useVehicle();
}

/// The device protocol seats the character, as it does the player.
void findObjectivesSystem::useVehicle() {
    AINavMeshManager->pauseAI(true);
    usingDevicesManager->addDeviceToList(currentVehicle);
    usingDevicesManager->getclosestDevice();
    usingDevicesManager->setCurrentVehicle(currentVehicle);
    usingDevicesManager->useDevice();
    characterOnVehicle = true;
}

void findObjectivesSystem::getOffFromVehicle() {
    // A partner who gets out before this character got in leaves the vehicle behind as well: kept, its radius would
    // hold the character that much farther from him on foot, and the next vehicle he took would not be the one
    // boarded.
    if (!characterOnVehicle && !currentVehicle) return;
    if (characterOnVehicle && playerControllerManager && playerControllerManager->canCharacterGetOnVehicles() &&
        usingDevicesManager) {
        // Using the vehicle again gets the character off. One put out dead or knocked down walks only once his
        // ragdoll has him up again.
        usingDevicesManager->useDevice();
        if (AINavMeshManager && !playerControllerManager->isPlayerDead()) AINavMeshManager->pauseAI(false);
    }
    currentVehicle = nullptr;
    currentVehicleHUDManagerToGetOn = nullptr;
    characterOnVehicle = false;
    setExtraMinDistanceState(false, 0);
}

void findObjectivesSystem::setExtraMinDistanceState(bool state, float extraDistance) {
    setAttackDistances(state ? extraDistance : 0);
    if (AINavMeshManager) AINavMeshManager->setExtraMinDistanceState(state, extraDistance);
}

void findObjectivesSystem::setAttackDistances(float extraDistance) {
    minDistanceToDraw = originalMinDistanceToDraw + extraDistance;
    minDistanceToAim = originalMinDistanceToAim + extraDistance;
    minDistanceToShoot = originalMinDistanceToShoot + extraDistance;
    minDistanceToMelee = originalMinDistanceToMelee + extraDistance;
}

} // namespace game
