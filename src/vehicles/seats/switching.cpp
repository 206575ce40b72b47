// Getting on and off: every part of a character switched between walking and riding.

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
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/seats/ik_driving_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// Each call flips one character between walking and riding, and the seat alone decides which way:
// a free seat means getting on, a taken one getting off. The caller must already have put the
// character in the passenger list and given it a seat. What is worked out here goes into a Switch
// that the helpers share. The result tells whether the driver's seat was the one that changed, or
// was freed from a vanished driver.
bool IKDrivingSystem::startOrStopVehicle(Ref<SceneObject> character, Ref<Transform> passengerParent, Vec3 normal,
                                         Vec3 nextPlayerPos) {
    // With nobody listed there is no one to switch, so just the vehicle camera is put back to its
    // undriven state.
    if (passengerSceneObjectList.empty()) {
        vehicleCameraManager->setCameraPosition(false);
        vehicleCameraManager->changeCameraDrivingState(false, false);
        return false;
    }
    // A character that is gone, or holds no seat, cannot be switched: its seat is freed and it is passed over.
    const Shared<IKDrivingInformation> seat = character ? seatOf(character) : nullptr;
    // The list of characters and the list of their records run in parallel: one index serves both,
    // so whatever removes from one must remove the same index from the other.
    const int index = passengerSceneObjectList.indexOf(character);
    if (!character || !seat || index < 0) return forgetVanishedPassengers();

    Switch change{.character = character,
                  .seat = seat,
                  .record = passengerComponentsList[index],
                  .passengerParent = passengerParent,
                  .normal = normal,
                  .nextPlayerPos = nextPlayerPos};
    seatInfo& place = seat->vehicleSeatInfo;
    // The old value is read before it is flipped. A free seat gives `on` = true and is stored as
    // taken; the next call for the same character finds it taken, gives `on` = false and stores it
    // as free.
    change.on = place.seatIsFree;
    place.seatIsFree = !change.on;
    change.driver = place.isDriverSeat;
    if (change.driver) currentPassengerDriverComponents = change.record;
    change.record->passengerOnDriverSeat = change.driver;
    isBeingDriven = change.driver && change.on;

    const Ref<playerController> controller = change.record->playerControllerManager;
    change.player = !controller->isCharacterUsedByAI();
    controller->setDrivingState(change.on, vehicle);
    // Riding remotely needs both a vehicle that allows it and a player. A computer's character is
    // always seated bodily, even in a vehicle that can be driven remotely.
    isBeingDrivenRemotely = canBeDrivenRemotely && change.player;
    change.remote = isBeingDrivenRemotely;
    switchControl(change);
    // Fills in `firstPerson` and `free` in the Switch, which seating, unseating and showRider
    // read, so it has to run before them.
    switchBodyAndView(change);

    bool keepsEntry = false;
    if (change.on)
        seatCharacter(change);
    else
        keepsEntry = unseatCharacter(change);
    showRider(change);
    // The entry goes last, after the steps that work from the character's record. A character
    // getting on always keeps its entry.
    if (!change.on && !keepsEntry) forgetPassenger(change);
    return change.driver;
}

// Brings seats and lists back into agreement in two passes: first it frees taken seats whose
// passenger is gone or unlisted, then it drops list entries whose character is gone or has no
// seat. It returns true if a driver's seat was among those freed, so the caller learns that the
// vehicle lost its driver.
bool IKDrivingSystem::forgetVanishedPassengers() {
    bool driverSeatFreed = false;
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList) {
        seatInfo& place = seat->vehicleSeatInfo;
        // Left alone are seats that are already free and seats whose passenger both exists and is
        // still listed.
        if (place.seatIsFree || (place.currentPassenger && passengerSceneObjectList.contains(place.currentPassenger)))
            continue;
        driverSeatFreed = driverSeatFreed || place.isDriverSeat;
        place.seatIsFree = true;
        place.currentPassenger = nullptr;
    }
    // Runs from the end because removing an entry shifts the later ones down. With three entries,
    // removing entry 1 moves entry 2 into its place, and entry 2 has been checked by then.
    for (int i = passengerSceneObjectList.size() - 1; i >= 0; --i) {
        const Ref<SceneObject> passenger = passengerSceneObjectList[i];
        if (passenger && seatOf(passenger)) continue;
        passengerSceneObjectList.removeAt(i);
        passengerComponentsList.removeAt(i);
    }
    passengersOnVehicle = !passengerSceneObjectList.empty();
    return driverSeatFreed;
}

