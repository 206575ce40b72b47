/*
 * Runs a weapon that pulls an object to a point before the camera, holds it there and throws it.
 * Each frame onFrame steers the held object or, with nothing held and the weapon usable, casts the
 * ray that sets objectFocus, without which grabObject takes nothing. A grab begins as a pull;
 * updateHold sets grabbed once the hold is established, and only then can the player charge and
 * release a throw. Throws and gravity changes go through dropObject, which restores the object and
 * clears the references, so they copy what they need first.
 */
#include "powers/grab/gravity_gun.h"

#include "camera/rig/player_camera.h"
#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "damage/router/apply_damage.h"
#include "devices/props/clip_props.h"
#include "foundation/motor/player_controller.h"
#include "hud/outline_object_system.h"
#include "inventory/pickups/pick_up_object.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/animation/animator.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/ui/slider.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grabbed_object_state.h"
#include "powers/grab/held_object_steps.h"
#include "powers/grab/launched_objects.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {

COMPONENT(
    gravityGun,
    FIELDS((holdDistance, "m"), (maxDistanceHeld, "m", 0), (maxDistanceGrab, "m", 0), (holdSpeed, "1/s", 0),
           (alphaTransparency, "", 0, 1), (rotationSpeed, "1/s", 0), currentGrabMode, grabInFixedPosition,
           rotateToCameraInFixedPosition, rotateToCameraInFreePosition, (closestHoldDistanceInFixedPosition, "m"),
           grabbedObjectTag, grabbedObjectLayer, grabZoneTransform, grabbedObjectCanBeBroken, pickableShader,
           enableTransparency, layer, ableToGrabTags, (minTimeToIncreaseThrowForce, "", 0),
           (increaseThrowForceSpeed, "1/s", 0), (extraThorwForce, "", 0), (maxThrowForce, "", 0), powerSlider,
           powerForceMode, useThrowObjectsLayer, throwObjectsLayerToCheck, (throwPower, "", 0), realisticForceMode,
           useForceWhenObjectDropped, useForceWhenObjectDroppedOnFirstPerson, useForceWhenObjectDroppedOnThirdPerson,
           (forceWhenObjectDroppedOnFirstPerson, ""), (forceWhenObjectDroppedOnThirdPerson, ""), gravityObjectsLayer,
           layerForCustomGravityObject, changeGravityObjectsEnabled, launchedObjectsCanMakeNoise,
           (minObjectSpeedToActivateNoise, "", 0), playerControllerManager, powersManager, playerCameraManager,
           mainCameraTransform, secondaryFunctionEventPressDown, secondaryFunctionEventPress,
           secondaryFunctionEventPressUp, animationSystem, rotor, (rotorRotationSpeed, "degrees/s"),
           useEventOnObjectFound, eventOnObjectFound, eventOnObjectLost, useEventOnObjectGrabbedDropped,
           eventOnObjectGrabbed, eventOnObjectDropped, canUseWeapon),
    STATE(grabbed, objectHeld, objectFocus, currentObjectToGrabFound, objectHeldRigidbody, (holdTimer, "", 0),
          (timer, "s"), grabbedObjectTagLayerStored, originalGrabbedObjectTag, originalGrabbedObjectLayer,
          (orignalHoldDistance, "m"), fixedGrabedTransform, objectHeldRigidbodyConstraints, objectHeldFollowTransform,
          nextObjectHeldPosition, currentObjectHeldPosition, (currentMaxDistanceHeld, "m"), weaponActive,
          currentObjectToThrow, currentHoldTransform, currentArtificialObjectGravity, currentVehicleGravityControl,
          axisValues, (currentDistanceToGrabbedObject, "m"), currentObjectWasInsideGravityRoom, holdingCharacter,
          characterGrabbed, throwObjectDirection),
    CODE_ONLY(hit, setFixedGrabbedTransformRoutine),
    METHODS(setWeaponActiveState, setCanUseWeaponState, inputGrabObject, inputHoldToLaunchObject,
            inputReleaseToLaunchObject, inputResetFixedGrabedTransformPosition, activateSecondaryFunctionPressDown,
            activateSecondaryFunctionPress, activateSecondaryFunctionPressUp, setNewGravityToGrabbedObject,
            throwRealisticGrabbedObject, rotateRotor, grabObject, grabCurrenObject, checkTypeObject,
            addForceToLaunchObject, launchObject, dropObject, checkIfDropObject, isCarryingObject, getGrabbedObject,
            isGrabbedObject, isCurrentObjectToGrabFound, resetFixedGrabedTransformPosition,
            stopResetFixedGrabedTransformPositionRoutine, checkObjectFoundOrLostState));
