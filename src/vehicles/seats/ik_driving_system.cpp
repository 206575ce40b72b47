/*
 * Seats a character from outside, keeps track of who stands near the vehicle, and passes the
 * vehicle's motion and collisions on to the seated bodies. The first frame may board a chosen
 * player through that character's own device system, the route setDriverExternally takes. While
 * the vehicle is driven, frames fade newAngularDirection, one value shared by the seats, and copy
 * it into the tilt of occupied seats. The seat records tie it together: seatIsFree,
 * currentPassenger and currentlyOnFirstPerson decide who is tilted, shaken or reported as driver.
 * HUDManager must be set before either motion effect is enabled, since both ask it whether the
 * vehicle is driven.
 */
#include "vehicles/seats/ik_driving_system.h"

#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/input/input_action_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "map/map_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/ik/ik_system.h"
#include "movement/traversal/jetpack_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/weapons/vehicle_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

ENUM(IKDrivingSystem::seatInfo::getOffSide, left, right);
RECORD(IKDrivingSystem::IKDrivingPositions, FIELDS(Name, limb, position));
RECORD(IKDrivingSystem::IKDrivingKneePositions, FIELDS(Name, knee, position));
RECORD(IKDrivingSystem::seatInfo,
       FIELDS(seatTransform, rightGetOffPosition, leftGetOffPosition, (getOffDistance, "m", 0), getOffPlace,
              isDriverSeat),
       STATE(currentPassenger, seatIsFree, currentlyOnFirstPerson));
RECORD(IKDrivingSystem::IKDrivingInformation,
       FIELDS(Name, showIKPositionsGizmo, IKDrivingPos, IKDrivingKneePos, useSteerDirection, steerDirecion,
              useHeadLookDirection, headLookDirection, useHeadLookPosition, headLookPosition, vehicleSeatInfo,
              shakePlayerBodyOnCollision, playerBodyParent, stabilitySpeed, shakeSpeed, shakeFadeSpeed,
              (forceDirectionMinClamp, "degrees"), (forceDirectionMaxClamp, "degrees"), forceDirection),
       STATE(currentAngularDirection, currentSeatShake, (currentSeatUpRotation, "degrees")));
RECORD(IKDrivingSystem::passengerComponents,
       STATE(currentPassenger, playerControllerManager, usingDevicesManager, playerCameraSceneObject,
             playerGravityManager, playerCameraManager, playerWeaponManager, jetPackManager, mainCamera,
             mainCameraTransform, mainRigidbody, IKManager, mainFootStepManager, healthManager, statesManager,
             pauseManager, passengerPhysicallyOnVehicle, carryingWeaponsPrevioulsy, originalCameraParentTransform,
             originalParentTransform, passengerOnDriverSeat, HUDInfoManager, mapManager));

