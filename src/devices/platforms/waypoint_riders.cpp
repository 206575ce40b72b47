/*
 * Attaches tagged objects that enter the platform's trigger to platformTransform and detaches them
 * when they leave, so that they travel along. Players and vehicles are kept in two lists that pair
 * a transform with the component that re-parents it together with its camera, and the parent
 * setters work through those entries. Entry therefore lists a rider before parenting it, and exit
 * unparents it before unlisting it.
 */
#include "devices/platforms/waypoint_platform.h"

#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

/// Players and vehicles ride as children of the platform; other listed tags are simply carried. In button mode
/// the trigger takes nobody.
void waypointPlatform::onTriggerEnter(Ref<Collider> other) {
    if (useJustToMovePlatform) return;
    const Ref<SceneObject> rider = other->object;
    if (rider->hasTag(playerTag)) {
        // setPlayerParent finds the controller through this entry, so a player not yet listed
        // would not be attached.
        addPassenger(rider);
        setPlayerParent(platformTransform, rider);
        if (stopIfPlayerOutSide) checkMovementRoutine(true);
    } else if (rider->hasTag(vehicleTag)) {
        addVehicle(rider);
        setVehicleParent(platformTransform, rider);
    } else if (tagToCheckToMove.contains(rider->tag())) {
        // No entry is kept for these, so setAllPlayersParent and setAllVehiclesParent do not reach
        // them.
        rider->setParent(platformTransform);
    }
}

/// The first player to step off stops a platform that needs one, though another may still ride.
void waypointPlatform::onTriggerExit(Ref<Collider> other) {
    if (useJustToMovePlatform) return;
    const Ref<SceneObject> rider = other->object;
    if (rider->hasTag(playerTag)) {
        setPlayerParent(nullptr, rider);
        removePassenger(rider);
        if (stopIfPlayerOutSide) checkMovementRoutine(false);
    } else if (rider->hasTag(vehicleTag)) {
        // The entry must still exist here: with the two calls swapped the lookup would find
        // nothing, and the vehicle would keep the platform as its parent.
        setVehicleParent(nullptr, rider);
        removeVehicle(rider);
    } else if (tagToCheckToMove.contains(rider->tag())) {
        // A parent that the object had before boarding is not restored.
        rider->setParent(nullptr);
    }
}

void waypointPlatform::addPassenger(Ref<Transform> player) {
    const auto known = [&](const passengersInfo& entry) { return entry.playerTransform == player; };
    // A player who enters again while listed gets no second entry.
    if (!passengersInfoList.any(known)) passengersInfoList.add({player, player->get<playerController>()});
}

void waypointPlatform::removePassenger(Ref<Transform> player) {
    passengersInfoList.removeWhere([&](const passengersInfo& entry) { return entry.playerTransform == player; });
}

void waypointPlatform::addVehicle(Ref<Transform> vehicle) {
    const auto known = [&](const vehiclesInfo& entry) { return entry.vehicleTransform == vehicle; };
    if (!vehiclesInfoList.any(known)) vehiclesInfoList.add({vehicle, vehicle->get<vehicleHUDManager>()});
}

void waypointPlatform::removeVehicle(Ref<Transform> vehicle) {
    vehiclesInfoList.removeWhere([&](const vehiclesInfo& entry) { return entry.vehicleTransform == vehicle; });
}

void waypointPlatform::setPlayerParent(Ref<Transform> parent, Ref<Transform> player) {
    const int index = passengersInfoList.indexWhere([&](const passengersInfo& entry) {
        return entry.playerTransform == player;
    });
    if (index >= 0 && passengersInfoList[index].playerControllerManager)
        passengersInfoList[index].playerControllerManager->setPlayerAndCameraParent(parent);
}

void waypointPlatform::setVehicleParent(Ref<Transform> parent, Ref<Transform> vehicle) {
    const int index = vehiclesInfoList.indexWhere([&](const vehiclesInfo& entry) {
        return entry.vehicleTransform == vehicle;
    });
    if (index >= 0 && vehiclesInfoList[index].HUDManager)
        vehiclesInfoList[index].HUDManager->setVehicleAndCameraParent(parent);
}

void waypointPlatform::setAllPlayersParent(Ref<Transform> parent) {
    // The loop walks a copy, so a call that leads to addPassenger or removePassenger cannot
    // disturb it. The entries stay listed, so a later call can attach the same players again.
    for (const passengersInfo& entry : List<passengersInfo>(passengersInfoList))
        if (entry.playerControllerManager) entry.playerControllerManager->setPlayerAndCameraParent(parent);
}

void waypointPlatform::setAllVehiclesParent(Ref<Transform> parent) {
    for (const vehiclesInfo& entry : List<vehiclesInfo>(vehiclesInfoList))
        if (entry.HUDManager) entry.HUDManager->setVehicleAndCameraParent(parent);
}

} // namespace game
