/*
 * Hands the player's control to another object and takes it back. overrideElementControl picks the
 * object, freezes the player and sends the camera off; startOverride then passes on the input.
 * stopCurrentOverrideControl ends it, through leaveVehicle for a vehicle and stopOverride for the
 * rest. usingOverride and launchingCamera shut out a second start. controllingVehicle picks the
 * branch in many of the methods, so on the way out it must be cleared after the calls that read
 * it.
 */
#include "movement/remote/override_element_control_system.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "damage/router/apply_damage.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "map/map_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/remote/object_to_override_system.h"
#include "movement/remote/override_camera_controller.h"
#include "movement/remote/override_controller.h"
#include "movement/remote/override_input_manager.h"
#include "movement/traversal/jetpack_system.h"
#include "platform/physics/physics.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/seats/ik_driving_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

COMPONENT(overrideElementControlSystem,
          FIELDS(raycastPosition, layer, raycastDistance, raycastRadius, useTagsToCheck, allowedTagsToControl,
                 hidePlayerWhileControlling, reapearCloseToControllerObject, addForceOnReapear, forceOnReapear,
                 disableMapOnOverride, stopOverrideTouchButtonName, useSmoothTransition, launchCameraSpeed,
                 backCameraSpeed, cameraRotationSpeed, reapearCloseCameraSpeed, startControllingCharacter,
                 useSmoothTransitionAtStart, characterToControlAtStart, defaultOverrideController,
                 useEventsOnStateChange, evenOnStateEnabled, eventOnStateDisabled, playerCameraTransform, mainCamera,
                 pauseManager, playerCameraManager, headBoManager, mapSystemManager, HUDInfoManager, input,
                 playerControllerManager, devicesManager, statesManager, jetpackManager, weaponsManager, gravityManager,
                 stepManager),
          STATE(usingOverride, launchingCamera, controllingVehicle, isDefaultController, controllerFoundOnMesh,
                playerComponentsPaused, followingTargetPosition, currentCharacter),
          METHODS(overrideElementControl, startOverride, stopOverride, stopCurrentOverrideControl,
                  inputStopOverrideControl, launchCameraToTarget, pauseOrPlayPlayerComponents, checkCharacterMesh,
                  setControllerRigidbodyVelocity, reapearCharacter, checkEventsOnStateChange,
                  enableOrDisableStopOverridButton, resetValues),
          OVERLOAD(checkElementToControl, void), OVERLOAD(checkElementToControl, Ref<Transform>));

void overrideElementControlSystem::onCreate() {
    fillFrom(object, playerControllerManager, devicesManager, statesManager, jetpackManager, weaponsManager,
             gravityManager, stepManager);
    fillFromScene(input);
}

void overrideElementControlSystem::onFrame() {
    // This runs once, and the flag is set whether or not control was taken, so a refused start is
    // not tried again.
    if (!startFunctionCalled) {
        if (startControllingCharacter && characterToControlAtStart) overrideElementControl(characterToControlAtStart);
        startFunctionCalled = true;
    }
    if (controllingVehicle) {
        // stopCurrentOverrideControl does nothing until usingOverride is set. A vehicle destroyed
        // while the camera is still flying out is therefore let go only after startOverride, as
        // this test is repeated in each frame.
        if (currentVehicleHUDManager->vehicleIsDestroyed())
            stopCurrentOverrideControl();
        else if (usingOverride && !playerControllerManager->isDrivingRemotely())
            letGoOfLeftVehicle();
    } else if (followingTargetPosition) {
        // Repeated in each frame because the object moves on. A vehicle never gets here, as its
        // branch comes first.
        placePlayer(currentCharacter->position());
    }
}

// Taking control.

void overrideElementControlSystem::checkElementToControl(Ref<Transform> newRaycastPosition) {
    // The ray finds a point and the sphere finds the candidates round it: with a radius of 0.3, a
    // collider 0.2 m beside the hit is tried although the ray missed it. The first one accepted
    // wins, which need not be the nearest.
    const RayHit hit =
        Physics::castRay(newRaycastPosition->position(), newRaycastPosition->forward(), raycastDistance, layer);
    if (!hit) return;
    for (const Ref<Collider> near : Physics::overlapSphere(hit.point, raycastRadius, layer))
        if (overrideElementControl(near->object)) return;
}

