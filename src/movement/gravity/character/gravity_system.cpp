/*
 * Sets up a character's gravity, drives it frame by frame and applies the changes that come at
 * once, such as landing, death or a new normal. onFrame runs the power, the following and the
 * velocity limits in a fixed order, while onStep spins the model and bobs a hovering body. Direct
 * changes of normal go through adoptNormal, which keeps the three stored normals and the motor in
 * agreement.
 */
#include "movement/gravity/character/gravity_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/room/zero_gravity_room_system.h"
#include "movement/gravity/surfaces.h"
#include "movement/gravity/zones/set_gravity.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// The character's other pieces, gravity::GeneralSettings, the state that others read, and the private state that
// clones and the driver carry, which only this listing can reach.
COMPONENT(gravitySystem,
          FIELDS(gravityCenter, playerCameraSceneObject, pivotCameraTransform, mainCameraTransform,
                 gravityCenterCollider, playerCollider, mainRigidbody, playerControllerManager, playerInput,
                 playerCameraManager, powers, weaponsManager, grabObjectsManager),
          FIELDS(layer, usedByAI, tagForCircumnavigate, tagForMovingObjects, regularGravity,
                 (rotateToSurfaceSpeed, "1/s", 0), (rotateToRegularGravitySpeed, "1/s", 0), startWithNewGravity,
                 usePlayerRotation, adjustRotationToSurfaceFound, newGravityToStart),
          STATE(currentNormal, gravityPowerActive, firstPersonView, dead, currentSetGravityManager, onGround, lifting,
                hovering, rotating, surfaceNormal),
          METHODS(death, changeCameraView, setFirstPersonView, setHoverState, updateCurrentRotatingNormal,
                  setCurrentSetGravityManager, startOverride, stopOverride, overrideTurretControlState,
                  updateComponent));

void gravitySystem::onStart() {
    playerCameraTransform = playerCameraSceneObject;
    // The rotation is set from the normal by this class, so physics must not tumble the body as
    // well.
    mainRigidbody->setRotationFrozen(true);
    // Landing puts this value back after a flight has changed the motor's multiplier.
    normalGravityMultiplier = playerControllerManager->gravityMultiplier;
    originalPowerColor = powerColor;
    externalGravityCenter = createObject("External Gravity Center", object);
    if (startWithNewGravity) takeStartNormal();
    if (startWithZeroGravityMode) setZeroGravityModeOnState(true);
    // Without a start normal nothing has called adoptNormal yet, so the two are made equal here.
    currentRotatingNormal = currentNormal;
}

void gravitySystem::takeStartNormal() {
    if (!usePlayerRotation) return setNormal(newGravityToStart);
    const Vec3 up = object->up();
    if (up == currentNormal) return;
    // A miss, or the option being off, leaves an empty hit, and the character's own up is used.
    // Tilted by 30 degrees over a level floor, it takes the floor's normal with the option on and
    // keeps its tilt with it off.
    const RayHit hit =
        adjustRotationToSurfaceFound ? Physics::castRay(object->position(), -up, infinity, layer) : RayHit{};
    setNormal(hit ? hit.normal : up);
}

void gravitySystem::onFrame() {
    pointArrow();
    if (lifting) lift();
    if (searchingSurface) searchSurface();
    checkFastFall();
    followSurface();
    // Afloat, the body leads and the normal follows it, the reverse of standing on a surface.
    // During a turn the body is only partway, so its up is not adopted.
    if (zeroGravityModeOn && !onGround && !rotating) adoptNormal(object->up());
    if (cursor && !usedByAI) cursor->setActive(choosingDirection);
    // This brakes gradually while the player aims: a frame of 0.02 seconds takes off 4 percent, so
    // a speed of 10 becomes 9.6.
    if (choosingDirection)
        mainRigidbody->setVelocity(lerp(mainRigidbody->velocity(), Vec3::zero, 2 * Clock::frameTime()));
    // A turn moves the body itself, so speed from before it must not push the body away meanwhile.
    if (rotating && !isRunningOnWalls()) mainRigidbody->setVelocity(Vec3::zero);
    trackSurfaceBelow();
}