ENUM(gravityGun::grabMode, powers, realistic);

namespace {

constexpr float establishTime = 0.5f; // s after the grab before the hold counts as established
constexpr float holdSlack = 2;        // m beyond the limit before the hold is lost
constexpr float resetSpeed = 10;      // m/s of the fixed-hold reset

} // namespace

void gravityGun::onStart() {
    if (!mainCameraTransform && playerCameraManager) mainCameraTransform = playerCameraManager->mainCameraTransform;
    // Keeps the configured distance, since a grab passes holdDistance on to code that may change
    // it. Each new grab and the fixed-hold reset start from this copy.
    orignalHoldDistance = holdDistance;
    if (powerSlider) {
        powerSlider->maxValue = maxThrowForce;
        powerSlider->setValue(maxThrowForce);
    }
}

Vec3 gravityGun::cameraForward() const { return mainCameraTransform->forward(); }

void gravityGun::onFrame() {
    if (!mainCameraTransform) return;
    if (objectHeld) updateHold();
    // updateHold may have dropped the object just above, in which case the search for a new one
    // resumes in the same frame.
    if (weaponActive && !objectHeld && canUseWeapon) castGrabRay();
    // A held object destroyed, such as a character's hips, ends the hold.
    if ((grabbed || holdingCharacter) && !objectHeld) dropObject();
}

void gravityGun::updateHold() {
    rotateRotor(rotorRotationSpeed);
    const bool sideView = playerCameraManager && playerCameraManager->is2_5ViewActive();
    currentHoldTransform = grab::holdOrigin(playerCameraManager, mainCameraTransform, holdDistance);
    const float gap = distance(objectHeld->position(), currentHoldTransform->position());
    currentDistanceToGrabbedObject = gap;
    if (!grabbed) {
        timer += Clock::frameTime();
        // In a free hold the object must also have come within the limit. The timer keeps running
        // meanwhile, so an object that needs 2 s to arrive is established on the first frame in
        // range, while a fixed hold is established after 0.5 s at any distance.
        if (timer > establishTime && (gap <= currentMaxDistanceHeld || grabInFixedPosition)) {
            grabbed = true;
            timer = 0;
        }
    }
    // Only an established hold can be lost by distance, otherwise a far object would be dropped
    // while still being pulled in. With currentMaxDistanceHeld at 10, an object at 11.5 m is kept
    // and one at 12.1 m is dropped.
    if (gap > currentMaxDistanceHeld + holdSlack && grabbed) {
        dropObject();
        return;
    }
    if (grabInFixedPosition && fixedGrabedTransform)
        nextObjectHeldPosition = fixedGrabedTransform->position() + fixedGrabedTransform->forward() * holdDistance;
    else
        nextObjectHeldPosition = currentHoldTransform->position() +
                                 cameraForward() * (holdDistance + (sideView ? 0 : objectHeld->localScale().x));
    currentObjectHeldPosition = objectHeld->position();
    // The speed is proportional to the distance left, so the object slows as it arrives: with
    // holdSpeed 10, a gap of 2 m gives 20 m/s and one of 0.5 m gives 5 m/s. The velocity is
    // replaced each frame, which cancels whatever a collision added.
    if (objectHeldRigidbody)
        objectHeldRigidbody->setVelocity((nextObjectHeldPosition - currentObjectHeldPosition) * holdSpeed);
    const bool turnToCamera = grabInFixedPosition ? rotateToCameraInFixedPosition : rotateToCameraInFreePosition;
    // Each frame covers a fraction of the remaining turn, for example 0.2 of it at rotationSpeed
    // 10 and a frame of 0.02 s, so the turn eases out.
    if (turnToCamera)
        objectHeld->setRotation(
            slerp(objectHeld->rotation(), mainCameraTransform->rotation(), Clock::frameTime() * rotationSpeed));
}