bool overrideElementControlSystem::overrideElementControl(Ref<SceneObject> objectToControl) {
    if (usingOverride || launchingCamera) return false;
    // The prop flags must be cleared before carryProp, further down, has a chance to run.
    resetValues();
    currentCharacter = permitted(findCandidate(objectToControl));
    if (!currentCharacter) return false;

    // An object that has a place to shoot is never carried as a prop; only without one does the
    // object itself become the camera's target.
    targetTransformPosition = applyDamage::getPlaceToShoot(currentCharacter);
    if (!targetTransformPosition) {
        targetTransformPosition = currentCharacter;
        // A marker may point at something without a body, and a controller cannot carry itself.
        const bool canBeCarried = currentCharacter->get<RigidBody>() && !currentCharacter->get<overrideController>();
        if (objectToControlIsRigidbody && canBeCarried) carryProp(currentCharacter);
    }

    // These lookups must follow carryProp, because currentCharacter may by now be the prop's
    // controller and not the prop.
    currentOverrideInputManager = currentCharacter->get<overrideInputManager>();
    if (currentOverrideInputManager)
        currentOverrideCameraController = currentOverrideInputManager->getOverrideCameraControllerManager();
    currentVehicleHUDManager = currentCharacter->get<vehicleHUDManager>();
    controllingVehicle = bool(currentVehicleHUDManager);
    // One of the two is needed to go on. The player is frozen only after this point, so a refusal
    // leaves them free to move.
    if (!controllingVehicle && !currentOverrideInputManager) return false;

    // Needs currentCharacter and controllingVehicle already set, since it hides that object's
    // health slider and chooses the player's state by the kind of object.
    pauseOrPlayPlayerComponents(true);
    launchCameraToTarget(true);
    checkCharacterMesh(true);
    return true;
}

Ref<SceneObject> overrideElementControlSystem::findCandidate(Ref<SceneObject> aimedAt) {
    const Ref<SceneObject> owner = applyDamage::getCharacterOrVehicle(aimedAt);
    // A body makes the aimed object a prop unless it belongs to a vehicle: a loose crate is
    // returned itself, while a car's body leads to the car. Something with neither body nor owner
    // needs an input manager of its own.
    objectToControlIsRigidbody = aimedAt->get<RigidBody>() && !(owner && applyDamage::isVehicle(owner));
    if (objectToControlIsRigidbody) return aimedAt;
    if (owner) return owner;
    return aimedAt->get<overrideInputManager>() ? aimedAt : nullptr;
}

Ref<SceneObject> overrideElementControlSystem::permitted(Ref<SceneObject> candidate) const {
    // An allowed tag returns the candidate itself and skips the marker, so a marker's redirection
    // to another object is not followed then. Null passes straight through for the caller to test.
    if (!candidate || (useTagsToCheck && allowedTagsToControl.contains(candidate->tag()))) return candidate;
    const Ref<objectToOverrideSystem> marker = candidate->get<objectToOverrideSystem>();
    return marker && marker->canBeOverridenActive() ? marker->getObjectToOverride() : nullptr;
}

void overrideElementControlSystem::startOverride() {
    usingOverride = true;
    checkEventsOnStateChange(true);
    if (controllingVehicle) {
        takeVehicle();
    } else if (currentOverrideInputManager) {
        if (devicesManager) {
            // Empties the player's own list of devices, so that none of them stays on offer while
            // the input is elsewhere.
            devicesManager->clearDeviceList();
            devicesManager->disableIcon();
        }
        currentOverrideInputManager->overrideControlState(true, object);
    }
}

