// Destruction with riders aboard: they are thrown out or killed, and the blast goes off.

#include "damage/router/apply_damage.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/physics/collider.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/seats/ik_driving_system.h"
#include "vehicles/weapons/vehicle_weapon_system.h"

namespace game {

void IKDrivingSystem::disableVehicle() {
    // Set before the riders are let out, so that whatever runs while they leave already finds the
    // vehicle destroyed.
    vehicleDestroyed = true;
    // Switched off ahead of the ejection, so that the collider on the vehicle object is not in the
    // way of riders thrown out of it.
    if (const Ref<Collider> body = vehicle->get<Collider>()) body->setEnabled(false);
    // Either sign of use is enough. An empty vehicle skips both the ejection and the switching off
    // of its weapons.
    if (!passengerSceneObjectList.empty() || isBeingDriven) {
        ejectVehiclePassengers(ejectPlayerWhenDestroyed, ejectingPlayerForce);
        if (currentVehicleWeaponSystem && currentVehicleWeaponSystem->weaponsEnabled)
            currentVehicleWeaponSystem->changeWeaponState(false);
    }
    vehicleCameraManager->setEnabled(false);
    vehicle->send("disableVehicle", {}, Receiver::required);
    if (vehicleGravityManager) vehicleGravityManager->setEnabled(false);
    // Comes after the ejection, so the riders have already left their seats when the blast is set
    // off at the vehicle's position.
    if (useExplosionForceWhenDestroyed)
        applyDamage::setExplosion({.explosionPosition = vehicle->position(),
                                   .explosionRadius = explosionRadius,
                                   .userLayerMask = useLayerMask,
                                   .layerToSearch = layer,
                                   .explosionOwner = vehicle,
                                   .canDamageProjectileOwner = true,
                                   .projectileSceneObject = object,
                                   .killObjectsInRadius = killObjectsInRadius,
                                   .isExplosive = true,
                                   .isImplosive = false,
                                   .explosionDamage = explosionDamage,
                                   .pushCharacters = pushCharactersOnExplosion,
                                   .applyExplosionForceToVehicles = applyExplosionForceToVehicles,
                                   .explosionForceToVehiclesMultiplier = explosionForceToVehiclesMultiplier,
                                   .explosionForce = explosionForce,
                                   .forceMode = forceMode,
                                   .checkObjectsInsideExplosionOwner = false,
                                   .explosionOwnerTransform = vehicle});
    // Players who had this vehicle among their usable devices must not keep a destroyed one there.
    // Entries that have since become null are skipped.
    for (const Ref<usingDevicesSystem>& devices : usingDevicesManagerDetectedList)
        if (devices && devices->existInDeviceList(vehicle)) dropVehicleFrom(devices);
}

void IKDrivingSystem::ejectVehiclePassengers(bool eject, float force) {
    // Getting off takes each one out of the lists, so the loop runs over copies.
    const List<Ref<SceneObject>> riders = passengerSceneObjectList;
    List<passengerComponents> records;
    // The records are held by shared pointer, so copying the list alone would still show every
    // change made while getting off. Copying their contents keeps the values from before. The
    // order is kept too, since riders[i] is paired with records[i] below and there must be a
    // record for each rider.
    for (const Shared<passengerComponents>& record : passengerComponentsList) {
        passengerComponents copy = *record;
        copy.currentPassenger = nullptr;
        copy.carryingWeaponsPrevioulsy = false;
        records.add(copy);
    }
    for (int i = 0; i < riders.size(); ++i) {
        const Ref<SceneObject> character = riders[i];
        if (records[i].usingDevicesManager) {
            records[i].usingDevicesManager->removeVehicleFromList();
            records[i].usingDevicesManager->disableIcon();
        }
        // Called even if the character has vanished, with the zero vector in place of its
        // position.
        startOrStopVehicle(character, nullptr, vehicelCameraSceneObject->up(),
                           character ? character->position() : Vec3::zero);
        // Asks the copied record, so the answer is the one from before the rider got off. A rider
        // who was not physically on the vehicle just gets off, neither thrown out nor killed.
        if (character && records[i].passengerPhysicallyOnVehicle) ejectOne(character, records[i], eject, force);
    }
}

void IKDrivingSystem::ejectOne(Ref<SceneObject> character, const passengerComponents& record, bool eject, float force) {
    const Ref<playerController> controller = record.playerControllerManager;
    if (eject) {
        // The first flag is lasting and the second works once. With only the second set and two
        // player riders, the first floats and clears it, and the other is thrown out without
        // floating.
        const bool floats = activateFreeFloatingModeOnEject || activateFreeFloatingModeOnEjectEnabled;
        if (!controller->isCharacterUsedByAI() && floats) {
            record.playerGravityManager->setfreeFloatingModeOnStateWithDelay(activateFreeFloatingModeOnEjectDelay,
                                                                             true);
            activateFreeFloatingModeOnEjectEnabled = false;
        }
        controller->ejectPlayerFromVehicle(force);
    } else {
        // The direction from the vehicle to the rider, at length 1: an offset of (3, 0, 4) becomes
        // (0.6, 0, 0.8).
        const Vec3 away = (character->position() - vehicle->position()).normalized();
        applyDamage::killCharacter(vehicle, character, away, vehicle->position(), vehicle, false);
    }
    // Riders who were visible in the vehicle need nothing more. Hidden ones get their mesh back,
    // whether they were thrown out or killed.
    if (playerVisibleInVehicle) return;
    controller->setCharacterMeshSceneObjectState(true);
    enableOrDisablePlayerVisibleInVehicle(false, record);
}

} // namespace game
