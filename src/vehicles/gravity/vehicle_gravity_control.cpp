/*
 * Gives the vehicle a gravity of its own, pulling against currentNormal, and lets it fly to
 * another surface and stand there. Each physics step applies the pull and writes OnGround and
 * currentObjectBelowVehicle, which the per-frame search and platform checks read. The power sets
 * the search flags; a surface found, or the power being switched off, clears them and starts a
 * turn that moves currentNormal, the vehicle and the camera together. Turns share
 * rotateVehicleState, and platforms carry the vehicle by becoming its scene parent.
 */
#include "vehicles/gravity/vehicle_gravity_control.h"

#include "devices/parent_assigned_system.h"
#include "foundation/input/input_action_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/debug_draw.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

COMPONENT(vehicleGravityControl,
          FIELDS(useGravity, searchNewSurfaceOnHighFallSpeed, shakeCameraOnHighFallSpeed,
                 (minSpeedToShakeCamera, "m/s", 0), checkSurfaceBelowOnRegularState, (timeToSetNullParentOnAir, "s", 0),
                 circumnavigateRotationSpeed, circumnavigateCurrentSurfaceActive, useLerpRotation,
                 gravityAdherenceRaycastParent, checkSurfaceBelowLedge, (surfaceBelowLedgeRaycastDistance, "m", 0),
                 belowLedgeRotationSpeed, surfaceBelowRaycastTransform, startWithNewGravity, useVehicleRotation,
                 adjustRotationToSurfaceFound, newGravityToStart, setGravityNormalEvent, setGravityControlEnabledEvent,
                 (minAngleDifferenceToAdhereToSurface, "degrees", 0), changeDriverGravityWhenGetsOff, regularGravity,
                 gravityCenterCollider, mainRigidbody, vehicleCameraManager, HUDManager, actionManager, settings,
                 showGizmo, vehicleCamera, normalGravityMultiplier),
          STATE(gravityControlEnabled, OnGround, gravityPowerActive, powerActivated, recalculatingSurface,
                searchingSurface, searchingNewSurfaceBelow, searchAround, rotating, (lastTimeParentFound, "s"),
                currentObjectBelowVehicle, previousSurfaceBelowVehicle, currentNormal, previousNormalDetected,
                circumnavigableSurfaceFound, conservateSpeed, accelerating, forwardAxisCamera, rightAxisCamera,
                forwardAxisMovement, surfaceNormal, previousVelocity, horizontalAxis, verticalAxis, axisValues, pivot,
                fatherDetected, hit, currentSurfaceFound, gravityForcePaused, onGroundChecked,
                currentCircumnagivateRotationSpeed, surfaceFound, currentPosition, rayPosition, rayDirection,
                (gravityAdherenceRaycastParentAngleRotation, "degrees"), checkDownSpeedActive),
          METHODS(changeGravityControlState, inputEnableOrDisableGravityControl, inputIncreasOrDecreaseGravitySpeed,
                  deactivateGravityPower, rotateVehicleToLandSurface, pauseDownForce, setGravityForcePausedState,
                  setCheckDownSpeedActiveState, setCustomNormal, getCurrentCameraPivot, addParent, removeParent,
                  setFatherDetectedAsParent, setNullParent, drawGizmos));
RECORD(vehicleGravityControl::otherSettings,
       FIELDS(layer, (speed, "m/s"), (accelerateSpeed, "m/s"), (velocityToSearch, "m/s", 0), gravityMultiplier,
              (rayDistance, "m", 0), (vehicleRadius, "m", 0), centerOfMass, canUseGravityControl,
              (massDivider, "kg", 0), tagForCircumnavigate, tagForMovingObjects));

namespace {

/// The world's pull, in metres a second squared, that the vehicle's own gravity copies along its normal.
constexpr float pull = 9.8f;

} // namespace

Quat vehicleGravityControl::standingOn(Ref<Transform> turned, Vec3 normal) {
    // The cross product of the right axis and the normal is a forward lying in the new surface, so
    // the heading is kept: right (1, 0, 0) and normal (0, 1, 0) give (0, 0, 1).
    const Vec3 forward = cross(turned->right(), normal);
    // With the right axis along the normal the product vanishes and gives no direction to look in.
    // The shortest turn from the present up to the normal is used instead.
    if (forward.length() < 1e-4f) return Quat::fromTo(turned->up(), normal) * turned->rotation();
    return Quat::look(forward, normal);
}

