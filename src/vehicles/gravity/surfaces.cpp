// Every frame: the search for a new surface, falls, following a surface round, and platforms below.

#include "vehicles/gravity/vehicle_gravity_control.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/debug_draw.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

namespace {

// Scales the flight speed of the power: with a mass factor of 1 and a speed of 2, the flight aims
// at 19.6 m/s along forwardAxisMovement.
constexpr float pull = 9.8f;
/// A surface counts only when it is solid and does not move by itself.
bool isStandingSurface(const RayHit& found) { return found && !found.collider->isTrigger() && !found.body; }

} // namespace

// The search runs first, so a surface found in this frame already stops the search before the
// later steps test it. checkPlatformBelow runs last, so the recalculatingSurface it sets takes
// effect in the next frame.
void vehicleGravityControl::onFrame() {
    // Read once, as the start of the search ray below the vehicle and of the ledge test.
    currentPosition = object->position();
    if (searchingSurface) searchSurface();
    // The flight of the power runs its own search, so a fast descent in it is not treated as a
    // fall.
    if (!OnGround && !powerActivated) checkFall();
    if (!searchingSurface && recalculatingSurface && (circumnavigableSurfaceFound || fatherDetected)) followSurface();
    // Holds the vehicle in place during a turn. rotateToSurface saves the velocity beforehand and
    // can give it back afterwards.
    if (rotating) mainRigidbody->setVelocity(Vec3::zero);
    checkPlatformBelow();
}

// Works in two ways. After a lost surface the ray goes against the current normal and onStep does
// the moving; in the flight of the power the vehicle is moved here and the ray goes along the
// flight.
void vehicleGravityControl::searchSurface() {
    // Renewed in every frame of the search, so that the steering in moveInTheAir follows the pivot
    // as it turns.
    forwardAxisCamera = pivot->up();
    rightAxisCamera = pivot->right();
    Vec3 origin = currentPosition;
    Vec3 direction = -currentNormal;
    if (!searchingNewSurfaceBelow) {
        const float massMultiplier = massFactor();
        moveInTheAir(forwardAxisMovement * (massMultiplier * pull) * settings.speed, settings.speed, massMultiplier,
                     forwardAxisMovement);
        origin = settings.centerOfMass->position();
        direction = forwardAxisMovement;
    }
    // The reach is vehicleRadius, so a surface ends the search only once the vehicle is nearly at
    // it. Triggers and objects with a body leave the search running.
    hit = Physics::castRay(origin, direction, settings.vehicleRadius, settings.layer);
    if (showGizmo) DebugDraw::ray(origin, direction * settings.vehicleRadius, Color::red);
    if (isStandingSurface(hit)) endSearch(hit);
}

void vehicleGravityControl::endSearch(const RayHit& surface) {
    // gravityPowerActive is left set on purpose of what follows: after a landing it keeps
    // checkPlatformBelow out of the regular state, so that the new surface is still followed.
    searchingNewSurfaceBelow = searchAround = searchingSurface = powerActivated = false;
    mainRigidbody->setVelocity(Vec3::zero);
    // The centre collider serves the search alone, and switchOnCenterCollider turns it on again at
    // the next use of the power.
    gravityCenterCollider->setEnabled(false);
    if (surface.object->hasTag(settings.tagForCircumnavigate)) circumnavigableSurfaceFound = true;
    if (surface.object->hasTag(settings.tagForMovingObjects)) addParent(surface.object);
    // At rate 2 the turn takes half a second. A surface with the present normal needs no turn, and
    // rotating then stays false.
    if (surface.normal != currentNormal) restart(rotateVehicleState, rotateToSurface(surface.normal, 2));
    setGravityControlEnabledEvent(false);
    vehicleCameraManager->usingBoost(false, "StopShake");
}

