#include "devices/sockets/put_object_system.h"

#include "common/travel_time.h"
#include "devices/sockets/object_to_place_system.h"
#include "devices/sockets/socket_rules.h"
#include "foundation/krv_utils.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "powers/grab/grab_physical_object_system.h"
#include "powers/grab/grabbed_object_state.h"

namespace game {

COMPONENT(putObjectSystem,
          FIELDS(useCertainObjectToPlace, certainObjectToPlace, objectNameToPlace, placeToPutObject,
                 (placeObjectPositionSpeed, "m/s", 0), useRotationLimit, (maxUpRotationAngle, "degrees", 0, 180),
                 (maxForwardRotationAngle, "degrees", 0, 180), usePositionLimit, (maxPositionDistance, "m", 0),
                 needsOtherObjectPlacedBefore, numberOfObjectsToPlaceBefore, disableObjectOnceIsPlaced,
                 waitToObjectPlacedToCallEvent, useLimitToCheckIfObjectRemoved, (minDistanceToRemoveObject, "m", 0),
                 objectPlacedEvent, objectRemovedEvent, useSoundEffectOnObjectPlaced, soundEffectOnObjectPlaced,
                 useSoundEffectOnObjectRemoved, soundEffectOnObjectRemoved, mainAudioSource,
                 currentObjectToPlaceSystem),
          STATE(currentObjectPlaced, objectInsideTrigger, objectPlaced, checkingIfObjectIsRemoved,
                objectInCorrectPosition, objectInCorrectRotation, currentNumberObjectsPlaced),
          METHODS(removePlacedObject, stopMoveObjectToPlaceRoutine, disableObjectPlacedFromGrab,
                  increaseNumberObjectsPlaced, decreaseNumberObjectsPlaced, resetNumberObjectsPlaced));

namespace {

/// Seconds after which an easing ends wherever the object is.
constexpr float longestEasing = 3;

} // namespace

void putObjectSystem::onTriggerEnter(Ref<Collider> other) { checkTriggerInfo(true, other->object); }

void putObjectSystem::onTriggerExit(Ref<Collider> other) { checkTriggerInfo(false, other->object); }

void putObjectSystem::checkTriggerInfo(bool entering, Ref<SceneObject> objectToCheck) {
    if (objectPlaced) return;
    const Ref<SceneObject> candidate = canBeDragged(objectToCheck);
    if (!candidate) return;
    if (!entering) {
        currentObjectPlaced = {};
        objectInsideTrigger = false;
        return;
    }
    currentObjectPlaced = candidate;
    if (sockets::takesOnEntry(*this)) checkIfCanBePlaced(false);
    objectInsideTrigger = true;
}

/// In name mode the marker must sit on the object of the collider itself; a marker on a parent is not found. Only an
/// accepted object's marker is kept, so that a passer-by does not wipe the one that the easing reads.
Ref<SceneObject> putObjectSystem::canBeDragged(Ref<SceneObject> objectToCheck) {
    if (useCertainObjectToPlace) return sockets::partOf(certainObjectToPlace, objectToCheck);
    const auto marker = objectToCheck->get<objectToPlaceSystem>();
    if (!marker || marker->objectName != objectNameToPlace) return {};
    currentObjectToPlaceSystem = marker;
    return objectToCheck;
}

void putObjectSystem::onFrame() {
    if (!objectInsideTrigger) return;
    if (!objectPlaced) {
        if (sockets::poseFits(*this, currentObjectPlaced)) checkIfCanBePlaced(false);
    } else if (checkingIfObjectIsRemoved) {
        watchRemoval();
    }
}

/// A placed object that was grabbed counts as removed once pulled far enough; let go nearer, it snaps back in
/// without sound or event.
void putObjectSystem::watchRemoval() {
    if (distance(currentObjectPlaced->position(), placeToPutObject->position()) > minDistanceToRemoveObject) {
        removeObject();
        return;
    }
    const auto placeable = marker();
    if (!placeable || !placeable->isObjectInGrabbedState()) checkIfCanBePlaced(true);
}

void putObjectSystem::checkIfCanBePlaced(bool objectPlacedPreviously) {
    if (!sockets::orderAllows(*this)) return;
    sockets::setKinematic(currentObjectPlaced, true);
    moveObjectToPlace(objectPlacedPreviously);
    objectPlaced = true;
    checkingIfObjectIsRemoved = false;
}

void putObjectSystem::moveObjectToPlace(bool objectPlacedPreviously) {
    restart(placeObjectRoutine, easeIn(objectPlacedPreviously));
}

/// The marker of the object in the socket. In certain-object mode it is the certain object's, found again after a
/// removal cleared it.
Ref<objectToPlaceSystem> putObjectSystem::marker() {
    if (!currentObjectToPlaceSystem && useCertainObjectToPlace && certainObjectToPlace)
        currentObjectToPlaceSystem = certainObjectToPlace->get<objectToPlaceSystem>();
    return currentObjectToPlaceSystem;
}

// An object without a marker is placed and removed with its lists and sounds.

bool putObjectSystem::mayCallPlaced() {
    const auto placeable = marker();
    return !placeable || placeable->canObjectCanCallPlacedEvent();
}

bool putObjectSystem::mayCallRemoved() {
    const auto placeable = marker();
    return !placeable || placeable->canObjectCanCallRemovedEvent();
}

Sequence putObjectSystem::easeIn(bool objectPlacedPreviously) {
    const Ref<SceneObject> placed = currentObjectPlaced;
    const bool announce = !objectPlacedPreviously && mayCallPlaced();
    if (announce && useSoundEffectOnObjectPlaced) playSound(soundEffectOnObjectPlaced);
    takeOutOfHands();
    markPlaced();
    if (announce && !waitToObjectPlacedToCallEvent) objectPlacedEvent();

    placed->setParent(placeToPutObject);
    const float seconds =
        travelSeconds(distance(placed->position(), placeToPutObject->position()), placeObjectPositionSpeed);
    float share = 0;
    float elapsed = 0;
    while ((share < 1 || placed->localPosition() != Vec3::zero || placed->localRotation() != Quat::identity) &&
           elapsed < longestEasing) {
        share += shareOfFrame(seconds);
        // With no length to the easing, the object lands at once.
        const float step = seconds > 0 ? share : infinity;
        placed->setLocalPose(moveToward(placed->localPosition(), Vec3::zero, step),
                             lerp(placed->localRotation(), Quat::identity, std::min(share, 1.0f)));
        elapsed += Clock::frameTime();
        co_await nextFrame();
    }
    if (announce && waitToObjectPlacedToCallEvent) objectPlacedEvent();
}

/// Out of the holder's hands, and made kinematic so that the easing moves it.
void putObjectSystem::takeOutOfHands() {
    const Ref<SceneObject> placed = currentObjectPlaced;
    if (const auto state = placed->get<grabbedObjectState>()) KRV_Utils::dropObject(state->getCurrentHolder(), placed);
    sockets::setKinematic(placed, true);
}

/// Its marker learns that this socket holds it; a socket that keeps what it takes stops hearing of grabs.
void putObjectSystem::markPlaced() {
    const auto placeable = marker();
    if (placeable) {
        placeable->assignPutObjectSystem(this);
        placeable->setObjectPlaceState(true);
    }
    if (!disableObjectOnceIsPlaced) return;
    // Grab reports are ignored from now on, so the object never comes out again.
    if (placeable) placeable->setObjectToPlacedEnabledState(false);
    if (const auto carried = currentObjectPlaced->get<grabPhysicalObjectSystem>()) carried->disableGrabPhysicalObject();
}

void putObjectSystem::removePlacedObject() {
    if (useLimitToCheckIfObjectRemoved)
        checkingIfObjectIsRemoved = true;
    else
        removeObject();
}

void putObjectSystem::removeObject() {
    const bool announce = mayCallRemoved();
    if (announce && useSoundEffectOnObjectRemoved) playSound(soundEffectOnObjectRemoved);
    placeObjectRoutine.stop();
    objectPlaced = false;
    if (announce) objectRemovedEvent();
    currentObjectToPlaceSystem = {};
    currentObjectPlaced->setParent({});
    currentObjectPlaced = {};
    objectInsideTrigger = false;
    checkingIfObjectIsRemoved = false;
}

void putObjectSystem::disableObjectPlacedFromGrab() {
    if (currentObjectPlaced) currentObjectPlaced->setTag("Untagged");
}

void putObjectSystem::decreaseNumberObjectsPlaced() {
    currentNumberObjectsPlaced = std::max(currentNumberObjectsPlaced - 1, 0);
}

void putObjectSystem::resetNumberObjectsPlaced() {
    placeObjectRoutine.stop();
    currentNumberObjectsPlaced = 0;
    objectInsideTrigger = false;
    objectPlaced = false;
}

void putObjectSystem::playSound(Asset<SoundClip> clip) {
    if (mainAudioSource) mainAudioSource->playOnce(clip);
}

} // namespace game