void gravityGun::castGrabRay() {
    hit = Physics::castRay(mainCameraTransform->position(), cameraForward(), maxDistanceGrab, layer);
    const Ref<SceneObject> found = hit ? hit.collider->object : nullptr;
    if (found && found != currentObjectToGrabFound) currentObjectToGrabFound = found;
    const bool grabbable = found && checkTypeObject(found);
    // Acts only when the answer changes, so the animation and the events run once per object found
    // or lost and not on every frame.
    if (grabbable && !objectFocus)
        setFocus(true);
    else if (!grabbable && objectFocus)
        setFocus(false);
}

/// The aim animation and the found or lost event follow the focus.
void gravityGun::setFocus(bool state) {
    if (animationSystem) {
        if (state)
            animationSystem->playForwardAnimation();
        else
            animationSystem->playBackwardAnimation();
    }
    // Must be set before the call below, which reads objectFocus to choose between the two events.
    objectFocus = state;
    checkObjectFoundOrLostState();
}

void gravityGun::checkObjectFoundOrLostState() {
    if (!useEventOnObjectFound) return;
    if (objectFocus)
        eventOnObjectFound();
    else
        eventOnObjectLost();
}

void gravityGun::rotateRotor(float newSpeed) {
    // The turn is scaled by the frame time: 360 degrees/s over a frame of 0.02 s adds 7.2 degrees,
    // whatever the frame rate.
    if (rotor)
        rotor->setLocalRotation(rotor->localRotation() * Quat::angleAxis(newSpeed * Clock::frameTime(), Vec3::forward));
}

// The weapon's events.

void gravityGun::setWeaponActiveState(bool state) {
    weaponActive = state;
    // Runs on drawing as well as on putting away, so the weapon starts either state with nothing
    // held and no focus.
    dropObject();
}

void gravityGun::setCanUseWeaponState(bool state) {
    canUseWeapon = state;
    if (state) return;
    if (objectHeld) dropObject();
    // dropObject has already cleared the focus if something was held, so the lost event is raised
    // here only when the gun was merely pointing at an object.
    if (objectFocus) setFocus(false);
}

void gravityGun::inputGrabObject() {
    if (playerControllerManager && playerControllerManager->usingDevice) return;
    // The camera is checked here because grabObject uses it without a check of its own.
    if (weaponActive && !objectHeld && canUseWeapon && mainCameraTransform) grabObject();
}

void gravityGun::inputHoldToLaunchObject() {
    // During the pull grabbed is still false, so holding the button then builds up no charge.
    if (grabbed) addForceToLaunchObject();
}

/// A release throws what is held; one during the pull only tells the scene that something was caught.
void gravityGun::inputReleaseToLaunchObject() {
    if (grabbed) {
        launchObject();
        if (useEventOnObjectGrabbedDropped) eventOnObjectDropped();
    } else if (objectHeld && useEventOnObjectGrabbedDropped) {
        eventOnObjectGrabbed();
    }
}

void gravityGun::inputResetFixedGrabedTransformPosition() {
    if (objectHeld) resetFixedGrabedTransformPosition();
}

// Grabbing.

bool gravityGun::checkTypeObject(Ref<SceneObject> objectToCheck) const {
    return grab::isGrabbable(objectToCheck, ableToGrabTags);
}

void gravityGun::grabObject() {
    hit = Physics::castRay(mainCameraTransform->position(), cameraForward(), maxDistanceGrab, layer);
    // Focus comes from the last castGrabRay, this hit from a new ray; grabCurrenObject therefore
    // checks the type of what was really hit.
    if (hit && objectFocus) grabCurrenObject(hit.collider->object);
}