void vehicleGravityControl::checkFall() {
    // Measured along the vehicle's own up, so that a fall from a wall counts as one. With
    // velocityToSearch at 10, a local y of -12 starts the search and -8 does not.
    const float fallSpeed = object->directionToLocal(mainRigidbody->velocity()).y;
    if (checkDownSpeedActive && shakeCameraOnHighFallSpeed && fallSpeed < -minSpeedToShakeCamera)
        vehicleCameraManager->usingBoost(true, "Regular Gravity Control");
    // Under regular gravity a fall is only a fall; on a wall it may mean the surface was lost.
    if (!searchNewSurfaceOnHighFallSpeed || fallSpeed >= -settings.velocityToSearch || searchingNewSurfaceBelow ||
        currentNormal == regularGravity)
        return;
    gravityCenterCollider->setEnabled(true);
    // powerActivated stays false, so onStep goes on pulling and checking the ground while this
    // search runs. The first flag also stops checkFall from starting the search again.
    searchingNewSurfaceBelow = searchingSurface = true;
    // Stops followSurface from turning the vehicle toward the surface it has just lost.
    recalculatingSurface = circumnavigableSurfaceFound = false;
    setGravityControlEnabledEvent(true);
}

// Following a surface round.

void vehicleGravityControl::followSurface() {
    // Leaves its result in surfaceFound, currentSurfaceFound and the turning rate, which the rest
    // of this method reads.
    findSurfaceToFollow();
    // A hit on a trigger or on an object with a body goes into neither branch, so the parent and
    // the last surfaceNormal both stay.
    if (surfaceFound && isStandingSurface(currentSurfaceFound)) {
        const Ref<SceneObject> surface = currentSurfaceFound.object;
        if (surface->hasTag(settings.tagForCircumnavigate)) surfaceNormal = currentSurfaceFound.normal;
        if (surface->hasTag(settings.tagForMovingObjects)) {
            surfaceNormal = currentSurfaceFound.normal;
            // An existing parent is kept here; checkPlatformBelow handles the change from one
            // platform to another.
            if (!fatherDetected) addParent(surface);
        }
    } else if (!surfaceFound && fatherDetected) {
        removeParent();
    }
    // Runs even when no surface was found, so the turn toward the last surfaceNormal still
    // completes.
    turnToSurfaceNormal(currentCircumnagivateRotationSpeed);
    setGravityNormalEvent(currentNormal);
}

void vehicleGravityControl::findSurfaceToFollow() {
    surfaceFound = false;
    // On the ground the ray reaches 5 cm past the ground check, so a rayDistance of 1 gives 1.05.
    // In the air it looks 10 m down to find the surface early.
    const float length = OnGround ? settings.rayDistance + 0.05f : 10;
    RayHit below = Physics::castRay(settings.centerOfMass->position(), -currentNormal, length, settings.layer);
    if (below) {
        currentSurfaceFound = below;
        surfaceFound = true;
        currentCircumnagivateRotationSpeed = circumnavigateRotationSpeed;
    }
    if (!checkSurfaceBelowLedge) return;
    // Past a ledge the surface goes on below: a ray from beyond the edge finds it.
    rayPosition = currentPosition + object->up() * 0.1f;
    // Turns the ray's parent by the angle from the vehicle's forward to its velocity, so the ledge
    // is sought where the vehicle is going, not where it faces.
    gravityAdherenceRaycastParentAngleRotation =
        signedAngle(object->forward(), mainRigidbody->velocity(), object->up());
    gravityAdherenceRaycastParent->setLocalEulerAngles({0, gravityAdherenceRaycastParentAngleRotation, 0});
    rayDirection = -object->up();
    // Ground within 1 m under the vehicle means it is not over a ledge, and the result of the
    // first ray stands.
    if (Physics::castRay(rayPosition, rayDirection, 1, settings.layer)) return;
    const Ref<Transform> ledgeRay = surfaceBelowRaycastTransform;
    if (showGizmo)
        DebugDraw::ray(ledgeRay->position(), ledgeRay->forward() * surfaceBelowLedgeRaycastDistance, Color::yellow);
    below =
        Physics::castRay(ledgeRay->position(), ledgeRay->forward(), surfaceBelowLedgeRaycastDistance, settings.layer);
    if (below) {
        // Replaces the hit of the first ray, so this has to come after it. The ledge has a turning
        // rate of its own.
        currentSurfaceFound = below;
        surfaceFound = true;
        currentCircumnagivateRotationSpeed = belowLedgeRotationSpeed;
    }
}

