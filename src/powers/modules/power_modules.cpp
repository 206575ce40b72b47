/*
 * Carries out three one-shot actions, each finished within a single call of its `activatePower`.
 * The push gathers the colliders in a sphere and relies on `onStart` for its default centre and
 * radius. The other two cast one ray along the camera and act on its first hit alone: the swap
 * wants a solid collider, the distant use a trigger with a listed tag.
 */
#include "powers/modules/power_modules.h"

#include "damage/router/apply_damage.h"
#include "devices/switches/simple_switch.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/using_devices_system.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/pickups/pick_up_object.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "powers/controller/other_powers.h"

namespace game {

COMPONENT(pushObjectsPower,
          FIELDS(powerEnabled, pushObjectsFromCenterPosition, centerPosition, powersManager, pushObjectsCenter,
                 mainCameraTransform, layer, messageNameToSend, ignoreTagList, (forceToApply, "N/kg"), forceMode,
                 canApplyForceToVehicles, applyForceToVehiclesMultiplier, useCustomPushCenterDistance,
                 (pushCenterDistance, "m", 0), playerSceneObject),
          METHODS(activatePower, setPowerEnabledState));
COMPONENT(changeObjectsPositionPower,
          FIELDS(powerEnabled, powersManager, mainCameraTransform, layer, groundLayer, playerTransform,
                 playerCameraTransform, gravityManager),
          METHODS(activatePower));
COMPONENT(useDevicesAtDistancePower,
          FIELDS(powerEnabled, layer, usingDevicesManager, mainCameraTransform, playerInput, playerCollider, tagToCheck,
                 player),
          STATE(currentDeviceToUse), METHODS(activatePower));

namespace {

/// Where the two that trade places wait while the ground under each other's place is looked for.
constexpr Vec3 targetAside{100, 100, 100};

} // namespace

// Push.

void pushObjectsPower::onStart() {
    if (pushObjectsFromCenterPosition && !centerPosition) centerPosition = object;
    // Measured once, so moving the centre later leaves the radius as it was. A centre 3 m ahead
    // gives a radius of 3 m: the sphere reaches from this object to 6 m ahead.
    if (!useCustomPushCenterDistance && pushObjectsCenter)
        pushCenterDistance = distance(object->position(), pushObjectsCenter->position());
}

void pushObjectsPower::activatePower() {
    if (!powerEnabled) return;
    if (powersManager) powersManager->createShootParticles();
    // Each vehicle is pushed once, however many of its colliders are in the sphere; other bodies once for each.
    List<Ref<RigidBody>> vehiclesPushed;
    for (const Ref<Collider>& collider :
         Physics::overlapSphere(pushObjectsCenter->position(), pushCenterDistance, layer)) {
        const Ref<SceneObject> found = collider->object;
        if (collider->isTrigger() || ignoreTagList.contains(found->tag()) || found == playerSceneObject) continue;
        // Sent before a body is looked for, so an object without one still hears of the push. It
        // carries this object's forward, which can differ from the direction of the force.
        found->send(messageNameToSend, object->forward());
        if (canApplyForceToVehicles)
            push(found, applyDamage::applyForce(found), vehiclesPushed);
        else if (applyDamage::canApplyForce(found))
            push(found, found->get<RigidBody>(), vehiclesPushed);
    }
}

void pushObjectsPower::push(Ref<SceneObject> found, Ref<RigidBody> body, List<Ref<RigidBody>>& vehiclesPushed) {
    // Callers may pass null: an object without a body ends here.
    if (!body || vehiclesPushed.contains(body)) return;
    const bool isVehicle = canApplyForceToVehicles && applyDamage::isVehicle(found);
    const float force = forceToApply * (isVehicle ? applyForceToVehiclesMultiplier : 1);
    const Vec3 direction = pushObjectsFromCenterPosition
                               ? (body->object->position() - centerPosition->position()).normalized()
                               : mainCameraTransform->forward();
    // The mass cancels out under `ForceMode::force`, so light and heavy bodies gain the same
    // speed. At 4000 a 2 kg body gets 8000 N; a vehicle with multiplier 0.2 gets 800 N for each
    // kilogram.
    body->addForce(direction * force * body->mass(), forceMode);
    if (isVehicle) vehiclesPushed.add(body);
}

// Swap places.

void changeObjectsPositionPower::activatePower() {
    if (!powerEnabled) return;
    const RayHit hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer);
    // The ray is not carried on past a trigger, even with a solid target behind it.
    if (!hit || hit.collider->isTrigger()) return;
    if (powersManager) powersManager->createShootParticles();
    // A character or vehicle is moved whole, whichever part was hit; anything else must carry a
    // body on the very object hit.
    Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(hit.object);
    if (!target && hit.object->get<RigidBody>()) target = hit.object;
    if (!target) return;

    // Both places are read before either one moves, since the moves below overwrite them.
    const Vec3 targetWas = target->position();
    const Vec3 playerWas = playerTransform->position();
    // Out of the way of each other's ground rays.
    target->setPosition(targetAside);
    playerTransform->setPosition(Vec3::zero);
    const Vec3 up = playerTransform->up();
    const Vec3 playerPlace = groundBelow(targetWas, targetWas);
    // The ray starts one unit above the player's old place, and the target is set one unit above
    // the ground found: ground at height 0 puts it at 1. With no ground, `- up` and `+ up` cancel,
    // and it gets exactly the player's old place.
    const Vec3 targetPlace = groundBelow(playerWas + up, playerWas - up) + up;
    target->setPosition(targetPlace);
    playerTransform->setPosition(playerPlace);
    playerCameraTransform->setPosition(playerPlace);
}

// Casts against the current gravity normal rather than world down, so the landing follows the
// player's gravity; `otherwise` is returned when the ray finds nothing.
Vec3 changeObjectsPositionPower::groundBelow(Vec3 from, Vec3 otherwise) const {
    const RayHit ground = Physics::castRay(from, -gravityManager->getCurrentNormal(), infinity, groundLayer);
    return ground ? ground.point : otherwise;
}

// Use at a distance.

void useDevicesAtDistancePower::activatePower() {
    if (!powerEnabled) return;
    const RayHit hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer);
    if (!hit || !hit.collider->isTrigger() || !tagToCheck.contains(hit.object->tag())) return;
    // Set only after every check has passed, so a failed aim keeps the previous device here.
    currentDeviceToUse = hit.object;
    // Each kind that the object is answers the use; a device that is also a switch is used twice.
    if (const Ref<electronicDevice> device = currentDeviceToUse->get<electronicDevice>()) {
        device->checkTriggerInfo(playerCollider, true);
        useCurrentDevice();
    }
    if (currentDeviceToUse->get<simpleSwitch>()) useCurrentDevice();
    if (!currentDeviceToUse->get<inventoryObject>()) return;
    // The pickup is looked for up the hierarchy, yet the object used is still the one that was
    // hit.
    if (const Ref<pickUpObject> pickup = currentDeviceToUse->getInParents<pickUpObject>()) {
        pickup->checkTriggerInfo(playerCollider);
        useCurrentDevice();
    }
}

// As if the player stood at it: the detector uses it, and lets it go when the use stops.
void useDevicesAtDistancePower::useCurrentDevice() {
    // Must come before `useDevice`, which takes no argument and so depends on what the manager
    // holds.
    usingDevicesManager->objectToUse = currentDeviceToUse;
    usingDevicesManager->useDevice();
    usingDevicesManager->setObjectToRemoveAferStopUse(currentDeviceToUse);
}

} // namespace game
