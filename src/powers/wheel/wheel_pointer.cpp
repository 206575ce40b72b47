#include "common/scaling.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"
#include "powers/wheel/powers_list_manager.h"

// The pointer: a hold on the centre zone opens the wheel, the arrow follows the pointer, the wheel leans toward it
// and the slot nearest the arrow's tip is chosen; a double tap on the current power's zone opens the editor, in
// which powers are dragged onto, between and off the slots.

namespace game {

void powersListManager::onFrame() {
    if (usedByAI || !powerListManagerEnabled) return;
    if (!editingPowers && !selectingPower && !mainGameManager->isUsingTouchControls()) return;
    for (const Touch& pointer : currentPointers())
        handlePointer(pointer);
    if (tapCount >= 1 && Clock::now() > lastButtonTime + doubleTapTime) tapCount = 0;
}

/// The touches on a touch platform; else, while the wheel is open, the pad's camera stick, or the mouse as one finger.
List<Touch> powersListManager::currentPointers() {
    if (touchPlatform) return Input::touches();
    if (const std::optional<Touch> stick = selectingPower ? padPointer() : std::nullopt) return {*stick};
    return {touchJoystick::convertMouseIntoFinger()};
}

/// The stick points from the arrow's centre, which is also where the distance to select counts from, so a stick at
/// rest points at nothing.
std::optional<Touch> powersListManager::padPointer() {
    const Vec2 centre = Vec2{screenWidth / 2, screenHeight / 2} + slotArrow->get<Widget>()->offset();
    const std::optional<Touch> stick =
        touchJoystick::convertPadStickIntoFinger(*playerControllerManager->getPlayerInput(), centre);
    if (stick) initialTouchPosition = Vec3(centre.x, centre.y, 0);
    return stick;
}

void powersListManager::handlePointer(const Touch& pointer) {
    currentTouch = pointer;
    currentTouchPosition = pointer.position;
    if (pointer.phase == TouchPhase::began) {
        touching = true;
        if (touchZoneRect.contains(pointer.position)) {
            touchingScreenCenter = true;
            initialTouchPosition = Vec3(pointer.position.x, pointer.position.y, 0);
            lastTimeTouching = Clock::now();
        }
        if (powersManager->touchZoneRect.contains(pointer.position)) countTap();
        if (editingPowers) {
            startDrag();
            // A drag from a slot takes the rest of this frame's pointer.
            if (slotDraggedFromWheel) return;
        }
    } else if (!pointer.isOver() && editingPowers && buttonToMove) {
        buttonToMove->setPosition(Vec3(pointer.position.x, pointer.position.y, 0));
    }
    if (pointer.isOver()) {
        touching = touchingScreenCenter = false;
        if (editingPowers && buttonToMove) drop();
        if (mainGameManager->isUsingTouchControls() && selectingPower) selectPowersSlots();
    }
    if (selectingPower)
        point();
    else
        slotArrow->setActive(false);
    const bool holding = touching && touchingScreenCenter && touchZoneRect.contains(pointer.position);
    if (holding && !selectingPower && Clock::now() > lastTimeTouching + holdTapTime) selectPowersSlots();
}

// Two taps within the time open the editor; the count starts again after a pair.
void powersListManager::countTap() {
    if (Clock::now() - lastButtonTime < doubleTapTime) {
        lastButtonTime = 0;
        editPowersSlots();
    }
    lastButtonTime = Clock::now();
    if (++tapCount < 2) return;
    tapCount = 0;
    lastButtonTime = 0;
}

// Pointing on the open wheel.

void powersListManager::point() {
    const Vec2 half{screenWidth / 2, screenHeight / 2};
    const Vec2 toPointer = currentTouchPosition - slotArrow->get<Widget>()->offset() - half;
    currentArrowAngle = std::atan2(toPointer.y, toPointer.x) - 1.5707964f;
    slotArrow->setLocalEulerAngles({0, 0, currentArrowAngle * 57.29578f});
    if (distance(initialTouchPosition.xy(), currentTouchPosition) <= distanceFromCenterToSelectPower) return;
    slotArrow->setActive(true);
    // The wheel leans toward the pointer, by `range` degrees at the screen's edge.
    const Vec2 target{std::clamp((currentTouchPosition.x - half.x) / half.x, -1.0f, 1.0f),
                      std::clamp((currentTouchPosition.y - half.y) / half.y, -1.0f, 1.0f)};
    mRot = lerp(mRot, target, Clock::frameTime() * rotationHUDSpeed);
    completePowersWheel->setLocalRotation(mStart * Quat::euler(mRot.y * range.y, -mRot.x * range.x, 0));
    highlightClosestSlot();
    if (!closestSlot) return;
    const Shared<otherPowers::Powers> current = powersManager->getCurrentPower();
    if (closestSlot->powerInfo == current && isFirstPowerSelected) return;
    isFirstPowerSelected = true;
    if (!selectPowerOnMenuClose) selectPower(closestSlot);
}

/// Of the shown slots, the one whose picture is nearest the arrow's tip; an earlier slot keeps a tie.
void powersListManager::highlightClosestSlot() {
    Shared<powerSlotInfo> nearest;
    float nearestDistance = infinity;
    for (const Shared<powerSlotInfo>& slot : powerSlotInfoList) {
        if (!slot->slotActive) continue;
        currentDistance = distance(slot->powerIcon->object->position(), slotArrowIcon->position());
        if (currentDistance < nearestDistance) {
            nearestDistance = currentDistance;
            nearest = slot;
        }
    }
    closestSlot = nearest;
    if (!closestSlot || closestSlot == previousClosestSlot) return;
    if (changeCurrentSlotSize) {
        if (previousClosestSlot) changeSlotSize(previousClosestSlot, true, 1, true);
        changeSlotSize(closestSlot, false, changeCurrentSlotMultiplier, true);
    }
    previousClosestSlot = closestSlot;
    if (!closestSlot->Name.empty()) currentPowerNameText->setText(Translation::of(closestSlot->Name));
    if (useSoundOnSlot) playSound(soundEffect);
}

void powersListManager::changeSlotSize(Shared<powerSlotInfo> slot, bool setRegularSize, float sizeMultiplier,
                                       bool smoothSizeChange) {
    const Vec3 target = setRegularSize ? Vec3::one : Vec3::one * sizeMultiplier;
    restart(slot->sizeRoutine, changeSlotSizeRoutine(slot, target, smoothSizeChange));
}

Sequence powersListManager::changeSlotSizeRoutine(Shared<powerSlotInfo> slot, Vec3 target, bool smoothSizeChange) {
    return scaleToward(slot->slotCenter, target, smoothSizeChange, changeCurrentSlotMultiplier);
}

// The editor's drags.

void powersListManager::startDrag() {
    slotDraggedFromWheel = false;
    captureRaycastResults = hitTest(currentTouchPosition);
    for (const PointerHit& hit : captureRaycastResults) {
        for (const Shared<powerSlotInfo>& slot : powerSlotInfoList) {
            if (!slot->slotActive || !slot->slotWithPowerAssigned || slot->powerIconSlot != hit.object) continue;
            dragCopyOf(hit.object);
            slot->powerIcon->setTexture({});
            slot->powerIcon->setEnabled(false);
            slotSelected = hit.object;
            currentPowerSlotSelected = slot;
            slotDraggedFromWheel = true;
            return;
        }
        for (const Ref<SceneObject>& entry : powersListElements) {
            const Shared<powerSlotInfo> record = entry->get<powerSlotElement>()->slotInfo;
            if (record->powerIconSlot != hit.object) continue;
            dragCopyOf(hit.object);
            currentPowerSlotSelected = record;
        }
    }
}

void powersListManager::dragCopyOf(Ref<SceneObject> icon) {
    buttonToMove = clone(icon, icon->position(), icon->rotation(), powersSlotsMenu->parent());
    buttonToMoveRectTransform = buttonToMove->get<Widget>();
}

void powersListManager::drop() {
    slotDroppedOnWheel = false;
    captureRaycastResults = hitTest(currentTouchPosition);
    for (const PointerHit& hit : captureRaycastResults) {
        if (slotDroppedOnWheel || hit.object == buttonToMove) continue;
        for (const Shared<powerSlotInfo>& slot : powerSlotInfoList) {
            if (!slot->slotActive || slot->powerIconSlot != hit.object) continue;
            slotFound = hit.object;
            currentPowerSlotFound = slot;
            slotDroppedOnWheel = true;
            break;
        }
    }
    const Shared<otherPowers::Powers> dragged =
        currentPowerSlotSelected ? currentPowerSlotSelected->powerInfo : nullptr;
    if (slotDroppedOnWheel && dragged) {
        placeDrop(dragged);
    } else if (slotDraggedFromWheel && dragged) {
        powersManager->changePowerState(dragged, currentPowerSlotSelected->numberKey, false, -1);
        assignPowerToSlot(emptyPower(), currentPowerSlotSelected, false);
        updateCurrentSelectedPowerSlotIcon();
        logInfo("power removed");
    }
    removeDragCopy();
    currentPowerSlotSelected = nullptr;
    slotSelected = slotFound = nullptr;
}

void powersListManager::placeDrop(Shared<otherPowers::Powers> dragged) {
    const Shared<powerSlotInfo> found = currentPowerSlotFound;
    if (!slotDraggedFromWheel && checkDuplicatedSlot(dragged->Name)) {
        logInfo("power already added");
        return;
    }
    const bool occupied = found->slotWithPowerAssigned;
    if (occupied) previousPower = found->powerInfo;
    const bool sameSlot = slotDraggedFromWheel && found == currentPowerSlotSelected;
    assignPowerToSlot(dragged, found, true);
    if (sameSlot) {
        logInfo("change to the same");
    } else if (slotDraggedFromWheel) {
        logInfo(occupied ? "changed to occupied" : "changed to empty");
        if (occupied) powersManager->changePowerState(previousPower, found->numberKey, false, -1);
        assignPowerToSlot(emptyPower(), currentPowerSlotSelected, false);
    } else {
        logInfo(occupied ? "set in occupied" : "set in empty");
        if (occupied) powersManager->changePowerState(previousPower, found->numberKey, false, -1);
        // The dropped power takes the slot in either case, so it is enabled in either case.
        powersManager->changePowerState(dragged, found->numberKey, true, +1);
    }
    updateCurrentSelectedPowerSlotIcon();
}

void powersListManager::removeDragCopy() {
    destroy(buttonToMove);
    buttonToMove = nullptr;
    buttonToMoveRectTransform = nullptr;
}

/// What an emptied slot holds: a power with nothing set.
Shared<otherPowers::Powers> powersListManager::emptyPower() { return Shared<otherPowers::Powers>::make(); }

} // namespace game