/// A vehicle, a living character (held by its hips while it falls as a ragdoll), a stand-in's object or the object.
bool gravityGun::resolveObjectHeld(Ref<SceneObject> objectToGrab) {
    if (grab::takeVehicle(objectToGrab, objectHeld, currentVehicleGravityControl, holdDistance))
        return bool(objectHeld);
    const Ref<SceneObject> character = grab::livingCharacterOf(objectToGrab);
    objectHeld = character ? character : grab::standInTarget(objectToGrab);
    // Has to follow the assignment above, because it may replace the character in objectHeld with
    // its hips.
    if (character && applyDamage::isCharacter(character)) holdFallenCharacter(character);
    return true;
}

/// The character falls as a ragdoll, held by its hips, and may not get up while held.
void gravityGun::holdFallenCharacter(Ref<SceneObject> character) {
    character->send("pushCharacter", Vec3{});
    const auto animator = character->getInChildren<Animator>();
    // Without an animator the character itself stays in objectHeld and holdingCharacter stays
    // false, so the drop sends it no get-up message.
    if (!animator) return;
    holdingCharacter = true;
    characterGrabbed = character;
    characterGrabbed->send("setCheckGetUpPausedState", true);
    // From here on the tag, layer and body that the grab changes are those of the hips. The
    // character is kept in characterGrabbed, so it can still be told of the drop if the hips are
    // destroyed.
    if (const Ref<Transform> hips = animator->bone(HumanBone::Hips)) objectHeld = hips;
}

void gravityGun::grabCurrenObject(Ref<SceneObject> objectToGrab) {
    if (!checkTypeObject(objectToGrab)) return;
    holdDistance = orignalHoldDistance;
    timer = 0;
    // The rest uses objectHeld without a check, so a vehicle that could not be held ends the grab
    // here.
    if (!resolveObjectHeld(objectToGrab)) return;
    const bool isVehicle = bool(objectHeld->get<vehicleHUDManager>());
    if (!isVehicle) {
        // The originals are read before they are replaced, as restoreHeldObject passes them on at
        // the drop. A vehicle keeps its own tag and layer.
        originalGrabbedObjectTag = objectHeld->tag();
        originalGrabbedObjectLayer = objectHeld->layer();
        grabbedObjectTagLayerStored = true;
        if (!grabbedObjectTag.empty()) objectHeld->setTag(grabbedObjectTag);
        grab::setLayerNamed(objectHeld, grabbedObjectLayer, "grabbedObjectLayer");
    }
    objectHeldRigidbody = objectHeld->get<RigidBody>();
    if (objectHeldRigidbody) {
        // The hold moves the body by setting its velocity, which a kinematic body would not
        // follow, and gravity would pull it below the hold point. Clearing the velocity stops any
        // motion it had before the grab.
        objectHeldRigidbody->setKinematic(false);
        objectHeldRigidbody->setUseGravity(false);
        objectHeldRigidbody->setVelocity({});
    }
    grab::tellOfGrab(objectHeld, object, grabbedObjectCanBeBroken);

    // In powers mode anything with a body has its rotation frozen; in realistic mode vehicles are
    // left free to turn. The constraints are saved before the freeze so that the drop can put them
    // back.
    const bool freeze = objectHeldRigidbody && (currentGrabMode == grabMode::powers || !isVehicle);
    if (freeze) {
        objectHeldRigidbodyConstraints = objectHeldRigidbody->frozen();
        objectHeldRigidbody->setRotationFrozen(true);
    }
    if (currentGrabMode == grabMode::powers) {
        // Reuses the state of an object that already floats in a gravity room, so the room is
        // still known at the drop.
        const Ref<grabbedObjectState> state = objectHeld->getOrAdd<grabbedObjectState>();
        state->setCurrentHolder(object);
        state->setGrabbedState(true);
    }
    objectHeld->send("pauseAI", true);
    if (objectHeld->get<pickUpObject>()) objectHeld->setParent(nullptr);
    if (enableTransparency)
        if (const auto outline = objectHeld->getInChildren<outlineObjectSystem>())
            outline->setTransparencyState(true, pickableShader, alphaTransparency);
    if (powerSlider) {
        powerSlider->setValue(0);
        powerSlider->maxValue = maxThrowForce;
    }
    // The charge is cleared at the grab and not at the drop, because launchObject still reads
    // holdTimer after calling dropObject.
    holdTimer = 0;
    currentMaxDistanceHeld = grab::placeHoldPoint(fixedGrabedTransform, grabInFixedPosition, mainCameraTransform,
                                                  objectHeld, holdDistance, maxDistanceHeld);
    currentObjectWasInsideGravityRoom = false;
}