void gravitySystem::onStep() {
    const float stepTime = Clock::frameTime();
    if (turning && (randomRotationOnAirEnabled || powerActivated))
        gravityCenter->turnLocally(turnDirection * (rotateAmount * stepTime));
    if (hovering) {
        // The sine is used as a move for this step, not as a height: the body rises for half a
        // cycle and sinks for the other half. The clamp makes hoverSmooth a top speed, so 2 with a
        // step of 0.02 seconds allows at most 0.04.
        const Vec3 bob = object->up() * (std::sin(Clock::now() * hoverSpeed) * hoverAmount);
        object->moveBy(clampLength(bob, stepTime * hoverSmooth));
    }
}

void gravitySystem::onGroundOrOnAir(bool state) {
    onGround = state;
    playerCameraManager->onGroundOrOnAir(state);
    // Leaving the ground needs only the flag and the word to the camera. The rest undoes what a
    // flight or a fall has set.
    if (!state) return;
    playerCameraManager->stopShakeCamera();
    playerCameraManager->changeCameraFov(false);
    // If the spin went on, onStep would keep turning the gravity centre while checkRotateCharacter
    // rights it.
    turning = false;
    setFollowing((circumnavigableSurfaceFound || fatherDetected) && tracksSurfaces());
    playerControllerManager->gravityMultiplier = normalGravityMultiplier;
    checkRotateCharacter(Vec3::zero);
    accelerating = false;
    // Standing under any other normal counts as the power being active, however that normal came
    // about, and tracksSurfaces is true from then on.
    if (!isUsingRegularGravity()) gravityPowerActive = true;
}

void gravitySystem::setNormal(Vec3 normal) {
    object->setRotation(standingOn(object->rotation(), normal));
    playerCameraTransform->setRotation(standingOn(playerCameraTransform->rotation(), normal));
    adoptNormal(normal);
    // isUsingRegularGravity compares currentNormal, so this and the colour have to come after
    // adoptNormal.
    if (!isUsingRegularGravity()) gravityPowerActive = true;
    changeColor(!isUsingRegularGravity());
    // A zone that sets the normal this way has to register itself afterwards, because its entry is
    // cleared here.
    currentSetGravityManager = nullptr;
}

void gravitySystem::adoptNormal(Vec3 normal) {
    // If surfaceNormal kept its old value, easeTowardSurface would pull the character back toward
    // the former surface.
    currentNormal = currentRotatingNormal = surfaceNormal = normal;
    playerControllerManager->setCurrentNormalCharacter(normal);
}

void gravitySystem::death(bool state) {
    dead = state;
    // Coming back to life only clears the flag; the power stays released.
    if (!dead) return;
    deactivateGravityPower();
    hovering = false;
    turning = false;
    checkRotateCharacter(Vec3::zero);
}

void gravitySystem::changeCameraView() {
    // The flag flips first, because the arrow, the weapons and the head bob below all take the new
    // view from it.
    firstPersonView = !firstPersonView;
    setGravityArrowState(!firstPersonView);
    if (firstPersonView) {
        playerCameraManager->activateFirstPersonCamera();
        if (grabObjectsManager) grabObjectsManager->setAimingState(true);
    } else {
        playerCameraManager->deactivateFirstPersonCamera();
        if (grabObjectsManager) grabObjectsManager->checkIfDropObjectIfNotPhysical(true);
        if (powers) powers->keepPower();
    }
    if (powers) powers->usingPowers = firstPersonView;
    if (weaponsManager) weaponsManager->setCurrentWeaponsParent(firstPersonView);
    playerCameraManager->setFirstOrThirdHeadBobView(firstPersonView);
    playerControllerManager->setLastTimeMoved();
}

bool gravitySystem::acceptsInput() const { return !dead && !playerControllerManager->usingDevice; }

// A character without powers never counts as wall running, so onFrame holds it still in every
// turn.
bool gravitySystem::isRunningOnWalls() const { return powers && powers->running; }

} // namespace game