void overrideElementControlSystem::takeVehicle() {
    const Ref<IKDrivingSystem> seats = currentVehicleHUDManager->getIKDrivingSystem();
    seats->setCanBeDrivenRemotelyState(true);
    if (!devicesManager) return;
    // The vehicle is entered through the ordinary use of a device. Clearing the list first leaves
    // the vehicle as the one entry that getclosestDevice can choose from.
    devicesManager->clearDeviceList();
    devicesManager->addDeviceToList(seats->vehicle);
    devicesManager->getclosestDevice();
    devicesManager->setCurrentVehicle(seats->vehicle);
    // Raised just for the call to useDevice, so that later uses of the vehicle do not see it.
    seats->getDriverPosition = true;
    devicesManager->useDevice();
    seats->getDriverPosition = false;
}

// Letting go.

void overrideElementControlSystem::stopOverride() {
    followingTargetPosition = false;
    // The player must still be frozen for this, so a call after they have been freed does not move
    // them or launch the camera again. For a vehicle only the flags, the event and the touch
    // button are dealt with.
    if (!controllingVehicle && playerComponentsPaused) {
        reapearCharacter();
        launchCameraToTarget(false);
    }
    usingOverride = controllingVehicle = false;
    checkEventsOnStateChange(false);
    enableOrDisableStopOverridButton(false);
}

void overrideElementControlSystem::stopCurrentOverrideControl() {
    // During the flight out usingOverride is still false, so a request to stop is ignored until
    // the camera has arrived.
    if (!usingOverride) return;
    if (controllingVehicle) {
        leaveVehicle();
        return;
    }
    // Comes before the object is destroyed, because the player's new place is worked out from the
    // object and its rig. The input manager cannot have been null at the start:
    // overrideElementControl refuses anything that has neither it nor a vehicle HUD.
    stopOverride();
    if (!currentOverrideInputManager->destroyObjectOnStopOverride) return;
    // It will be gone before the camera is back, when it would have hidden its panel.
    currentOverrideInputManager->checkActivateActionScreen(false);
    currentOverrideInputManager->eventToDestroy();
}

void overrideElementControlSystem::leaveVehicle() {
    if (reapearCloseToControllerObject) {
        // A camera movement still running would pull against the moves that follow.
        playerCameraManager->getVehicleCameraMovementRoutine().stop();
        // The camera stays where it is while its rig jumps.
        const Ref<Transform> holder = mainCamera->parent();
        mainCamera->setParent(nullptr);
        reapearCharacter();
        // The player goes on looking the way the vehicle's camera did, so the view does not swing
        // round.
        playerCameraTransform->setRotation(currentVehicleHUDManager->getVehicleCameraController()->object->rotation());
        mainCamera->setParent(holder);
        currentVehicleHUDManager->getIKDrivingSystem()->checkCameraTranslation(false, mainCamera, playerCameraManager,
                                                                               true);
    }
    checkCharacterMesh(false);
    // Cleared only now, because reapearCharacter reads controllingVehicle to choose between the
    // vehicle and the rig.
    usingOverride = controllingVehicle = playerComponentsPaused = followingTargetPosition = false;
    checkEventsOnStateChange(false);
}

// The remote driver got off through the use of the vehicle, which put the camera back: the player is freed and the
// control ends, or it would stay paused and refuse to take anything again.
void overrideElementControlSystem::letGoOfLeftVehicle() {
    // Must come before stopOverride: while controllingVehicle is still true this ends the remote
    // driving state, and with the flag already cleared it would end the overriding state instead.
    pauseOrPlayPlayerComponents(false);
    checkCharacterMesh(false);
    stopOverride();
}

// The player meanwhile.

