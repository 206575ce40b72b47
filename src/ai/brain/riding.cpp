// Riding along in the partner's vehicle, and the attack distances that a vehicle widens.

#include "ai/brain/find_objectives_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"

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

/// The device protocol seats the character, as it does the player. The vehicle may refuse him (no seat for him, or
/// his devices off): only once he is among its passengers does his walk stop and he count as riding, or he would
/// stand beside it for good, taken for aboard. Refused, he goes on following and tries again.
void findObjectivesSystem::useVehicle() {
    // Tried again each frame while refused: listed afresh each time, the vehicle took a record a frame.
    if (!usingDevicesManager->existInDeviceList(currentVehicle)) usingDevicesManager->addDeviceToList(currentVehicle);
    usingDevicesManager->getclosestDevice();
    usingDevicesManager->setCurrentVehicle(currentVehicle);
    usingDevicesManager->useDevice();
    if (!isSeatedIn(currentVehicleHUDManagerToGetOn)) return;
    AINavMeshManager->pauseAI(true);
    characterOnVehicle = true;
}

bool findObjectivesSystem::isSeatedIn(Ref<vehicleHUDManager> vehicle) const {
    const Ref<IKDrivingSystem> seats = vehicle->getIKDrivingSystem();
    return seats && seats->getPassengerSceneObjectList().contains(object);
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
