/*
 * Charges and releases throws of the held object, pushes it on an ordinary drop, and turns its
 * gravity in powers mode. Holding the input builds up holdTimer, and launchObject turns that
 * charge into force on release. Each way of letting go copies what it needs from the held state,
 * calls dropObject, and only then acts on the body. Throws from launchObject push through
 * addForceToThrownRigidbody, while throwRealistically pushes the body itself.
 */
#include "camera/rig/player_camera.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/physics/joint.h"
#include "platform/ui/slider.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/held_object_steps.h"
#include "powers/grab/launched_objects.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {

// grab::ThrowSettings, the charge, the throws and the powers' fire on a held object.
CONCERN(grabObjects,
        FIELDS((minTimeToIncreaseThrowForce, "", 0), (increaseThrowForceSpeed, "1/s", 0), (extraThorwForce, "", 0),
               (maxThrowForce, "", 0), powerSlider, useLoadThrowParticles, particles, useGrabbedParticles,
               grabZoneTransform, powerForceMode, useThrowObjectsLayer, throwObjectsLayerToCheck,
               (throwPower, "", 0), realisticForceMode, useForceWhenObjectDropped,
               useForceWhenObjectDroppedOnFirstPerson, useForceWhenObjectDroppedOnThirdPerson,
               (forceWhenObjectDroppedOnFirstPerson, ""), (forceWhenObjectDroppedOnThirdPerson, ""),
               gravityObjectsLayer, layerForCustomGravityObject, changeGravityObjectsEnabled,
               launchedObjectsCanMakeNoise, (minObjectSpeedToActivateNoise, "", 0)),
        STATE((holdTimer, "", 0), currentObjectToThrow, smoke, throwObjectDirection),
        METHODS(inputHoldToLaunchObject, inputReleaseToLaunchObject, addForceToLaunchObject, launchObject,
                checkGrabbedObjectAction));

// Like the release below, does nothing until grabbed is true, which for a carry in the hands
// happens shortly after the pick-up.
void grabObjects::inputHoldToLaunchObject() {
    if (grabbed) addForceToLaunchObject();
}

void grabObjects::inputReleaseToLaunchObject() {
    if (grabbed) launchObject();
}

/// Holding the throw input charges the throw; the bar and the charge effect show once it passes the threshold.
void grabObjects::addForceToLaunchObject() {
    if (currentGrabMode != grabMode::powers || !regularObject) return;
    const bool barShown = powerSlider && powerSlider->object->isActiveSelf();
    // Looks at the charge from earlier frames. With a gain of 20 a second, frames of 0.02 s and a
    // threshold of 1, the charge is 0.4, 0.8, 1.2, and the bar appears on the fourth frame.
    if (holdTimer > minTimeToIncreaseThrowForce && !barShown) {
        if (useLoadThrowParticles && particles.size() > 1 && particles[1]) particles[1]->setActive(true);
        if (powerSlider) powerSlider->object->setActive(true);
    }
    // The maximum stops further charging; it does not clamp the value already reached.
    if (holdTimer < maxThrowForce) {
        const float gain = Clock::frameTime() * increaseThrowForceSpeed;
        holdTimer += gain;
        if (powerSlider) powerSlider->setValue(powerSlider->value() + gain);
    }
}

