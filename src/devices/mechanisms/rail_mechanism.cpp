/*
 * Watches a held object on its rail and, once it reaches either end, takes it from the holder and
 * moves it by itself. The grab moves the object while it is held; otherwise `moveTo` does, and its
 * runs share one handle, so a new move replaces the one in progress. The frame checks compare
 * current distances with those measured at the start, so the points should keep their places
 * relative to each other. Engaging sets `activated`, which ends the checks for good.
 */
#include "devices/mechanisms/rail_mechanism.h"

#include "common/travel_time.h"
#include "foundation/krv_utils.h"
#include "platform/render/debug_draw.h"
#include "powers/grab/grabbed_object_state.h"

namespace game {

COMPONENT(railMechanism,
          FIELDS(objectOnRail, stopPosition, finalPosition, positionToMoveOnStop, positionToMoveOnFinal,
                 initialPositionTransform, checkIfFinalPositionReached, usePositionToMoveOnFinal,
                 resetToInitialPositionOndrop, (resetToInitialPositionSpeed, "m/s", 0), (displaceRailSpeed, "m/s", 0),
                 (movementSpeed, "m/s", 0), (multiplierValue, "", 0), (originalMultiplierValue, "", 0),
                 eventOnMechanismConnected, eventOnMechanismStopped, useEventOnUsingRail, eventOnUsingRail,
                 useEventOnDropRail, eventOnDropRail, moveObjectsWhileRailIsMoving, objectsToMoveList, showGizmo,
                 (gizmoRadius, "m", 0), (gizmoScale, "m", 0)),
          STATE(activated, usingRail, initPos, distanceToPositionToMoveOnFinal, distanceToFinalPosition,
                currentDistanceToStopPosition, currentDistanceToFinalPosition, currentDistanceToPositionToMoveOnFinal,
                currentTimer, currentGrabbedObject),
          METHODS(setUsingRailState, getDisplaceRailSpeed, engageRailAutomatically, stopResetRoutine,
                  setReducedVelocity, setNormalVelocity, engaged, checkToDropObjectOnRail));

namespace {

/// Metres within which the object counts as at its stop or final point.
constexpr float pointReach = 0.05f;
/// Metres within which a timed move counts as arrived.
constexpr float moveReach = 0.01f;

} // namespace

// These two distances are the yardsticks for later: one tells when the final point has been
// passed, the other how far the followers have to go.
void railMechanism::onStart() {
    initPos = initialPositionTransform->position();
    distanceToPositionToMoveOnFinal = distance(positionToMoveOnFinal->position(), finalPosition->position());
    distanceToFinalPosition = distance(initPos, finalPosition->position());
}

void railMechanism::onFrame() {
    drawGizmo();
    if (!usingRail || activated) return;
    checkStopPoint();
    checkFinalPoint();
    // This must follow `checkFinalPoint`, which refreshes the distance that the followers are
    // placed by.
    if (moveObjectsWhileRailIsMoving) moveFollowers();
}

/// Pulled back to the stop point, the object is let go and parked.
void railMechanism::checkStopPoint() {
    currentDistanceToStopPosition = distance(objectOnRail->position(), stopPosition->position());
    if (currentDistanceToStopPosition >= pointReach) return;
    // Letting go comes before parking, for the same reason as at the final point: the last move
    // started is the one that runs.
    checkToDropObjectOnRail();
    resetPosition(positionToMoveOnStop, movementSpeed, false);
    eventOnMechanismStopped();
}

/// Pushed to the final point, or past it toward the point beyond, the object is let go and engages.
void railMechanism::checkFinalPoint() {
    currentDistanceToFinalPosition = distance(objectOnRail->position(), finalPosition->position());
    currentDistanceToPositionToMoveOnFinal = distance(positionToMoveOnFinal->position(), objectOnRail->position());
    // The second test catches an object pushed past the point between two frames. With the final
    // point at 10 and the one beyond at 10.5, an object at 10.1 is 0.1 from the first, outside the
    // reach, but 0.4 from the second, which is less than 0.5.
    const bool reached = currentDistanceToFinalPosition < pointReach ||
                         currentDistanceToPositionToMoveOnFinal < distanceToPositionToMoveOnFinal;
    if (!reached) return;
    // Letting go runs the grab's release, which may start the slide back to the start; the move on replaces it.
    checkToDropObjectOnRail();
    if (!checkIfFinalPositionReached) return;
    // Engaged before the move on, so the checks stop at once while the object still travels. The
    // move is then told not to engage, or the connected event would run twice.
    engaged();
    if (usePositionToMoveOnFinal) resetPosition(positionToMoveOnFinal, movementSpeed, false);
}

/// The followers' local z is the way made toward the final point.
void railMechanism::moveFollowers() {
    // With 4 m from start to final point and 1 m left, the followers stand at 3. Behind the start
    // the distance left exceeds 4 and the result would be negative, so it is held at 0.
    const float made =
        std::clamp(distanceToFinalPosition - currentDistanceToFinalPosition, 0.0f, distanceToFinalPosition);
    for (const Ref<Transform>& follower : objectsToMoveList)
        follower->setLocalPosition(follower->localPosition().withZ(made));
}

void railMechanism::setUsingRailState(bool state) {
    usingRail = state;
    // An engaged object stays where it is when released; only one still in play slides back.
    if (!state && !activated && resetToInitialPositionOndrop)
        resetPosition(initialPositionTransform, resetToInitialPositionSpeed, false);
    if (state) {
        if (useEventOnUsingRail) eventOnUsingRail();
        // A timed move writes the position every frame and would pull against the holder, so
        // taking hold ends it.
        resetRoutine.stop();
    } else if (useEventOnDropRail) {
        eventOnDropRail();
    }
}

// Here the object engages on arrival, not at the beginning of the move as it does when pushed by
// hand.
void railMechanism::engageRailAutomatically() {
    checkToDropObjectOnRail();
    resetPosition(usePositionToMoveOnFinal ? positionToMoveOnFinal : finalPosition, movementSpeed, true);
}

// The factor stays in force for later moves too, until `setNormalVelocity`. A factor of 0 leaves
// `currentTimer` at 0, so the object does not advance.
void railMechanism::setReducedVelocity(float factor) {
    multiplierValue = factor;
    resetPosition(initialPositionTransform, resetToInitialPositionSpeed, false);
}

// The target's position is taken once, at the call, so a target that moves afterwards is not
// followed.
void railMechanism::resetPosition(Ref<Transform> target, float speed, bool engageAfter) {
    restart(resetRoutine, moveTo(target->position(), speed, engageAfter));
}

/// The share of the way grows with time and is applied to what is left of it, so the object closes in ever faster.
Sequence railMechanism::moveTo(Vec3 target, float speed, bool engageAfter) {
    const float seconds = travelSeconds(distance(target, objectOnRail->position()), speed);
    currentTimer = 0;
    while (true) {
        // The multiplier is read every frame, so a change of pace acts on a move in progress. If
        // each frame adds a quarter, the distance left falls to 75%, 37.5%, about 9.4% and then 0.
        currentTimer += shareOfFrame(seconds) * multiplierValue;
        objectOnRail->setPosition(lerp(objectOnRail->position(), target, currentTimer));
        const Vec3 position = objectOnRail->position();
        // The object is not snapped into place, so it may rest up to 1 cm from the target.
        if (position == target || distance(position, target) < moveReach) break;
        co_await nextFrame();
    }
    logInfo("fin");
    if (engageAfter) engaged();
}

// The connected list runs before `activated` is set, so a listener that reads the flag still sees
// false.
void railMechanism::engaged() {
    eventOnMechanismConnected();
    activated = true;
    object->setTag("Untagged");
    logInfo(fmt::format("{}", activated));
}

void railMechanism::checkToDropObjectOnRail() {
    // The grab state is sought on the component's own object, while the moves act on
    // `objectOnRail`. Without that state there is no holder to take it from, and nothing is
    // dropped.
    currentGrabbedObject = object->get<grabbedObjectState>();
    if (currentGrabbedObject) KRV_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), object);
}

void railMechanism::drawGizmo() const {
    if (!showGizmo) return;
    const Vec3 here = objectOnRail->position();
    DebugDraw::sphere(finalPosition->position(), gizmoRadius, Color::green);
    DebugDraw::line(here, finalPosition->position(), Color::green);
    DebugDraw::sphere(stopPosition->position(), gizmoRadius, Color::red);
    DebugDraw::line(here, stopPosition->position(), Color::red);
    DebugDraw::box(Bounds::around(here, Vec3{gizmoScale, gizmoScale, gizmoScale}), Color::yellow);
    if (!usePositionToMoveOnFinal) return;
    DebugDraw::sphere(positionToMoveOnFinal->position(), gizmoRadius, Color::white);
    DebugDraw::line(positionToMoveOnFinal->position(), finalPosition->position(), Color::white);
}

} // namespace game