// The names are the header's members, spelled exactly as there (vehicelCameraSceneObject,
// extraAngularDirectioAmount), so a rename has to be made in both places.
COMPONENT(IKDrivingSystem,
          FIELDS(vehicle, vehicelCameraSceneObject, IKDrivingInfo, IKVehiclePassengersList, hidePlayerFromNPCs,
                 playerVisibleInVehicle, ejectPlayerWhenDestroyed, ejectingPlayerForce, useExplosionForceWhenDestroyed,
                 (explosionRadius, "m", 0), explosionForce, explosionDamage, showGizmo, gizmoLabelColor,
                 (gizmoRadius, "m", 0), useHandleForVertex, handleRadius, handleGizmoColor,
                 hidePlayerWeaponsWhileDriving, showSettings, resetCameraRotationWhenGetOn,
                 resetCameraRotationWhenGetOff, startGameInThisVehicle, playerForVehicle, playerIsAlwaysDriver,
                 pushCharactersOnExplosion, applyExplosionForceToVehicles, explosionForceToVehiclesMultiplier,
                 killObjectsInRadius, forceMode, useLayerMask, layer, canBeDrivenRemotely,
                 activateFreeFloatingModeOnEject, (activateFreeFloatingModeOnEjectDelay, "s", 0),
                 drawWeaponIfCarryingPreviously, addCollisionForceDirectionToPassengers, extraCollisionForceAmount,
                 addAngularDirectionToPassengers, vehicleStabilitySpeed, extraAngularDirectioAmount,
                 debugCollisionForce, activateActionScreen, actionScreenName, useEventOnDriverGetOn, eventOnDriverGetOn,
                 actionManager, vehicleCameraManager, HUDManager, currentVehicleWeaponSystem, vehicleGravityManager),
          STATE(controlsMenuOpened, originalCanBeDrivenRemotelyValue, isBeingDrivenRemotely,
                activateFreeFloatingModeOnEjectEnabled, checkIfPlayerStartInVehicle, passengerSceneObjectList,
                passengerComponentsList, currentPassengerDriverComponents, isBeingDriven, passengersOnVehicle,
                mainCameraTargetRotation, mainCameraTargetPosition, vehicleDestroyed, getDriverPosition, cursorUnlocked,
                usingDevicesManagerDetectedList, predictedUp, newAngularDirection, passengersInsideTrigger),
          CODE_ONLY(moveCamera),
          METHODS(disableVehicle, destroyVehicle, setDriverExternally, setCanBeDrivenRemotelyState,
                  setActivateFreeFloatingModeOnEjectEnabledState, ejectVehiclePassengersOnSelfDestruct,
                  setNewAngularDirection, setCollisionForceDirectionToPassengers, openOrCloseControlsMenu,
                  setUnlockCursorState, setCameraAndWeaponsPauseState, pauseOrPlayVehicleCamera, addPassenger,
                  updateComponent));

void IKDrivingSystem::onStart() {
    if (actionManager) actionManager->getInputManager();
    // Keeps the starting value, because setCanBeDrivenRemotelyState overwrites canBeDrivenRemotely
    // while the game runs.
    originalCanBeDrivenRemotelyValue = canBeDrivenRemotely;
}

void IKDrivingSystem::onFrame() {
    if (!checkIfPlayerStartInVehicle) {
        if (startGameInThisVehicle) {
            if (playerForVehicle)
                setDriverExternally(playerForVehicle);
            else
                logWarning("Warning: assign the player to drive this car in the field Player For Vehicle in IK Driving "
                           "System inspector");
        }
        // Raised after the boarding call, not before: moveCameraInto reads this flag, and while it
        // is still false a vehicle the game starts in gets its camera placed at once instead of
        // moved. It is raised even when no player was assigned, so the warning is logged once
        // rather than every frame.
        checkIfPlayerStartInVehicle = true;
    }
    if (addAngularDirectionToPassengers && HUDManager->isVehicleBeingDriven()) decayMotionTilt();
}

/// The vehicle's motion leans the seated bodies; it dies away once for each rider that feels it.
void IKDrivingSystem::decayMotionTilt() {
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList) {
        const seatInfo& place = seat->vehicleSeatInfo;
        if (place.seatIsFree) continue;
        // In first person the tilt is cleared rather than left alone, so a lean from before the
        // view changed does not stay on the body. The skip also means this rider adds no step to
        // the fade.
        if (place.currentlyOnFirstPerson) {
            seat->currentAngularDirection = Vec3::zero;
            continue;
        }
        // The shared value itself is faded, so a later seat in the list gets a slightly smaller
        // tilt than an earlier one. With a frame of 0.02 s and a speed of 1, each step keeps 98
        // percent: of a tilt of 10 the first rider gets 9.8 and the second 9.604.
        newAngularDirection = lerp(newAngularDirection, Vec3::zero, Clock::frameTime() * vehicleStabilitySpeed);
        // The x and z axes trade places for the body IK: a motion of (10, 0, 4) is stored as (4,
        // 0, 10).
        seat->currentAngularDirection = {newAngularDirection.z, newAngularDirection.y, newAngularDirection.x};
    }
}