void overrideElementControlSystem::pauseOrPlayPlayerComponents(bool state) {
    playerComponentsPaused = state;
    playerControllerManager->changeScriptState(!state);
    playerControllerManager->setUsingDeviceState(state);
    pauseManager->usingDeviceState(state);
    if (HUDInfoManager) HUDInfoManager->playerHUD->setActive(!state);
    pauseManager->enableOrDisableWeaponSlotsParentOutOfInventory(!state);
    headBoManager->stopAllHeadbobMovements();
    headBoManager->playOrPauseHeadBob(!state);
    // Freezing and freeing must see the same value of controllingVehicle, or one of these two
    // states would stay on.
    if (controllingVehicle)
        playerControllerManager->setDrivingRemotelyState(state);
    else
        playerControllerManager->setOverridingElementState(state);
    statesManager->checkPlayerStates();
    playerCameraManager->pauseOrPlayCamera(!state);
    if (disableMapOnOverride && !controllingVehicle && mapSystemManager)
        mapSystemManager->enableOrDisableMiniMap(!state);
    // The object's own health slider is hidden while the player is inside it, and shown again
    // afterwards.
    if (currentCharacter && currentCharacter->get<health>())
        currentCharacter->get<health>()->setSliderVisibleState(!state);
    weaponsManager->updateCanMoveValue();
}

void overrideElementControlSystem::checkCharacterMesh(bool state) {
    const bool firstPerson = playerCameraManager->isFirstPersonActive();
    // In first person the mesh is shown while the player is away, as the body left behind, and
    // hidden on return. In third person it is touched only when the player is to be hidden, and
    // then the other way round: true hides it.
    if (firstPerson) {
        playerControllerManager->setCharacterMeshSceneObjectState(state && !hidePlayerWhileControlling);
        playerControllerManager->setAnimatorState(state);
    }
    if (!hidePlayerWhileControlling) return;
    if (!firstPerson) {
        playerControllerManager->setCharacterMeshSceneObjectState(!state);
        if (jetpackManager && playerControllerManager->jetPackEquiped)
            jetpackManager->enableOrDisableJetPackMesh(!state);
        weaponsManager->enableOrDisableWeaponsMesh(!state);
        gravityManager->setGravityArrowState(!state);
        stepManager->enableOrDisableFootStepsComponents(!state);
    }
    // Only a hidden player loses the main collider; a body left in view can still be bumped into.
    playerControllerManager->setMainColliderState(!state);
}

void overrideElementControlSystem::reapearCharacter() {
    if (!reapearCloseToControllerObject) return;
    if (controllingVehicle) {
        object->setRotation(currentVehicleHUDManager->getVehicleCameraController()->object->rotation());
        // The offset goes along the object's own up: on level ground, a vehicle at height 1 with a
        // radius of 3 puts the player at height 4.
        placePlayer(currentCharacter->position() +
                    currentCharacter->up() * currentVehicleHUDManager->getVehicleRadius());
    } else {
        const overrideCameraController& rig = *currentOverrideCameraController;
        object->setRotation(rig.object->rotation());
        placePlayer(rig.reapearInCertainPositionActive()
                        ? rig.getPositionToReapear()
                        : currentCharacter->position() + rig.object->up() * rig.getControllerRadius());
    }
    if (!addForceOnReapear) return;
    const Ref<RigidBody> body = playerControllerManager->mainRigidbody;
    // The mass cancels out of the impulse, so forceOnReapear is a speed: 5 gives 5 m/s up and 5
    // forward, about 7 in all. It has to follow the rotation, which sets the direction, and
    // placePlayer, which zeroes the velocity.
    body->addForce((object->up() + object->forward()) * forceOnReapear * body->mass(), ForceMode::impulse);
}

void overrideElementControlSystem::placePlayer(Vec3 position) {
    object->setPosition(position);
    // A body that is held in the air would go on gathering speed.
    playerControllerManager->mainRigidbody->setVelocity(Vec3::zero);
    // The camera's rig moves here as well, which is why leaveVehicle detaches the main camera
    // beforehand.
    playerCameraTransform->setPosition(position);
}

void overrideElementControlSystem::checkEventsOnStateChange(bool state) {
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled)();
}

void overrideElementControlSystem::enableOrDisableStopOverridButton(bool state) {
    // Tested here so that callers need not ask whether touch controls are in use.
    if (pauseManager->isUsingTouchControls())
        input->enableOrDisableTouchButtonByName(state, stopOverrideTouchButtonName);
}

} // namespace game