// Heavier vehicles steer faster in the air: 2000 kg with a divider of 1000 gives 2. The divider
// must be above zero.
float vehicleGravityControl::massFactor() const { return mainRigidbody->mass() / settings.massDivider; }

void vehicleGravityControl::onStart() {
    setGravityNormalEvent(currentNormal);
    if (startWithNewGravity) {
        // Either a fixed normal is taken, or one from the vehicle itself: the surface under it if
        // adjustRotationToSurfaceFound is set, else its own up.
        if (!useVehicleRotation) {
            setCustomNormal(newGravityToStart);
        } else {
            const RayHit below = adjustRotationToSurfaceFound
                                     ? Physics::castRay(object->position(), -object->up(), infinity, settings.layer)
                                     : RayHit{};
            // The vehicle stands on its own up when there is no surface to take: the normal is an up direction.
            const Vec3 start = below ? below.normal : object->up();
            if (object->up() != currentNormal || !below) setCustomNormal(start);
        }
    }
    vehicleCamera = vehicleCameraManager->object;
}

// Every physics step: the vehicle's own pull and the ground below.

void vehicleGravityControl::onStep() {
    // In the flight of the power, searchSurface moves the vehicle; when paused, the vehicle holds
    // its own height. Neither is pulled nor counted as on the ground.
    if (powerActivated || gravityForcePaused) {
        OnGround = false;
    } else {
        // The force includes the mass, so the acceleration does not depend on it: 1000 kg with a
        // multiplier of 1 gets 9800 N, which is 9.8 m/s² against the normal.
        if (useGravity)
            mainRigidbody->addForce(currentNormal * (mainRigidbody->mass() * -pull * settings.gravityMultiplier));
        // Starts from the present velocity, so the fall goes on while the driver steers toward a
        // surface.
        if (searchingNewSurfaceBelow) moveInTheAir(mainRigidbody->velocity(), 1, 1, -currentNormal);
        checkGround();
        if (OnGround && onGroundChecked) return;
    }
    // Leaving the ground arms the landing steps of checkGround again.
    if (onGroundChecked && !OnGround) onGroundChecked = false;
}

void vehicleGravityControl::checkGround() {
    hit = Physics::castRay(settings.centerOfMass->position(), -currentNormal, settings.rayDistance, settings.layer);
    OnGround = hit && !hit.collider->isTrigger();
    // Emptied in the air, which checkPlatformBelow takes as having nothing underneath.
    currentObjectBelowVehicle = OnGround ? hit.object : Ref<SceneObject>{};
    // What follows runs once per landing, not in each step on the ground.
    if (!OnGround || onGroundChecked) return;
    vehicleCameraManager->usingBoost(false, "stopShake");
    onGroundChecked = true;
    // After a landing the surface is followed only if the power brought the vehicle there and the
    // surface can be followed.
    recalculatingSurface = (circumnavigableSurfaceFound || fatherDetected) && gravityPowerActive;
}

// Adds steering and acceleration to the given velocity, limits it and eases the body toward the
// result. The steering axes come from searchSurface, so they are as old as its last run.
void vehicleGravityControl::moveInTheAir(Vec3 velocity, float speedMultiplier, float massMultiplier,
                                         Vec3 movementDirection) {
    // Without an action manager the vehicle drifts on unsteered.
    axisValues = actionManager ? actionManager->getPlayerMovementAxis("keys") : Vec2::zero;
    horizontalAxis = axisValues.x;
    verticalAxis = axisValues.y;
    Vec3 steer = forwardAxisCamera * verticalAxis + rightAxisCamera * horizontalAxis;
    // Two full inputs together give a length of about 1.41 and are cut to 1, so that a diagonal is
    // no faster. Smaller inputs keep their strength.
    if (steer.length() > 1) steer = steer.normalized();
    if (steer != Vec3::zero) velocity += steer * (settings.speed * massFactor() * speedMultiplier);
    if (accelerating) velocity += forwardAxisMovement * (settings.accelerateSpeed * massMultiplier);
    // The climb or fall across the vehicle is held at 40 m/s, measured along the flight.
    const float across = object->directionToLocal(velocity).y;
    constexpr float mostAcross = 40;
    // Falling at 60 m/s straight along the flight, the vehicle loses 60 and gets 40 back, which
    // leaves a fall of 40 m/s.
    if (std::abs(across) > mostAcross)
        velocity = velocity - movementDirection * std::abs(across) + movementDirection * mostAcross;
    // Covers part of the gap per call: at 0.02 s it is 4 percent, so the vehicle gathers speed
    // gradually.
    mainRigidbody->setVelocity(lerp(mainRigidbody->velocity(), velocity, 2 * Clock::frameTime()));
}

