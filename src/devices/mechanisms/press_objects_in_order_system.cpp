/*
 * Takes presses by name, compares each with the one expected next, and raises an event when the
 * list is complete. `checkPressedPosition` advances `correctPressedIndex` on a match and rewinds
 * it on a mistake. Separately, each frame can trace a sliding pointer into the scene and fire the
 * pointer handlers of what it reaches; any named press then has to come back from those handlers.
 * `previousObjectPressed` carries over between frames so that a resting pointer does not press
 * repeatedly.
 */
#include "devices/mechanisms/press_objects_in_order_system.h"

#include "common/references.h"
#include "common/wired_events.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

namespace game {

COMPONENT(pressObjectsInOrderSystem,
          FIELDS(positionInfoList, allPositionsPressedEvent, useIncorrectOrderSound, incorrectOrderSound,
                 usingPressedObjectSystem, pressObjectsWhileMousePressed, pressObjectsLayer),
          STATE(allPositionsPressed, correctPressedIndex, touching, currentObjectPressed, previousObjectPressed,
                mainAudioSource, touchPlatform, mainCamera),
          CODE_ONLY(currentTouch, hit),
          METHODS(checkPressedPosition, resetPressedObjects, startOrStopPressedObjectSystem,
                  setUsingPressedObjectSystemState));
RECORD(pressObjectsInOrderSystem::positionInfo, FIELDS(positionName, usePositionEvent, positionEvent),
       STATE(positionActive));

// The sound source may be absent, but the camera is needed as soon as sliding is used, since
// `objectUnder` casts its ray through it.
void pressObjectsInOrderSystem::onStart() {
    fillFrom(object, mainAudioSource);
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (const auto manager = findComponent<gameManager>()) mainCamera = manager->getMainCamera();
}

/// A wrong press starts the round over and does not itself count as a first press.
void pressObjectsInOrderSystem::checkPressedPosition(std::string positionName) {
    // The index test also covers an empty list, where 0 is already past the end, so such a puzzle
    // never finishes.
    if (!usingPressedObjectSystem || allPositionsPressed || correctPressedIndex >= positionInfoList.size()) return;
    const Shared<positionInfo> expected = positionInfoList[correctPressedIndex];
    // With the order A, B, C, pressing A and then A again fails against B and rewinds to 0; A must
    // then be pressed a third time to count.
    if (positionName != expected->positionName) {
        resetPressedObjects();
        if (useIncorrectOrderSound && mainAudioSource) mainAudioSource->playOnce(incorrectOrderSound, 1);
        return;
    }
    expected->positionActive = true;
    if (expected->usePositionEvent) raiseIfWired(expected->positionEvent);
    correctPressedIndex++;
    if (correctPressedIndex < positionInfoList.size()) return;
    // While this list runs, `allPositionsPressed` is still false; a further press made from it is
    // turned away because the index already equals the list's size.
    raiseIfWired(allPositionsPressedEvent);
    allPositionsPressed = true;
}

void pressObjectsInOrderSystem::resetPressedObjects() {
    correctPressedIndex = 0;
    for (const Shared<positionInfo>& position : positionInfoList)
        position->positionActive = false;
}

void pressObjectsInOrderSystem::onFrame() {
    if (usingPressedObjectSystem && pressObjectsWhileMousePressed) followPointer();
}

/// A pointer that goes down only notes what it is on; sliding onto another position presses that one through its
/// own pointer trigger. The last one pressed stays noted after the pointer goes up, so a new slide that starts there
/// does not press it again.
void pressObjectsInOrderSystem::followPointer() {
    for (const Touch& touch : touchJoystick::touchesAndMouse()) {
        // Kept because `pressThroughTrigger` builds its pointer from the position and movement of
        // this touch.
        currentTouch = touch;
        if (touch.phase == TouchPhase::began) {
            touching = true;
            if (const Ref<SceneObject> under = objectUnder(touch.position)) {
                currentObjectPressed = under;
                previousObjectPressed = under;
            }
        } else if (touch.phase == TouchPhase::ended) {
            touching = false;
        } else if (touching && touch.phase != TouchPhase::canceled) {
            const Ref<SceneObject> under = objectUnder(touch.position);
            // Only the last object is remembered, so sliding from A to B and back to A presses B
            // and then A. Crossing empty space leaves the note as it was, and returning to the
            // same object does nothing.
            if (under && under != previousObjectPressed) pressThroughTrigger(under);
        }
    }
}

Ref<SceneObject> pressObjectsInOrderSystem::objectUnder(Vec2 screenPoint) {
    hit = Physics::castRay(mainCamera->screenToRay(screenPoint), infinity, pressObjectsLayer);
    return hit ? hit.collider->object : Ref<SceneObject>{};
}

void pressObjectsInOrderSystem::pressThroughTrigger(Ref<SceneObject> pressed) {
    // Noted before the trigger is looked up, so an object without one is not tried again every
    // frame while the pointer rests on it.
    previousObjectPressed = pressed;
    const auto trigger = pressed->get<PointerEvents>();
    if (!trigger) return;
    const Pointer pointer{.position = currentTouch.position, .delta = currentTouch.delta};
    trigger->onPointerEnter(pointer);
    trigger->onPointerDown(pointer);
}

} // namespace game