/// Controller, menus, collider and body IK.
void IKDrivingSystem::switchControl(const Switch& change) {
    const passengerComponents& record = *change.record;
    const Ref<playerController> controller = record.playerControllerManager;
    // Whatever belongs to walking takes `off`, whatever belongs to riding takes `change.on`, so
    // the same lines serve both directions.
    const bool off = !change.on;
    // A remote driver's body stays where it stands, so its controller component is not disabled
    // here, and the map follows the vehicle until control returns to the character.
    if (change.remote) {
        controller->changeScriptState(off);
        if (record.mapManager) record.mapManager->setNewObjectToFollow(change.on ? vehicle : change.character);
    } else {
        controller->setEnabled(off);
        change.record->passengerPhysicallyOnVehicle = true;
        controller->changeScriptState(off);
    }
    controller->setUsingDeviceState(change.on);
    if (change.player && record.pauseManager) {
        record.pauseManager->usingDeviceState(change.on);
        record.pauseManager->enableOrDisableWeaponSlotsParentOutOfInventory(off);
    }
    // A seated body is carried by its parent: its collider is turned off and its rigid body made
    // kinematic, so forces and collisions do not move it out of the seat. A remote driver's body
    // stays in the world and keeps its physics. The IK gets the seat only while riding.
    if (!change.remote) {
        controller->setMainColliderState(off);
        record.mainRigidbody->setKinematic(change.on);
        record.IKManager->setDrivingState(change.on, change.on ? change.seat : nullptr);
    }
}

/// The vehicle camera, the HUD, footsteps, the health bar, the vehicle's input and the head bob.
void IKDrivingSystem::switchBodyAndView(Switch& change) {
    const passengerComponents& record = *change.record;
    const bool off = !change.on;
    // Both camera flags stay false for a character without a player camera. Later code relies on
    // this: where `free` or `firstPerson` is true, the camera manager is known to exist and is
    // used without another check.
    change.firstPerson = record.playerCameraManager && record.playerCameraManager->isFirstPersonActive();
    // The vehicle camera opens in the view the player was using on foot, first or third person.
    if (change.driver && change.on && change.player) vehicleCameraManager->setCameraPosition(change.firstPerson);

    // Left null for a computer's character, so that its getting on or off does not touch the
    // player's HUD.
    const Ref<vehicleHUDInfo> hud = change.player ? record.HUDInfoManager : nullptr;
    if (hud) hud->playerHUD->setActive(off);
    if (change.player && change.driver) {
        if (hud) {
            if (HUDManager->showVehicleHUD) hud->vehicleHUD->setActive(isBeingDriven);
            HUDManager->getHUDBars(hud, hud->getHudElements(), isBeingDriven);
        }
        checkActivateActionScreen(change.on, record.playerControllerManager);
        if (useEventOnDriverGetOn) eventOnDriverGetOn(change.character);
    }
    if (record.mainFootStepManager) record.mainFootStepManager->enableOrDisableFootSteps(off);
    if (record.healthManager) record.healthManager->setSliderVisibleState(off);
    if (change.player && change.driver && actionManager)
        actionManager->enableOrDisableInput(isBeingDriven, change.character);
    if (record.playerCameraManager) record.playerCameraManager->playOrPauseHeadBob(off);
    if (change.driver && change.player) vehicleCameraManager->getPlayer(change.character);
    // This is not the last word on the mesh: showRider runs later and sets it again when riders
    // are not to be seen in this vehicle.
    if (change.firstPerson) {
        record.playerControllerManager->setCharacterMeshSceneObjectState(change.on);
        record.playerControllerManager->setAnimatorState(change.on);
    }
    change.free = record.playerCameraManager && record.playerCameraManager->isCameraTypeFree();
    if (change.remote) record.playerControllerManager->setDrivingRemotelyState(change.on);
}

