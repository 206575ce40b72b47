/*
 * Takes one particular piece that enters the trigger and eases it into the socket's own pose. The
 * trigger callbacks keep objectInsideTrigger; while it is set, onFrame tests the pose against the
 * limits in use, and a socket without limits also tries at once on entry. Both ways lead to
 * checkIfCanBePlaced, which checks the order and starts the easing. From then on objectPlaced
 * turns further tries away until a reset.
 */
#include "devices/sockets/place_object_system.h"

#include "common/travel_time.h"
#include "common/wired_events.h"
#include "devices/puzzles/puzzle_system.h"
#include "devices/sockets/socket_rules.h"
#include "platform/physics/collider.h"

namespace game {

COMPONENT(placeObjectSystem,
          FIELDS(puzzleManager, objectToPlace, (placeObjectPositionSpeed, "m/s", 0), useRotationLimit,
                 (maxUpRotationAngle, "degrees", 0, 180), (maxForwardRotationAngle, "degrees", 0, 180),
                 usePositionLimit, (maxPositionDistance, "m", 0), needsOtherObjectPlacedBefore,
                 numberOfObjectsToPlaceBefore, objectPlacedEvent),
          STATE(objectPlaced, objectInsideTrigger, objectInCorrectPosition, objectInCorrectRotation,
                currentNumberObjectsPlaced),
          METHODS(increaseNumberObjectsPlaced, resetNumberObjectsPlaced));

namespace {

/// Seconds after which an easing ends wherever the piece is.
constexpr float longestEasing = 3;

} // namespace

void placeObjectSystem::onTriggerEnter(Ref<Collider> other) {
    if (objectPlaced || !canBeDragged(other->object)) return;
    if (sockets::takesOnEntry(*this)) checkIfCanBePlaced();
    // Set even when the try above was refused, so that onFrame repeats it: with 2 placings
    // required and 1 counted, the piece is taken once the counter reaches 2.
    objectInsideTrigger = true;
}

void placeObjectSystem::onTriggerExit(Ref<Collider> other) {
    if (!objectPlaced && canBeDragged(other->object)) objectInsideTrigger = false;
}

Ref<SceneObject> placeObjectSystem::canBeDragged(Ref<SceneObject> objectToCheck) const {
    return sockets::partOf(objectToPlace, objectToCheck) ? objectToPlace : Ref<SceneObject>{};
}

void placeObjectSystem::onFrame() {
    if (objectInsideTrigger && !objectPlaced && sockets::poseFits(*this, objectToPlace)) checkIfCanBePlaced();
}

void placeObjectSystem::checkIfCanBePlaced() {
    if (!sockets::orderAllows(*this)) return;
    puzzleManager->checkIfObjectGrabbed(objectToPlace);
    sockets::setKinematic(objectToPlace, true);
    moveObjectToPlace();
    // Set as the easing starts, not when it ends; otherwise onFrame would restart the easing on
    // the next frame.
    objectPlaced = true;
}

void placeObjectSystem::moveObjectToPlace() { restart(placeObjectRoutine, easeIn()); }

/// In world space, without a new parent: the piece closes on the socket's pose, and counts in on arrival.
Sequence placeObjectSystem::easeIn() {
    const Ref<SceneObject> piece = objectToPlace;
    const float seconds = travelSeconds(distance(piece->position(), object->position()), placeObjectPositionSpeed);
    float share = 0;
    float elapsed = 0;
    while ((share < 1 || piece->position() != object->position() || piece->rotation() != object->rotation()) &&
           elapsed < longestEasing) {
        // The growing share is also the step in metres, so the piece speeds up: at 0.25 more a
        // frame, the steps allow 0.25, 0.5, then 0.75 m.
        share += shareOfFrame(seconds);
        // With no length to the easing, the piece lands at once.
        const float step = seconds > 0 ? share : infinity;
        piece->setPose(moveToward(piece->position(), object->position(), step),
                       slerp(piece->rotation(), object->rotation(), std::min(share, 1.0f)));
        elapsed += Clock::frameTime();
        co_await nextFrame();
    }
    raiseIfWired(objectPlacedEvent);
}

void placeObjectSystem::resetNumberObjectsPlaced() {
    // Stopped first, so that a piece still on its way does not raise objectPlacedEvent after the
    // reset.
    placeObjectRoutine.stop();
    currentNumberObjectsPlaced = 0;
    objectPlaced = false;
    objectInsideTrigger = false;
}

} // namespace game