// Driving and the power.

void vehicleGravityControl::changeGravityControlState(bool state) {
    gravityControlEnabled = state;
    // Getting off on the ground keeps the normal, so that a vehicle parked on a wall stays there.
    // In the air the power ends and regular gravity returns.
    if (state || OnGround) return;
    deactivateGravityPower();
    accelerating = false;
}

void vehicleGravityControl::inputEnableOrDisableGravityControl(bool state) {
    if (!gravityControlEnabled || !settings.canUseGravityControl) return;
    if (state)
        activateGravityPower(pivot->forward(), pivot->right());
    else
        deactivateGravityPower();
}

void vehicleGravityControl::inputIncreasOrDecreaseGravitySpeed(bool state) {
    if (!gravityControlEnabled || !settings.canUseGravityControl) return;
    // There is nothing to speed up unless a search is running or the power is in use.
    if (!searchingSurface && !gravityPowerActive) return;
    accelerating = state;
    vehicleCameraManager->usingBoost(true, state ? "Quick Gravity Control" : "Regular Gravity Control");
}

void vehicleGravityControl::activateGravityPower(Vec3 direction, Vec3 right) {
    // The collider comes on after a delay, so the vehicle can get clear of the surface it stands
    // on before contacts steer the search.
    restart(centerColliderState, switchOnCenterCollider());
    searchingNewSurfaceBelow = false;
    // A parent kept here would carry the vehicle along with its platform during the flight.
    removeParent();
    circumnavigableSurfaceFound = false;
    // The flight keeps this direction even if the pivot turns later; the first wall touched can
    // still change it.
    forwardAxisMovement = direction;
    // endSearch clears three of these on landing, while gravityPowerActive lasts until the power
    // is switched off. powerActivated is what suspends the pull.
    searchingSurface = searchAround = gravityPowerActive = powerActivated = true;
    rightAxisCamera = right;
    vehicleCameraManager->usingBoost(true, "Regular Gravity Control");
    setGravityControlEnabledEvent(true);
}

Sequence vehicleGravityControl::switchOnCenterCollider() {
    co_await seconds(0.2f);
    // The search may have ended during the wait, and the collider would then stay on after the
    // landing.
    if (searchingSurface) gravityCenterCollider->setEnabled(true);
}

void vehicleGravityControl::deactivateGravityPower() {
    const bool searching = searchingSurface || searchingNewSurfaceBelow || searchAround;
    // Already under regular gravity with no search running, so there is no turn to make and no
    // event to send.
    if (!searching && currentNormal == regularGravity) return;
    // Tells rotateToSurface to give back the speed after the turn, so that switching the power off
    // in flight does not stop the vehicle dead.
    conservateSpeed = true;
    gravityCenterCollider->setEnabled(false);
    accelerating = circumnavigableSurfaceFound = false;
    removeParent();
    searchAround = powerActivated = recalculatingSurface = searchingSurface = searchingNewSurfaceBelow = false;
    // Turns back over half a second. With the normal already regular, only the flags and events
    // change.
    if (currentNormal != regularGravity) restart(rotateVehicleState, rotateToSurface(regularGravity, 2));
    gravityPowerActive = false;
    setGravityNormalEvent(regularGravity);
    vehicleCameraManager->usingBoost(false, "stopShake");
    setGravityControlEnabledEvent(false);
}