// Seats the character in an order that matters: the old parents of camera and body are noted
// before either is moved, because unseatCharacter and putDown hand them back from the record. A
// remote driver changes cameras but is not moved.
void IKDrivingSystem::seatCharacter(const Switch& change) {
    passengerComponents& record = *change.record;
    const Ref<playerCamera> camera = record.playerCameraManager;
    if (change.driver && change.player) {
        if (record.HUDInfoManager) {
            record.HUDInfoManager->setControlList(actionManager);
            record.HUDInfoManager->setCurrentVehicleHUD(vehicle);
        }
        vehicleCameraManager->changeCameraDrivingState(true, resetCameraRotationWhenGetOn);
    }
    if (record.statesManager) record.statesManager->checkPlayerStates();
    if (change.free) camera->pauseOrPlayCamera(false);
    // A player's record must hold a camera manager, which is used from here on without a check;
    // only a computer's character may lack one.
    if (change.player) {
        record.originalCameraParentTransform = camera->getCameraTransform();
        if (change.free) {
            vehicleCameraManager->adjustCameraToCurrentCollisionDistance();
            record.mainCameraTransform->setParent(vehicleCameraManager->getCurrentCameraTransform());
        }
    }
    if (!change.remote) {
        record.originalParentTransform = change.character->parent();
        change.character->setParent(change.passengerParent);
        change.character->setLocalPose(Vec3::zero, Quat::identity);
        // The world pose is set after the parent, so the rider ends exactly on the seat, wherever
        // `passengerParent` itself stands.
        const Ref<Transform> place = change.seat->vehicleSeatInfo.seatTransform;
        change.character->setPose(place->position(), place->rotation());
    }
    mainCameraTargetRotation = vehicleCameraManager->getCurrentCameraTransform()->localRotation();
    // The look angle is cleared and the rig takes the vehicle camera's rotation, so the player's
    // camera starts from the vehicle's view and not from the last look on foot.
    if (change.driver && camera) {
        camera->setLookAngleValue(Vec2::zero);
        record.playerCameraSceneObject->setRotation(vehicelCameraSceneObject->rotation());
    }
    if (record.usingDevicesManager) {
        record.usingDevicesManager->setDrivingState(true);
        record.usingDevicesManager->clearDeviceListButOne(vehicle);
    }
    if (!change.player) return;
    // A driver takes over the tilt of the vehicle camera's pivot as well, while a passenger is at
    // most turned to face along the vehicle and keeps the tilt of its view.
    if (change.driver) {
        camera->getPivotCameraTransform()->setLocalRotation(
            vehicleCameraManager->getCurrentCameraPivot()->localRotation());
        camera->resetMainCameraTransformLocalPosition();
        camera->resetPivotCameraTransformLocalPosition();
        camera->resetCurrentCameraStateAtOnce();
    } else if (resetCameraRotationWhenGetOn) {
        alignYaw(record);
    }
}

/// False when the character keeps its entry in the passenger list.
bool IKDrivingSystem::unseatCharacter(const Switch& change) {
    passengerComponents& record = *change.record;
    // putDown has to come before the vehicle camera leaves its driving state below, because
    // restoreDriverView reads that camera's current state and rotations.
    if (change.driver && change.player && record.HUDInfoManager) record.HUDInfoManager->setCurrentVehicleHUD(nullptr);
    if (!change.remote) putDown(change);

    // A first-person rider of a wreck keeps its entry; its camera still goes home below, or the removal of the
    // wreck would take the camera with it.
    const bool keepsEntry = vehicleDestroyed && change.firstPerson;
    if (keepsEntry) {
        if (change.free) record.playerCameraManager->pauseOrPlayCamera(true);
        vehicleCameraManager->changeCameraDrivingState(false, resetCameraRotationWhenGetOn);
    }
    // Undoes the reparenting done in seatCharacter, using the parent saved there. A passenger's
    // camera is detached in putDown instead.
    if (change.driver && change.player && change.free)
        record.mainCameraTransform->setParent(record.originalCameraParentTransform);
    if (change.player) vehicleCameraManager->changeCameraDrivingState(false, resetCameraRotationWhenGetOn);
    if (record.usingDevicesManager) {
        record.usingDevicesManager->setDrivingState(false);
        // A remote driver may be far from the vehicle when it lets go. Unless it stands in the
        // vehicle's trigger, the vehicle is taken off its device list, so that it is not offered
        // for use from a distance.
        if (change.remote && !passengersInsideTrigger.contains(change.character))
            dropVehicleFrom(record.usingDevicesManager);
    }
    return keepsEntry;
}