void IKDrivingSystem::setDriverExternally(Ref<SceneObject> driver) {
    const Ref<usingDevicesSystem> devices = driver->get<usingDevicesSystem>();
    if (!devices) return;
    // The list is emptied first so that the vehicle is the one entry left when the closest device
    // is worked out, whatever else the character was standing beside. A character without a device
    // system has already been turned away with nothing changed.
    devices->clearDeviceList();
    devices->addDeviceToList(vehicle);
    devices->getclosestDevice();
    devices->setCurrentVehicle(vehicle);
    // Held up just for the useDevice call. A seat choice made inside it goes straight to the
    // driver's seat; if the flag stayed up, later passengers would also be offered that seat
    // alone.
    getDriverPosition = true;
    devices->useDevice();
    getDriverPosition = false;
}

void IKDrivingSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    const Ref<SceneObject> character = col->object;
    const Ref<playerController> controller = character->get<playerController>();
    const Ref<usingDevicesSystem> devices = character->get<usingDevicesSystem>();
    if (!controller || !devices) return;
    // Leaving is dealt with before the permission test below, so a character who lost the right to
    // get on while inside the trigger is still taken off both lists.
    if (!isEnter) {
        devices->removeCurrentVehicle(vehicle);
        usingDevicesManagerDetectedList.remove(devices);
        passengersInsideTrigger.remove(character);
        return;
    }
    if (!controller->canCharacterGetOnVehicles()) return;
    devices->setCurrentVehicle(vehicle);
    usingDevicesManagerDetectedList.addOnce(devices);
    passengersInsideTrigger.addOnce(character);
}

void IKDrivingSystem::addPassenger() {
    // The new seat starts free, is not a driver's seat and has no transforms. Its seatTransform
    // and both exits must be assigned before anyone boards, because the seat search and the exit
    // probes use them without a null test. It also raises the number of riders isVehicleFull waits
    // for.
    auto seat = Shared<IKDrivingInformation>::make();
    seat->Name = "New Seat";
    IKVehiclePassengersList.add(seat);
}

void IKDrivingSystem::setCollisionForceDirectionToPassengers(Vec3 forceDirection) {
    if (!addCollisionForceDirectionToPassengers || !HUDManager->isVehicleBeingDriven()) return;
    const Vec3 shake = scaled(forceDirection, extraCollisionForceAmount);
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList) {
        const seatInfo& place = seat->vehicleSeatInfo;
        // A new collision replaces the shake still fading from the last one; the two do not add
        // up. The axes are swapped as for the tilt, so a scaled force of (2, 0, 1) becomes (1, 0,
        // 2).
        if (!place.seatIsFree && !place.currentlyOnFirstPerson) seat->currentSeatShake = {shake.z, shake.y, shake.x};
    }
}

void IKDrivingSystem::setPassengerFirstPersonState(bool state, Ref<SceneObject> passengerToCheck) {
    // With collision shake disabled the seat's flag keeps its previous value. Both the tilt and
    // the shake read that flag.
    if (!addCollisionForceDirectionToPassengers) return;
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList)
        if (seat->vehicleSeatInfo.currentPassenger == passengerToCheck)
            seat->vehicleSeatInfo.currentlyOnFirstPerson = state;
}

void IKDrivingSystem::destroyVehicle() {
    destroy(vehicelCameraSceneObject);
    destroy(vehicle);
    // Comes last because the other two references are fields of this component, which lives on the
    // object destroyed here.
    destroy(object);
}

Ref<SceneObject> IKDrivingSystem::getcurrentDriver() const { return hidePlayerFromNPCs ? nullptr : getSeatedDriver(); }

Ref<SceneObject> IKDrivingSystem::getSeatedDriver() const {
    // Holds the fallback while the search goes on for a driver. Seats are tried in list order, not
    // boarding order: with a passenger in seat 0 and the driver in seat 2 the result is the
    // driver, and with seats 1 and 3 taken by passengers it is the one in seat 1. An empty vehicle
    // gives null.
    Ref<SceneObject> firstSeated;
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList) {
        const seatInfo& place = seat->vehicleSeatInfo;
        if (place.seatIsFree) continue;
        if (place.isDriverSeat) return place.currentPassenger;
        if (!firstSeated) firstSeated = place.currentPassenger;
    }
    return firstSeated;
}

} // namespace game