void vehicleGravityControl::onContactEnter(const Contact& contact) {
    if (!searchingSurface || !searchAround) return;
    // Players, objects with a body and triggers cannot be a surface to stand on. The test for
    // points must come before the first one is read below.
    if (contact.object->hasTag("Player") || contact.body || contact.collider->isTrigger() || contact.points.empty())
        return;
    // The first wall met on the way turns the search toward it.
    forwardAxisMovement = (contact.points[0].point - settings.centerOfMass->position()).normalized();
    // Later contacts are ignored until the power is used again, so the flight does not swing from
    // wall to wall.
    searchAround = false;
}

// Turning to a new normal.

void vehicleGravityControl::setCustomNormal(Vec3 normal) {
    // Turns at once, in a single frame, unlike the sequences below. The camera needs to be set by
    // then, as it is turned too.
    object->setRotation(standingOn(object, normal));
    vehicleCamera->setRotation(standingOn(vehicleCamera, normal));
    currentNormal = normal;
}

void vehicleGravityControl::rotateVehicleToLandSurface(Vec3 normal) {
    // Uses the same state as the turns to a found surface, so that two turns do not pull the
    // vehicle in different directions.
    restart(rotateVehicleState, rotateToLandSurface(normal));
}

Sequence vehicleGravityControl::turnToNormal(Vec3 normal, float rate) {
    rotating = true;
    // Set before the turn starts, so the pull and the ground ray already point at the new surface
    // while the body is still turning.
    currentNormal = normal;
    setGravityNormalEvent(normal);
    // The start and end rotations are fixed here, which makes the turn even. Taking them anew in
    // each frame would slow it toward the end.
    const Quat vehicleFrom = object->rotation();
    const Quat rigFrom = vehicleCamera->rotation();
    const Quat vehicleTo = standingOn(object, normal);
    const Quat rigTo = standingOn(vehicleCamera, normal);
    float progress = 0;
    while (progress < 1) {
        // A rate of 2 at 0.02 s adds 0.04 a frame, so the turn takes 25 frames or half a second.
        progress += Clock::frameTime() * rate;
        vehicleCamera->setRotation(slerp(rigFrom, rigTo, progress));
        object->setRotation(slerp(vehicleFrom, vehicleTo, progress));
        co_await nextFrame();
    }
    // Until this line onFrame holds the velocity at zero, so a speed can be restored only after
    // it.
    rotating = false;
}

Sequence vehicleGravityControl::rotateToSurface(Vec3 normal, int rotSpeed) {
    // Has to be read before the turn, because the velocity is zeroed while it runs.
    previousVelocity = mainRigidbody->velocity();
    co_await turnToNormal(normal, static_cast<float>(rotSpeed));
    if (conservateSpeed) mainRigidbody->setVelocity(previousVelocity);
    // The request holds for one turn; landing on a surface later leaves the vehicle at rest.
    conservateSpeed = false;
}

Sequence vehicleGravityControl::rotateToLandSurface(Vec3 normal) {
    co_await turnToNormal(normal, 2);
    // The pull comes back only when the vehicle stands upright on its new surface.
    pauseDownForce(false);
}

// Platforms.

void vehicleGravityControl::addParent(Ref<SceneObject> platform) {
    const Ref<parentAssignedSystem> assigned = platform->get<parentAssignedSystem>();
    // A platform can name another object as the one to ride on, and the vehicle is then attached
    // to that instead of the part it touched.
    fatherDetected = assigned ? assigned->getAssignedParent() : platform;
    setFatherDetectedAsParent();
}

void vehicleGravityControl::removeParent() {
    setNullParent();
    fatherDetected = {};
}

void vehicleGravityControl::setFatherDetectedAsParent() {
    object->setParent(fatherDetected);
    // The camera gets the same parent, so that it does not lag behind when the platform moves.
    vehicleCamera->setParent(fatherDetected);
}

void vehicleGravityControl::setNullParent() {
    object->setParent(nullptr);
    vehicleCamera->setParent(nullptr);
}

void vehicleGravityControl::drawGizmos() {
    if (!showGizmo) return;
    const Ref<Transform> center = settings.centerOfMass;
    // The sphere shows how far the search ray reaches. The line below shows the length of the
    // ground ray, drawn along the centre's own down.
    DebugDraw::sphere(center->position(), settings.vehicleRadius, Color::yellow);
    DebugDraw::line(center->position(), center->position() - center->up() * settings.rayDistance, Color::yellow);
}

} // namespace game