void grabObjects::launchObject() {
    if (powerSlider) powerSlider->object->setActive(false);
    // Taken before dropObject, as the throw still needs the object after it has been let go.
    currentObjectToThrow = objectHeld;
    const Ref<SceneObject> thrown = currentObjectToThrow;
    const Ref<RigidBody> body = thrown ? thrown->get<RigidBody>() : nullptr;
    dropObject();
    if (!body) return;
    // Gravity stays as it is for a vehicle with its own gravity control and for an object that was
    // held inside a gravity room.
    if (!thrown->get<vehicleGravityControl>() && !currentObjectWasInsideGravityRoom) body->setUseGravity(true);

    // A short press that does not pass the threshold counts as a plain drop and goes on to the
    // drop forces below.
    if (currentGrabMode == grabMode::powers && holdTimer > minTimeToIncreaseThrowForce) {
        // Makes the first hard hit deal damage credited to this character. No collider is named,
        // so the end of the throw leaves the contacts between the two alone.
        thrown->getOrAdd<launchedObjects>()->setCurrentPlayer(object);
        if (useLoadThrowParticles && particles.size() > 2 && particles[2] && grabZoneTransform)
            clone(particles[2], grabZoneTransform->position(), mainCameraTransform->rotation())->setActive(true);
        // A jointed body is pushed at its ragdoll root with the bare charge; extraThorwForce is
        // added only for other objects, where a charge of 12 and an extra of 5 give 17.
        if (thrown->get<SwingTwistJoint>()) {
            checkJointsInObject(thrown, holdTimer);
            return;
        }
        holdTimer += extraThorwForce;
        addForceToThrownRigidbody(thrown, holdTimer);
        return;
    }
    if (!useForceWhenObjectDropped) return;
    const bool firstPerson = firstPersonActive();
    if (firstPerson && useForceWhenObjectDroppedOnFirstPerson)
        addForceToThrownRigidbody(thrown, forceWhenObjectDroppedOnFirstPerson);
    else if (!firstPerson && useForceWhenObjectDroppedOnThirdPerson)
        addForceToThrownRigidbody(thrown, forceWhenObjectDroppedOnThirdPerson);
}

void grabObjects::checkJointsInObject(Ref<SceneObject> objectToThrow, float force) {
    addForceToThrownRigidbody(grab::ragdollRoot(objectToThrow), force);
}

void grabObjects::addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force) {
    // A zero direction means no aim point is set, so the throw follows the camera.
    const bool aimed = useThrowObjectsLayer && throwObjectDirection != Vec3{};
    grab::pushBodies(objectToThrow, aimed ? throwObjectDirection : cameraForward(), force, powerForceMode,
                     {launchedObjectsCanMakeNoise, minObjectSpeedToActivateNoise});
}

void grabObjects::checkIfEnableNoiseOnCollision(Ref<SceneObject> objectToCheck, float launchSpeed) {
    grab::enableNoiseOnLaunch(objectToCheck, launchSpeed, {launchedObjectsCanMakeNoise, minObjectSpeedToActivateNoise});
}

// In powers mode this action changes gravity and never throws, even when nothing is held.
void grabObjects::checkGrabbedObjectAction() {
    if (currentGrabMode == grabMode::powers) {
        if (changeGravityObjectsEnabled && objectHeld && objectHeldRigidbody) changeHeldObjectGravity();
        return;
    }
    throwRealistically();
}

/// The held object falls toward where the camera looks, and settles on the surface it meets there.
void grabObjects::changeHeldObjectGravity() {
    const Ref<SceneObject> changed = objectHeld;
    dropObject();
    // A vehicle turns its own gravity, so it gets neither the layer nor the added component.
    if (const auto vehicleGravity = changed->get<vehicleGravityControl>()) {
        vehicleGravity->activateGravityPower(cameraForward(), mainCameraTransform->right());
        return;
    }
    grab::setLayerNamed(changed, layerForCustomGravityObject, "layerForCustomGravityObject");
    const Asset<FrictionMaterial> friction =
        powersManager ? powersManager->settings.highFrictionMaterial : Asset<FrictionMaterial>{};
    changed->getOrAdd<artificialObjectGravity>()->enableGravity(gravityObjectsLayer, friction, cameraForward());
}

void grabObjects::throwRealistically() {
    if (powerSlider) powerSlider->object->setActive(false);
    // All three are read before dropObject, so the checks below judge the object as it was while
    // held.
    const Ref<SceneObject> thrown = objectHeld;
    const Ref<RigidBody> body = objectHeldRigidbody;
    const bool wasRegular = regularObject;
    dropObject();
    if (!wasRegular || !body) return;
    // Scaling by mass makes heavy and light objects leave equally fast in impulse mode: a
    // throwPower of 10 on 3 kg is an impulse of 30, which adds 10 m/s.
    const Vec3 push = cameraForward() * throwPower * body->mass();
    body->addForce(push, realisticForceMode);
    checkIfEnableNoiseOnCollision(thrown, push.length());
}

} // namespace game
