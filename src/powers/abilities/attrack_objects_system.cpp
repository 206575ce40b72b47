/*
 * Gathers tagged bodies around a point, steers them there on each physics step, and throws or
 * drops them together. The three input methods drive it: the press fills `grabbedObjectList`,
 * holding raises `currentForceToLaunchObjects`, and the release empties the list by way of
 * `dropObjects`. Each record keeps the tag, layer and colliders that gathering overrides, so that
 * the drop can put them back. `carryingObjects` says whether the list holds anything, and together
 * with `attractionActive` it lets `onStep` move the bodies.
 */
#include "powers/abilities/attrack_objects_system.h"

#include "damage/props/explosive_barrel.h"
#include "devices/sockets/object_to_place_system.h"
#include "foundation/devices/device_string_action.h"
#include "inventory/pickups/pick_up_object.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/physics/physics.h"
#include "platform/ui/slider.h"
#include "powers/grab/grabbed_object_state.h"
#include "powers/grab/launched_objects.h"

namespace game {

RECORD(attrackObjectsSystem::grabbedObject, STATE(objectToMove, objectTag, objectLayer, mainRigidbody, colliders));
COMPONENT(attrackObjectsSystem,
          FIELDS(attractionEnabled, attractionApplyForce, (attractionRadius, "m", 0), playerCollider, playerSceneObject,
                 layerToSearch, attractionPosition, (attractionVelocity, "1/s", 0), (attractionForce, "m/s2", 0),
                 forceMode, (maxThrowForce, "", 0), (increaseThrowForceSpeed, "/s", 0), tagToLocate, powerSlider,
                 mainCameraTransform, layerToDamage, eventsOnActivateAttraction, eventOnDeactivateAttraction),
          STATE(attractionActive, carryingObjects, currentForceToLaunchObjects, currentRigidbody, attractDirection,
                currentPosition, holdTimer, grabbedObjectList, (lastTimeActivateAttraction, "s"),
                nextObjectHeldPosition, currentObjectHeldPosition),
          CODE_ONLY(hit),
          METHODS(inputGrabObjects, inputHoldToLaunchObject, inputReleaseToLaunchObject, setAttractionEnabledState,
                  grabCloseObjects, addForceToLaunchObjects, dropObjects));

namespace {

constexpr float tapLength = 0.5f;     // s after the press in which hold and release do nothing
constexpr float throwThreshold = 300; // a charge above it throws; at or below it lets go
constexpr float recastPastPlayer = 1; // m past the player's collider for a second aiming ray

/// What the mechanisms of the scene need to know of an object that is gathered, or let go.
void markGathered(Ref<SceneObject> gathered, Ref<SceneObject> player, bool gatheredNow) {
    // Called with true by `gather` and with false by `dropObject`. Gravity, placing and the icon
    // are switched both ways; the barrel's owner and the pickup's trigger are touched on gathering
    // alone, so the player stays the barrel's owner after a throw.
    if (const auto gravity = gathered->get<artificialObjectGravity>()) gravity->active = !gatheredNow;
    if (const auto barrel = gathered->get<explosiveBarrel>(); barrel && gatheredNow)
        barrel->setExplosiveBarrelOwner(player);
    if (const auto pickup = gathered->get<pickUpObject>(); pickup && gatheredNow) pickup->activateObjectTrigger();
    if (const auto placeable = gathered->get<objectToPlaceSystem>()) placeable->setObjectInGrabbedState(gatheredNow);
    if (const auto label = gathered->getInChildren<deviceStringAction>()) label->setIconEnabledState(!gatheredNow);
}

} // namespace

void attrackObjectsSystem::inputGrabObjects() {
    // While something is held, a further press changes nothing, not even the time that
    // `pastTheTap` measures from.
    if (!attractionEnabled || carryingObjects) return;
    lastTimeActivateAttraction = Clock::now();
    attractionActive = true;
    grabCloseObjects();
    // `grabCloseObjects` has just set the flag, so a press that finds nothing fires no events.
    if (carryingObjects) eventsOnActivateAttraction();
}

// Lets a short tap pick up without dropping at once. Pressed at 10.0 s and released at 10.3 s, the
// objects stay held; a later press does not restart the time, so its release at 12.0 s lets them
// go.
bool attrackObjectsSystem::pastTheTap() const { return Clock::now() > lastTimeActivateAttraction + tapLength; }

void attrackObjectsSystem::inputHoldToLaunchObject() {
    if (attractionEnabled && carryingObjects && pastTheTap()) addForceToLaunchObjects();
}

void attrackObjectsSystem::inputReleaseToLaunchObject() {
    if (!attractionEnabled || !carryingObjects || !pastTheTap()) return;
    // The events come last, so their listeners find the list empty and both flags cleared.
    dropObjects();
    attractionActive = false;
    eventOnDeactivateAttraction();
}

/// Each tagged body in range is gathered once, however many of its colliders overlap the sphere.
void attrackObjectsSystem::grabCloseObjects() {
    // Gathering twice would record the overridden tag and layer as if they were the object's own.
    if (!grabbedObjectList.empty()) return;
    currentPosition = attractionPosition->position();
    List<Ref<SceneObject>> found;
    // Runs parallel to `found`: entry i holds the colliders of object i, so both lists must grow
    // together.
    List<List<Ref<Collider>>> collidersOf;
    for (const Ref<Collider>& collider : Physics::overlapSphere(currentPosition, attractionRadius, layerToSearch)) {
        const Ref<SceneObject> candidate = collider->object;
        // The body must sit on the collider's own object; a collider on a child without a body of
        // its own is passed over.
        if (!tagToLocate.contains(candidate->tag()) || !candidate->get<RigidBody>()) continue;
        const int index = found.indexOf(candidate);
        if (index >= 0) {
            collidersOf[index].add(collider);
        } else {
            found.add(candidate);
            collidersOf.add({collider});
        }
    }
    // Gathering waits until all colliders are sorted, because `gather` changes the tag. Done
    // inside the loop above, it would make an object's second collider fail the tag test and go on
    // meeting the player.
    for (int i = 0; i < found.size(); ++i)
        gather(found[i]->get<RigidBody>(), collidersOf[i]);

    carryingObjects = !grabbedObjectList.empty();
    // Takes back what `inputGrabObjects` set in advance when nothing was found.
    if (!carryingObjects) attractionActive = false;
    if (powerSlider) powerSlider->maxValue = maxThrowForce;
    // `dropObjects` leaves the charge as it was, so this reset is what makes the next hold start
    // from zero.
    currentForceToLaunchObjects = 0;
}

void attrackObjectsSystem::gather(Ref<RigidBody> body, const List<Ref<Collider>>& colliders) {
    const Ref<SceneObject> gathered = body->object;
    // A kinematic body does not answer to forces, so the hold could not pull it.
    body->setKinematic(false);
    auto record = Shared<grabbedObject>::make();
    record->objectToMove = gathered;
    // Tag and layer must be read before they are overwritten below; `dropObject` restores them
    // from here.
    record->objectTag = gathered->tag();
    record->objectLayer = gathered->layer();
    record->mainRigidbody = body;
    record->colliders = colliders;
    gathered->send("pauseAI", true);
    gathered->setTag("Untagged");
    gathered->setLayer(ignoreRaycastLayer);
    body->setUseGravity(false);
    // Otherwise the held objects would bump into the player. `throwObject` and
    // `restorePlayerCollisions` undo it.
    if (playerCollider)
        for (const Ref<Collider>& collider : colliders)
            collider->ignore(playerCollider);
    markGathered(gathered, playerSceneObject, true);
    // The object may still have this component from an earlier drop, since `dropObject` leaves it
    // in place inside a zero gravity room.
    const Ref<grabbedObjectState> state = gathered->getOrAdd<grabbedObjectState>();
    state->setCurrentHolder(object);
    state->setGrabbedState(true);
    grabbedObjectList.add(record);
}

void attrackObjectsSystem::onStep() {
    if (!attractionActive || !carryingObjects) return;
    currentPosition = attractionPosition->position();
    for (const Shared<grabbedObject>& record : grabbedObjectList) {
        currentRigidbody = record->mainRigidbody;
        // An object can be destroyed while it is held. Its record then stays in the list, unused,
        // until the drop clears it.
        if (!record->objectToMove || !currentRigidbody) continue;
        const Vec3 bodyPosition = currentRigidbody->object->position();
        if (attractionApplyForce) {
            attractDirection = currentPosition - bodyPosition;
            // The mass makes light and heavy bodies speed up alike under the default force mode.
            // With a step of 0.02 s and the default 1000, the pull is 20 m/s², equally strong at
            // any distance.
            currentRigidbody->addForce(attractDirection.normalized() * attractionForce * currentRigidbody->mass() *
                                           Clock::stepTime(),
                                       forceMode);
        } else {
            nextObjectHeldPosition = currentPosition + attractionPosition->forward();
            currentObjectHeldPosition = bodyPosition;
            // The speed shrinks with the distance left, so the body settles instead of
            // overshooting: at the default 10, a body 0.5 m off moves at 5 m/s and one 0.1 m off
            // at 1 m/s.
            currentRigidbody->setVelocity((nextObjectHeldPosition - currentObjectHeldPosition) * attractionVelocity);
        }
    }
}

void attrackObjectsSystem::addForceToLaunchObjects() {
    // Called once a frame while the input is held. At the default 1500 a second the charge passes
    // the threshold of 300 after 0.2 s, so, with the tap's 0.5 s before it, a throw takes a press
    // of about 0.7 s. It stops growing after some 2.3 s of charging.
    if (currentForceToLaunchObjects < maxThrowForce)
        currentForceToLaunchObjects += Clock::frameTime() * increaseThrowForceSpeed;
    // The slider stays still while a release would still be a plain drop.
    if (currentForceToLaunchObjects > throwThreshold && powerSlider) powerSlider->setValue(currentForceToLaunchObjects);
}

/// The point under the camera's aim, past the player's own collider; the zero vector when the ray meets nothing.
Vec3 attrackObjectsSystem::aimPoint() {
    const Vec3 forward = mainCameraTransform->forward();
    hit = Physics::castRay(mainCameraTransform->position(), forward, infinity, layerToDamage);
    // From behind the player, the camera's ray can meet the player first. The second ray starts 1
    // m beyond that hit, to get clear of the collider.
    if (hit && playerCollider && hit.collider == playerCollider)
        hit = Physics::castRay(hit.point + forward * recastPastPlayer, forward, infinity, layerToDamage);
    return hit ? hit.point : Vec3{};
}

void attrackObjectsSystem::dropObjects() {
    // Cast once, so that all objects share one target, and before the loop gives them back their
    // layers.
    const Vec3 aim = aimPoint();
    for (const Shared<grabbedObject>& record : grabbedObjectList)
        if (record->objectToMove) dropObject(record, aim);
    carryingObjects = false;
    grabbedObjectList.clear();
    // Clears the display alone; the charge itself is reset at the next gathering.
    if (powerSlider) powerSlider->setValue(0);
}

// Despite its name, `launchDirection` is a point in the world, with zero for none; `throwObject`
// works out the direction from it.
void attrackObjectsSystem::dropObject(Shared<grabbedObject> record, Vec3 launchDirection) {
    const Ref<SceneObject> dropped = record->objectToMove;
    if (!dropped) return;
    dropped->send("pauseAI", false);
    dropped->setParent(nullptr);
    // Makes the object findable again for the next press, which searches by layer and tag.
    dropped->setTag(record->objectTag);
    dropped->setLayer(record->objectLayer);
    // A charge of exactly the threshold is a plain drop too, or the player would never meet the object again.
    if (currentForceToLaunchObjects > throwThreshold)
        throwObject(*record, launchDirection);
    else
        restorePlayerCollisions(*record);
    markGathered(dropped, playerSceneObject, false);

    const Ref<grabbedObjectState> state = dropped->get<grabbedObjectState>();
    if (!state) return;
    // Read before the calls below work on the state, because the answer decides how the drop ends.
    const bool insideRoom = state->isInsideZeroGravityRoom();
    state->checkGravityRoomState();
    state->setGrabbedState(false);
    // Inside such a room the object keeps its state component, and its gravity stays off.
    // Elsewhere the component goes and gravity is switched on.
    if (insideRoom) return;
    destroy(state);
    if (record->mainRigidbody) record->mainRigidbody->setUseGravity(true);
}

/// At the aim point, or along the camera's forward without one. The launched object gives the player back its
/// contacts with the main collider when the throw ends; the others get them now.
void attrackObjectsSystem::throwObject(const grabbedObject& record, Vec3 aim) {
    const Ref<SceneObject> thrown = record.objectToMove;
    thrown->add<launchedObjects>()->setCurrentPlayerAndCollider(playerSceneObject, playerCollider);
    // Of colliders A, B and C with A as the main one, B and C meet the player again now, while A
    // is left to `launchedObjects`.
    const Ref<Collider> main = thrown->get<Collider>();
    if (playerCollider)
        for (const Ref<Collider>& collider : record.colliders)
            if (collider && collider != main) collider->ignore(playerCollider, false);
    // Worked out for each object from its own place, so objects held apart converge on the aim
    // point: from (0, 0, 6) to an aim of (0, 0, 10) it is (0, 0, 1).
    const Vec3 direction = aim != Vec3{} ? (aim - thrown->position()).normalized() : mainCameraTransform->forward();
    // The push grows with the mass: a charge of 1000 on a body of mass 2 gives 2000.
    if (record.mainRigidbody)
        record.mainRigidbody->addForce(direction * currentForceToLaunchObjects * record.mainRigidbody->mass());
}

void attrackObjectsSystem::restorePlayerCollisions(const grabbedObject& record) const {
    // Without a player collider `gather` ignored no contacts, so there is nothing to undo.
    // Colliders destroyed since then are skipped.
    if (!playerCollider) return;
    for (const Ref<Collider>& collider : record.colliders)
        if (collider) collider->ignore(playerCollider, false);
}

} // namespace game