void vehicleGravityControl::turnToSurfaceNormal(float rate) {
    // The share of the remaining turn made in one frame: a rate of 10 at 0.02 s gives a fifth.
    const float factor = rate * Clock::frameTime();
    if (useLerpRotation) {
        currentNormal = lerp(currentNormal, surfaceNormal, factor);
        if (angleBetween(previousNormalDetected, surfaceNormal) > minAngleDifferenceToAdhereToSurface) {
            previousNormalDetected = surfaceNormal;
            object->setRotation(lerp(object->rotation(), standingOn(object, currentNormal), factor));
            vehicleCamera->setRotation(
                lerp(vehicleCamera->rotation(), standingOn(vehicleCamera, currentNormal), factor));
        }
        return;
    }
    currentNormal = slerp(currentNormal, surfaceNormal, factor);
    // previousNormalDetected holds the surface's normal after the first pass, so the test then
    // measures how far currentNormal still lags behind. The vehicle stops turning once the gap is
    // within the limit, which keeps it still on small bumps.
    if (angleBetween(previousNormalDetected, currentNormal) > minAngleDifferenceToAdhereToSurface) {
        previousNormalDetected = surfaceNormal;
        object->setRotation(slerp(object->rotation(), standingOn(object, currentNormal), factor));
    }
    // The camera has no such limit and goes on easing toward the current normal.
    vehicleCamera->setRotation(slerp(vehicleCamera->rotation(), standingOn(vehicleCamera, currentNormal), factor));
}

// Platforms below.

bool vehicleGravityControl::insideParent(Ref<SceneObject> candidate) const {
    // addParent may attach the vehicle to an assigned parent instead of the object touched, so
    // parts under that parent count as the same platform.
    return candidate == fatherDetected || candidate->isInside(fatherDetected);
}

void vehicleGravityControl::dropParent() {
    // removeParent clears the scene parent whatever it is, so without this test a parent set
    // elsewhere would be lost.
    if (fatherDetected) removeParent();
}

void vehicleGravityControl::checkPlatformBelow() {
    const Ref<SceneObject> below = currentObjectBelowVehicle;
    // True under ordinary gravity and during the flight of the power; false after the power has
    // landed or while circumnavigating the current surface is switched on.
    const bool regularState = (!gravityPowerActive && !circumnavigateCurrentSurfaceActive) || powerActivated;
    if (regularState) {
        if (rotating && (circumnavigableSurfaceFound || fatherDetected)) circumnavigableSurfaceFound = false;
        // With gravityPowerActive set, this state can only be the flight, and platforms are left
        // alone then.
        if (!checkSurfaceBelowOnRegularState || gravityPowerActive || HUDManager->isVehicletAsChildOfParent()) return;
        if (!below) {
            previousSurfaceBelowVehicle = {};
            // A short hop does not detach the vehicle: a platform taken at 10 s with a delay of
            // 0.5 s is kept in the air until 10.5 s.
            if (Clock::now() > lastTimeParentFound + timeToSetNullParentOnAir) dropParent();
        } else if (below->hasTag(settings.tagForMovingObjects)) {
            // Attaches once per platform and not in each frame. The memory is cleared in the air,
            // so landing on the same platform again attaches again.
            if (below != previousSurfaceBelowVehicle) {
                previousSurfaceBelowVehicle = below;
                addParent(below);
                lastTimeParentFound = Clock::now();
            }
        } else if (fatherDetected && !insideParent(below)) {
            removeParent();
        }
        return;
    }
    if (!below) {
        previousSurfaceBelowVehicle = {};
        // In the air the flag otherwise survives, so that followSurface can go on searching past
        // an edge.
        if (rotating) circumnavigableSurfaceFound = false;
        return;
    }
    circumnavigableSurfaceFound = below->hasTag(settings.tagForCircumnavigate);
    if (below->hasTag(settings.tagForMovingObjects) && below != previousSurfaceBelowVehicle) {
        previousSurfaceBelowVehicle = below;
        addParent(below);
    } else if (fatherDetected && !insideParent(below)) {
        removeParent();
    }
    // Switches followSurface on for the next frame, or off when the ground is neither a surface to
    // go round nor part of a platform.
    recalculatingSurface = circumnavigableSurfaceFound || fatherDetected;
}

} // namespace game
