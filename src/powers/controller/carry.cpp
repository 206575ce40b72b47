#include "powers/controller/other_powers.h"

#include "damage/props/explosive_barrel.h"
#include "devices/sockets/object_to_place_system.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/motor/player_controller.h"
#include "inventory/chests/crate.h"
#include "inventory/pickups/pick_up_object.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/ui/slider.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/grabbed_object_state.h"
#include "powers/grab/launched_objects.h"
#include "weapons/firing/shot_steps.h"

namespace game {

CONCERN(otherPowers,
        FIELDS(grabbedObjectCanBeBroken, canGrabObjectsUsingWeapons, carryObjectsTransform, carryObjectsTransformList,
               carryGlow),
        STATE(carryingObjects, grabbedObjectList, currentForceToLaunchObjects),
        METHODS(inputGrabObjects, inputHoldToLaunchObjects, inputReleaseToLaunchObjects, grabCloseObjects,
                addForceToLaunchObjects, dropObjects, checkIfDropObject));
RECORD(otherPowers::grabbedObject,
       STATE(objectToMove, objectToFollow, objectTag, objectLayer, mainRigidbody, colliders, glow));

namespace {

constexpr const char* pickUpClip = "grabObjects";
/// A charge above this throws; one at or below it drops.
constexpr float throwCharge = 300;
constexpr float mostCharge = 3500;
constexpr float chargePerSecond = 1200;
/// Metres from its carry point beyond which a carried object is pulled back, at this many times the gap a second.
constexpr float driftAllowed = 0.8f;
constexpr float pullRate = 5;
/// Metres past the character's own collider from which the aim ray starts again.
constexpr float pastOwnCollider = 1;

/// Whatever marks an object as held for as long as it is carried, switched on or off.
void markCarried(Ref<SceneObject> carried, Ref<SceneObject> holder, bool carriedNow, bool canBeBroken) {
    if (const auto gravity = carried->get<artificialObjectGravity>()) gravity->active = !carriedNow;
    const auto barrel = carried->get<explosiveBarrel>();
    if (barrel && carriedNow) barrel->setExplosiveBarrelOwner(holder);
    if (!canBeBroken) {
        if (barrel) barrel->canExplodeState(!carriedNow);
        if (const auto box = carried->get<crate>()) box->crateCanBeBrokenState(!carriedNow);
    }
    // A pickup's trigger, switched off while it flew to a finder, is needed again to be taken.
    if (const auto pickup = carried->get<pickUpObject>(); pickup && carriedNow) pickup->activateObjectTrigger();
    if (const auto label = carried->getInChildren<deviceStringAction>()) label->setIconEnabledState(!carriedNow);
    if (const auto placeable = carried->get<objectToPlaceSystem>()) placeable->setObjectInGrabbedState(carriedNow);
}

} // namespace

void otherPowers::inputGrabObjects() {
    if (playerCurrentlyBusy) return;
    if (!powersModeActive && (playerControllerManager->isPlayerAiming() || !canGrabObjectsUsingWeapons)) return;
    if (grabObjectsManager &&
        (grabObjectsManager->isCarryingPhysicalObject() || grabObjectsManager->physicalObjectToGrabFound()))
        return;
    if (carryingObjects || isAimingPower() || !canMove || !settings.grabObjectsEnabled || usingPowers) return;
    if (carryObjectsTransformAnimation) carryObjectsTransformAnimation->play(pickUpClip);
    grabCloseObjects();
    currentForceToLaunchObjects = 0;
}

void otherPowers::inputHoldToLaunchObjects() {
    if (!playerCurrentlyBusy && carryingObjects && canMove) addForceToLaunchObjects();
}

void otherPowers::inputReleaseToLaunchObjects() {
    if (!playerCurrentlyBusy && carryingObjects && canMove) dropObjects();
}

bool otherPowers::carryPointsAnimating() const {
    return carryObjectsTransformAnimation && carryObjectsTransformAnimation->isPlaying(pickUpClip);
}

// Every tagged body in reach floats to the carry point nearest to it. An object is carried once, however many of its
// colliders are tagged, so that its own tag and layer are the ones given back.
void otherPowers::grabCloseObjects() {
    if (!grabbedObjectList.empty()) return;
    const Vec3 centre = carryObjectsTransform->position() + object->up();
    for (const Ref<Collider>& collider : Physics::overlapSphere(centre, settings.grabRadius, LayerMask::all)) {
        const Ref<RigidBody> body = collider->body();
        if (!body) continue;
        const Shared<grabbedObject> known = carriedRecordOf(body->object);
        // The carried object's own tag is already replaced; the one it had counts.
        const bool onCarried = known && collider->object == known->objectToMove;
        const std::string& tag = onCarried ? known->objectTag : collider->object->tag();
        if (!settings.ableToGrabTags.contains(tag)) continue;
        if (known)
            ignoreCharacterCollisions(known, collider);
        else
            grabbedObjectList.add(pickUp(body, collider));
    }
    carryingObjects = !grabbedObjectList.empty();
}

Shared<otherPowers::grabbedObject> otherPowers::pickUp(Ref<RigidBody> body, Ref<Collider> collider) {
    const Ref<SceneObject> carried = body->object;
    body->setKinematic(false);
    auto record = Shared<grabbedObject>::make();
    record->objectToMove = carried;
    record->objectTag = carried->tag();
    record->objectLayer = carried->layer();
    record->mainRigidbody = body;
    carried->send("pauseAI", true);
    carried->setTag("Untagged");
    carried->setLayer(layerNamed("Ignore Raycast"));
    body->setUseGravity(false);
    ignoreCharacterCollisions(record, collider);
    record->objectToFollow = closestCarryPoint(carried->position());
    if (record->objectToFollow) carried->setParent(record->objectToFollow);
    markCarried(carried, object, true, grabbedObjectCanBeBroken);
    record->glow = showCarryGlow(carried);
    const Ref<grabbedObjectState> state = carried->getOrAdd<grabbedObjectState>();
    state->setCurrentHolder(object);
    state->setGrabbedState(true);
    return record;
}

Shared<otherPowers::grabbedObject> otherPowers::carriedRecordOf(Ref<SceneObject> carried) const {
    for (const Shared<grabbedObject>& record : grabbedObjectList)
        if (record->objectToMove == carried) return record;
    return {};
}

void otherPowers::ignoreCharacterCollisions(Shared<grabbedObject> record, Ref<Collider> collider) {
    if (playerCollider) collider->ignore(playerCollider);
    record->colliders.add(collider);
}

/// A copy of the glow round the object's mesh, the mesh's size, riding with it; none without a glow or a mesh.
Ref<SceneObject> otherPowers::showCarryGlow(Ref<SceneObject> carried) const {
    const Ref<MeshRenderer> body = carried->getInChildren<MeshRenderer>();
    if (!carryGlow || !body || !body->mesh) return nullptr;
    const Bounds shape = body->mesh->bounds();
    const Ref<SceneObject> glow = clone(carryGlow, body->object);
    glow->setLocalPosition(shape.center());
    glow->setLocalRotation(Quat::identity);
    glow->setLocalScale(shape.size());
    glow->setActive(true);
    return glow;
}

Ref<Transform> otherPowers::closestCarryPoint(Vec3 position) const {
    Ref<Transform> closest;
    float closestDistance = infinity;
    for (const Ref<Transform>& point : carryObjectsTransformList) {
        const float pointDistance = distance(point->position(), position);
        if (pointDistance < closestDistance) {
            closest = point;
            closestDistance = pointDistance;
        }
    }
    return closest;
}

// Each carried object is pulled back to its point when it drifts; one that is gone leaves the list.
void otherPowers::carryStep() {
    if (!carryingObjects) return;
    if (grabbedObjectList.empty()) {
        carryingObjects = false;
        return;
    }
    for (int index = 0; index < grabbedObjectList.size(); index++) {
        const grabbedObject& record = *grabbedObjectList[index];
        if (!record.objectToMove) {
            // The record that moves into its place waits for the next frame.
            grabbedObjectList.removeAt(index);
            continue;
        }
        const Vec3 gap = record.objectToFollow ? record.objectToFollow->position() - record.objectToMove->position()
                                               : Vec3::zero;
        record.mainRigidbody->setVelocity(record.objectToMove->localPosition().length() > driftAllowed ? gap * pullRate
                                                                                                       : Vec3::zero);
    }
}

void otherPowers::addForceToLaunchObjects() {
    if (carryPointsAnimating()) return;
    if (currentForceToLaunchObjects < mostCharge) currentForceToLaunchObjects += chargePerSecond * Clock::frameTime();
    if (!settings.slider || currentForceToLaunchObjects <= throwCharge) return;
    settings.slider->setValue(currentForceToLaunchObjects);
    settings.slider->object->setActive(true);
    usingPowers = true;
    enableOrDisablePowerCursor(true);
}

void otherPowers::dropObjects() {
    if (carryPointsAnimating()) return;
    const Vec3 forward = mainCameraTransform->forward();
    const RayHit first = Physics::castRay(mainCameraTransform->position(), forward, infinity, layerToDamage);
    RayHit aimed = first;
    if (first && playerCollider && first.collider == playerCollider)
        aimed = Physics::castRay(first.point + forward * pastOwnCollider, forward, infinity, layerToDamage);
    const Vec3 point = aimed ? aimed.point : Vec3::zero;
    for (const Shared<grabbedObject>& record : List<Shared<grabbedObject>>(grabbedObjectList))
        dropObject(record, point);
    carryingObjects = false;
    grabbedObjectList.clear();
    usingPowers = false;
    enableOrDisablePowerCursor(false);
    if (!settings.slider) return;
    settings.slider->object->setActive(false);
    settings.slider->setValue(0);
}

// Below the throw's charge an object drops where it floats; above it, it flies at the point. A charge of exactly the
// threshold drops it too, so that it never keeps passing through the character.
void otherPowers::dropObject(Shared<grabbedObject> currentGrabbedObject, Vec3 launchDirection) {
    const grabbedObject& record = *currentGrabbedObject;
    const Ref<SceneObject> carried = record.objectToMove;
    // One destroyed while carried has nothing left to give back.
    if (!carried) return;
    carried->send("pauseAI", false);
    carried->setParent(nullptr);
    carried->setTag(record.objectTag);
    carried->setLayer(record.objectLayer);
    if (currentForceToLaunchObjects > throwCharge) {
        throwCarried(record, launchDirection);
    } else {
        for (const Ref<Collider>& collider : record.colliders)
            if (collider && playerCollider) collider->ignore(playerCollider, false);
    }
    markCarried(carried, object, false, grabbedObjectCanBeBroken);
    if (record.glow) destroy(record.glow);
    const Ref<grabbedObjectState> state = carried->get<grabbedObjectState>();
    if (!state) return;
    const bool inZeroGravity = state->isInsideZeroGravityRoom();
    state->checkGravityRoomState();
    state->setGrabbedState(false);
    if (inZeroGravity) return;
    destroy(state);
    record.mainRigidbody->setUseGravity(true);
}

void otherPowers::throwCarried(const grabbedObject& record, Vec3 aimPoint) {
    const Ref<SceneObject> carried = record.objectToMove;
    carried->getOrAdd<launchedObjects>()->setCurrentPlayerAndCollider(object, playerCollider);
    const Vec3 direction = aimPoint != Vec3::zero ? (aimPoint - carried->position()).normalized()
                                                  : mainCameraTransform->forward();
    const Ref<RigidBody> body = record.mainRigidbody;
    body->addForce(direction * currentForceToLaunchObjects * body->mass());
}

void otherPowers::checkIfDropObject(Ref<SceneObject> objectToCheck) {
    for (const Shared<grabbedObject>& record : grabbedObjectList) {
        if (record->objectToMove != objectToCheck) continue;
        dropObject(record, Vec3::zero);
        record->objectToMove = nullptr;
        return;
    }
}

} // namespace game