// Throwing.

void gravityGun::addForceToLaunchObject() {
    // The limit is tested before the gain is added, so the last step can pass it: with
    // maxThrowForce 3500 and a gain of 30, a charge of 3490 becomes 3520 and then stays there.
    if (currentGrabMode != grabMode::powers || holdTimer >= maxThrowForce) return;
    const float gain = Clock::frameTime() * increaseThrowForceSpeed;
    holdTimer += gain;
    if (powerSlider) powerSlider->setValue(powerSlider->value() + gain);
}

void gravityGun::launchObject() {
    if (powerSlider) powerSlider->setValue(0);
    currentObjectToThrow = objectHeld;
    // dropObject empties objectHeld, so the object and its body are taken beforehand. An object
    // without a body is simply dropped.
    const Ref<SceneObject> thrown = currentObjectToThrow;
    const Ref<RigidBody> body = thrown ? thrown->get<RigidBody>() : nullptr;
    dropObject();
    if (!body) return;
    // Must come after the drop, which finds out whether the object was in a gravity room. Such an
    // object, or a vehicle with its own gravity control, does not get normal gravity switched on
    // here.
    if (!thrown->get<vehicleGravityControl>() && !currentObjectWasInsideGravityRoom) body->setUseGravity(true);
    // With a minimum of 300 and an extra force of 10, a charge of 600 throws with 610, or with 600
    // if the object has a SwingTwistJoint. A charge of 290 falls through to the drop force below,
    // as does any release in realistic mode.
    if (currentGrabMode == grabMode::powers && holdTimer > minTimeToIncreaseThrowForce) {
        thrown->getOrAdd<launchedObjects>()->setCurrentPlayer(object); // the gun, not its carrier, is the thrower
        if (thrown->get<SwingTwistJoint>()) {
            checkJointsInObject(thrown, holdTimer);
            return;
        }
        holdTimer += extraThorwForce;
        addForceToThrownRigidbody(thrown, holdTimer);
        return;
    }
    if (!useForceWhenObjectDropped) return;
    const bool firstPerson = playerCameraManager && playerCameraManager->isFirstPersonActive();
    if (firstPerson && useForceWhenObjectDroppedOnFirstPerson)
        addForceToThrownRigidbody(thrown, forceWhenObjectDroppedOnFirstPerson);
    else if (!firstPerson && useForceWhenObjectDroppedOnThirdPerson)
        addForceToThrownRigidbody(thrown, forceWhenObjectDroppedOnThirdPerson);
}

void gravityGun::checkJointsInObject(Ref<SceneObject> objectToThrow, float force) {
    addForceToThrownRigidbody(grab::ragdollRoot(objectToThrow), force);
}

void gravityGun::addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force) {
    // A zero direction counts as no aim, and the push then follows the camera.
    const bool aimed = useThrowObjectsLayer && throwObjectDirection != Vec3{};
    grab::pushBodies(objectToThrow, aimed ? throwObjectDirection : cameraForward(), force, powerForceMode,
                     {launchedObjectsCanMakeNoise, minObjectSpeedToActivateNoise});
}

void gravityGun::checkIfEnableNoiseOnCollision(Ref<SceneObject> objectToCheck, float launchSpeed) {
    grab::enableNoiseOnLaunch(objectToCheck, launchSpeed, {launchedObjectsCanMakeNoise, minObjectSpeedToActivateNoise});
}

