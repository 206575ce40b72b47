#include "devices/pads/teleportation_platform.h"

#include "foundation/krv_utils.h"
#include "movement/gravity/zones/set_gravity.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "powers/grab/grabbed_object_state.h"

namespace game {

COMPONENT(teleportationPlatform,
          FIELDS(teleportEnabled, platformToMove, layermask, useButtonToActivate, setGravityDirection,
                 setGravityManager, callEventOnTeleport, eventOnTeleport, callEventOnEveryTeleport),
          STATE(objectInside, eventCalled, platformToMoveManager, currentGrabbedObject),
          METHODS(activateDevice, activateTeleport, sendObject, setTeleportEnabledState));

namespace {

/// Metres above the destination from which the ground below it is sought.
constexpr float groundSearchHeight = 2;

} // namespace

void teleportationPlatform::onStart() {
    if (platformToMove) platformToMoveManager = platformToMove->get<teleportationPlatform>();
}

/// One body at a time; a held one is dropped at once, and sent at once unless the pad waits for a use.
void teleportationPlatform::onTriggerEnter(Ref<Collider> other) {
    if (!other->object->get<RigidBody>() || objectInside) return;
    objectInside = other->object;
    if (!teleportEnabled) return;
    currentGrabbedObject = objectInside->get<grabbedObjectState>();
    if (currentGrabbedObject && currentGrabbedObject->getCurrentHolder())
        KRV_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), objectInside);
    if (!useButtonToActivate) teleport();
}

void teleportationPlatform::onTriggerExit(Ref<Collider> other) {
    if (other->object != objectInside) return;
    objectInside = nullptr;
    currentGrabbedObject = nullptr;
}

void teleportationPlatform::activateDevice() {
    if (teleportEnabled && useButtonToActivate && objectInside) teleport();
}

void teleportationPlatform::activateTeleport() {
    if (objectInside && platformToMoveManager) platformToMoveManager->sendObject(objectInside);
}

/// A pad without a partner sends nothing.
void teleportationPlatform::teleport() {
    if (!platformToMoveManager) return;
    platformToMoveManager->sendObject(objectInside);
    callTeleportEvent();
}

void teleportationPlatform::callTeleportEvent() {
    if (!callEventOnTeleport || (eventCalled && !callEventOnEveryTeleport)) return;
    eventOnTeleport();
    eventCalled = true;
}

/// The arrival stands on the ground under this pad, registered here so that it is not sent straight back.
void teleportationPlatform::sendObject(Ref<SceneObject> objectToMove) {
    const RayHit ground = Physics::castRay(object->position() + object->up() * groundSearchHeight, -object->up(),
                                           infinity, layermask);
    if (!ground) return;
    objectToMove->setPosition(ground.point);
    objectInside = objectToMove;
    if (!setGravityDirection || !setGravityManager) return;
    if (const auto collider = objectToMove->get<Collider>()) setGravityManager->checkTriggerType(collider, true);
}

} // namespace game