// Stands the body up beside the vehicle. Its up direction is settled in one of three ways: the
// vehicle hands over `normal`, a character in regular gravity is set upright in the world, or one
// in a gravity of its own takes the fallback, which uses the seat's exit and its own current
// normal.
void IKDrivingSystem::putDown(const Switch& change) {
    passengerComponents& record = *change.record;
    const Ref<SceneObject> character = change.character;
    const Ref<gravitySystem> gravity = record.playerGravityManager;
    character->setParent(record.originalParentTransform);
    // The main camera was hung on the vehicle camera in seatCharacter; a passenger's is let go
    // here so that it does not travel on with the vehicle.
    if (!change.driver && change.player && change.free) record.mainCameraTransform->setParent(nullptr);
    character->setPosition(change.nextPlayerPos);

    bool fallback = false;
    // A rider without a gravity of his own, such as a computer's character, stands up in the regular one.
    const bool regularGravity = !gravity || gravity->isUsingRegularGravity();
    const bool handsOverGravity =
        gravity && vehicleGravityManager && vehicleGravityManager->changeDriverGravityWhenGetsOffActive();
    if (handsOverGravity)
        gravity->setNormal(change.normal);
    else if (regularGravity)
        character->setRotation(Quat::identity);
    else
        fallback = true;
    record.playerCameraSceneObject->setPosition(change.nextPlayerPos);

    // A passenger keeps its view when no reset is asked for; only a driver has looked through the
    // vehicle camera and needs its view carried over.
    if (resetCameraRotationWhenGetOff)
        alignYaw(record);
    else if (change.driver)
        restoreDriverView(change);

    // Comes after the view is restored on purpose: leaving a vehicle with a gravity of its own, a
    // character in regular gravity needs its camera rig upright, whatever rotation the lines above
    // gave it.
    if (vehicleGravityManager && !handsOverGravity && !vehicleGravityManager->isUsingRegularGravity()) {
        if (regularGravity)
            record.playerCameraSceneObject->setRotation(Quat::identity);
        else
            fallback = true;
    }
    // Both places that set `fallback` require a gravity that exists and is not regular, so
    // `gravity` cannot be null here. The exit replaces `nextPlayerPos` for body and camera alike.
    if (fallback) {
        const seatInfo& place = change.seat->vehicleSeatInfo;
        character->setPosition(exitOf(place, place.getOffPlace)->position());
        record.playerCameraSceneObject->setPosition(character->position());
        gravity->setNormal(gravity->getCurrentNormal());
    }
    if (change.player) mainCameraTargetRotation = Quat::identity;
    if (drawWeaponIfCarryingPreviously && record.carryingWeaponsPrevioulsy)
        record.playerWeaponManager->checkIfDrawSingleOrDualWeapon();
}

/// The driver's camera leaves looking where the vehicle camera looked.
void IKDrivingSystem::restoreDriverView(const Switch& change) {
    const passengerComponents& record = *change.record;
    Quat view;
    // The view is split between the rig and its pivot, and the split sits one level deeper in
    // first person: there the vehicle's pivot gives the rig's rotation and its camera the tilt,
    // otherwise the camera object gives the rotation and the pivot the tilt.
    if (vehicleCameraManager->currentState.firstPersonCamera) {
        record.playerCameraSceneObject->setRotation(vehicleCameraManager->getCurrentCameraPivot()->rotation());
        view = vehicleCameraManager->getCurrentCameraTransform()->localRotation();
    } else {
        record.playerCameraSceneObject->setRotation(vehicelCameraSceneObject->rotation());
        view = vehicleCameraManager->getCurrentCameraPivot()->localRotation();
    }
    record.playerCameraManager->getPivotCameraTransform()->setLocalRotation(view);
    // Euler angles come as 0 to 360, while the look angle is signed: a pitch of 350 becomes -10
    // and 20 stays 20. Left at 350, the look angle would disagree with the pivot just set.
    float pitch = view.eulerAngles().x;
    if (pitch > 180) pitch -= 360;
    record.playerCameraManager->setLookAngleValue({0, pitch});
}