/// In either mode, the held object falls toward where the camera looks and settles on what it meets there.
void gravityGun::setNewGravityToGrabbedObject() {
    if (!changeGravityObjectsEnabled || !objectHeld || !objectHeldRigidbody) return;
    const Ref<SceneObject> changed = objectHeld;
    // The drop comes first so that its restoration cannot undo the layer and gravity set below;
    // the local copy keeps the object reachable once objectHeld is empty.
    dropObject();
    if (const auto vehicleGravity = changed->get<vehicleGravityControl>()) {
        vehicleGravity->activateGravityPower(cameraForward(), mainCameraTransform->right());
        return;
    }
    grab::setLayerNamed(changed, layerForCustomGravityObject, "layerForCustomGravityObject");
    const Asset<FrictionMaterial> friction =
        powersManager ? powersManager->settings.highFrictionMaterial : Asset<FrictionMaterial>{};
    changed->getOrAdd<artificialObjectGravity>()->enableGravity(gravityObjectsLayer, friction, cameraForward());
}

void gravityGun::throwRealisticGrabbedObject() {
    const Ref<SceneObject> thrown = objectHeld;
    const Ref<RigidBody> body = objectHeldRigidbody;
    dropObject();
    if (!body) return;
    // Scaled by mass, so under a force mode that divides by mass heavy and light objects leave at
    // the same speed: throwPower 20 gives a push of 100 at mass 5 and 200 at mass 10.
    const Vec3 push = cameraForward() * throwPower * body->mass();
    body->addForce(push, realisticForceMode);
    checkIfEnableNoiseOnCollision(thrown, push.length());
}

// Dropping.

void gravityGun::dropObject() {
    // Worked out while objectHeld is still set, since grab::throwDirection takes the held object;
    // the throw uses the result after the drop.
    if (useThrowObjectsLayer && mainCameraTransform)
        throwObjectDirection = grab::throwDirection(mainCameraTransform, objectHeld, throwObjectsLayerToCheck);
    if (objectHeld) restoreHeldObject();
    // The character is let go of only with the hold that took it, so a later drop of another object does not
    // restart its get-up wait; it is told so even when its hips are gone.
    if (holdingCharacter && characterGrabbed) characterGrabbed->send("setCheckGetUpPausedState", false);
    holdingCharacter = false;
    characterGrabbed = nullptr;
    grabbed = false;
    objectHeld = nullptr;
    objectHeldRigidbody = nullptr;
    if (animationSystem) animationSystem->playBackwardAnimation();
    // Cleared without the lost event. If the ray still meets the dropped object, it counts as
    // newly found and the found event is raised again.
    objectFocus = false;
}

/// The grab's restoration, the held-object state and the grab events.
void gravityGun::restoreHeldObject() {
    currentVehicleGravityControl = grab::restoreHeldObject(objectHeld,
                                                           {grabbedObjectTagLayerStored, originalGrabbedObjectTag,
                                                            originalGrabbedObjectLayer, objectHeldRigidbodyConstraints},
                                                           grabbedObjectCanBeBroken, false, enableTransparency);
    if (const auto state = objectHeld->get<grabbedObjectState>()) {
        // Recorded here because the state may be destroyed a few lines below, while launchObject
        // needs the answer after the drop.
        currentObjectWasInsideGravityRoom = state->isInsideZeroGravityRoom();
        // Runs after the general restoration, so that what the room sets on the object is not
        // overwritten by it.
        state->checkGravityRoomState();
        state->setGrabbedState(false);
        // Inside a room the state stays on the object, marked as not grabbed, so that a later grab
        // still finds the room.
        if (!state->isInsideZeroGravityRoom()) destroy(state);
    }
    grab::tellLastOfDrop(objectHeld);
}

void gravityGun::checkIfDropObject(Ref<SceneObject> objectToCheck) {
    // Without the null test, an empty argument would equal an empty objectHeld and run a drop with
    // nothing held.
    if (objectToCheck && objectToCheck == objectHeld) dropObject();
}

// The fixed-hold reset, at a fixed speed: the gun has no zoom speed.

void gravityGun::resetFixedGrabedTransformPosition() {
    // An earlier reset is stopped first, otherwise two sequences would move the same hold point at
    // once.
    stopResetFixedGrabedTransformPositionRoutine();
    setFixedGrabbedTransformRoutine =
        startSequence(grab::resetHoldPoint(fixedGrabedTransform, mainCameraTransform, orignalHoldDistance, resetSpeed));
}

} // namespace game