/// Visibility of the rider, and the player's camera move into the rig or back.
void IKDrivingSystem::showRider(const Switch& change) {
    const passengerComponents& record = *change.record;
    const bool off = !change.on;
    if (!change.remote) {
        // The mesh is switched first and the gear after it, because the helper hides the mesh
        // again for a first-person view. Getting off in first person thus sets it to shown, then
        // to hidden.
        if (!playerVisibleInVehicle) {
            record.playerControllerManager->setCharacterMeshSceneObjectState(off);
            enableOrDisablePlayerVisibleInVehicle(change.on, record);
        }
        if (hidePlayerWeaponsWhileDriving && record.playerWeaponManager)
            record.playerWeaponManager->enableOrDisableEnabledWeaponsMesh(off);
    }
    // A computer's character has its camera paused while it rides and resumed when it gets off; a
    // player's camera is moved only if it is of the free type.
    if (!change.player) {
        if (record.playerCameraManager) record.playerCameraManager->pauseOrPlayCamera(off);
    } else if (change.free) {
        checkCameraTranslation(change.on, record.mainCameraTransform, record.playerCameraManager,
                               record.passengerOnDriverSeat);
    }
}

// Removes the character from both lists at the same index and clears its seat's passenger. The
// vehicle counts as occupied until the last one has left. `seatIsFree` was already set at the
// start of the switch.
void IKDrivingSystem::forgetPassenger(const Switch& change) {
    const int index = passengerSceneObjectList.indexOf(change.character);
    if (index >= 0) {
        passengerSceneObjectList.removeAt(index);
        passengerComponentsList.removeAt(index);
    }
    if (passengerSceneObjectList.empty()) passengersOnVehicle = false;
    change.seat->vehicleSeatInfo.currentPassenger = nullptr;
    canBeDrivenRemotely = originalCanBeDrivenRemotelyValue;
}

/// Turns the character's camera about its own up so that it looks along the vehicle.
void IKDrivingSystem::alignYaw(const passengerComponents& record) const {
    const Ref<SceneObject> camera = record.playerCameraSceneObject;
    const Vec3 along = vehicle->forward();
    const float angle = angleBetween(along, camera->forward());
    // angleBetween gives no direction, so the sign comes from the cross product seen in the
    // camera's own axes. Facing 90 degrees off with y at +1, the camera turns by -90; on the other
    // side y is -1 and it turns by +90. Directly ahead or behind y is 0, which counts as positive,
    // so the turn is 0 or -180.
    const float side = camera->directionToLocal(cross(along, camera->forward())).y;
    const float sign = side < 0 ? -1.0f : 1.0f;
    camera->turnLocally({0, -angle * sign, 0});
}

// `state` is true while riding, so the gear is shown with its opposite. In first person only the
// body mesh is hidden, and jetpack, weapons and gravity arrow are left as they are.
void IKDrivingSystem::enableOrDisablePlayerVisibleInVehicle(bool state, const passengerComponents& record) const {
    if (record.playerCameraManager && record.playerCameraManager->isFirstPersonActive()) {
        record.playerControllerManager->setCharacterMeshSceneObjectState(false);
        return;
    }
    // Shown again only on a rider who wears the jetpack: a scene may keep an owned one out of sight until it is put
    // on, and the sphere's rider got off with its tanks on his back.
    if (record.jetPackManager && (state || record.jetPackManager->jetPackEquiped))
        record.jetPackManager->enableOrDisableJetPackMesh(!state);
    if (record.playerWeaponManager) record.playerWeaponManager->enableOrDisableWeaponsMesh(!state);
    if (record.playerGravityManager) record.playerGravityManager->setGravityArrowState(!state);
}

// Takes the vehicle out of the list and out of current use, and hides the icon button, so that no
// prompt for it remains.
void IKDrivingSystem::dropVehicleFrom(Ref<usingDevicesSystem> devices) const {
    devices->removeVehicleFromList();
    devices->removeCurrentVehicle(vehicle);
    devices->setIconButtonCanBeShownState(false);
}

} // namespace game
