#include "weapons/wheel/weapon_list_manager.h"

#include "common/scaling.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"
#include "weapons/manager/player_weapons_manager.h"

// The pointer on the open wheel: a finger resting at the centre opens it, the arrow follows the pointer, the wheel
// leans toward it, and the slot nearest the arrow's tip is highlighted and chosen.

namespace game {

void weaponListManager::onFrame() {
    if (usedByAI || (!selectingWeapon && !pauseManager->isUsingTouchControls())) return;
    if (mainGameManager->isGamePaused()) return;
    for (const Touch& pointer : currentPointers()) {
        currentTouch = pointer;
        currentTouchPosition = pointer.position;
        if (pointer.phase == TouchPhase::began && !touching && touchZoneRect.contains(pointer.position)) {
            touching = true;
            initialTouchPosition = pointer.position;
            lastTimeTouching = Clock::now();
        }
        const bool resting = pointer.phase == TouchPhase::stationary || pointer.phase == TouchPhase::moved;
        if (touching && resting && !selectingWeapon && Clock::now() - lastTimeTouching > timeToShowWeaponSlotsWheel)
            selectWeaponsSlots(true);
        if (pointer.phase == TouchPhase::ended) {
            if (touching && selectingWeapon) selectWeaponsSlots(false);
            touching = false;
            return;
        }
        if (selectingWeapon) followPointer(pointer);
    }
}

/// The touches on a touch platform; else, while the wheel is open, the pad's camera stick, or the mouse as one finger.
List<Touch> weaponListManager::currentPointers() {
    if (touchPlatform) return Input::touches();
    if (const std::optional<Touch> stick = selectingWeapon ? padPointer() : std::nullopt) return {*stick};
    return {touchJoystick::convertMouseIntoFinger()};
}

/// The stick points from the arrow's centre, which is also where the distance to select counts from, so a stick at
/// rest points at nothing.
std::optional<Touch> weaponListManager::padPointer() {
    const Vec2 centre = Vec2{screenWidth / 2, screenHeight / 2} + slotArrow->get<Widget>()->offset();
    const std::optional<Touch> stick =
        touchJoystick::convertPadStickIntoFinger(*playerControllerManager->getPlayerInput(), centre);
    if (stick) initialTouchPosition = centre;
    return stick;
}

void weaponListManager::followPointer(const Touch& pointer) {
    turnArrow();
    const bool farEnough = distance(initialTouchPosition, pointer.position) > distanceFromCenterToSelectWeapon;
    slotArrow->setActive(farEnough);
    if (!farEnough) return;
    tiltWheel();
    highlightClosestSlot();
    chooseWhileMoving();
}

void weaponListManager::turnArrow() {
    const Vec2 halfScreen{screenWidth / 2, screenHeight / 2};
    const Vec2 toPointer = currentTouchPosition - slotArrow->get<Widget>()->offset() - halfScreen;
    currentArrowAngle = std::atan2(toPointer.y, toPointer.x) - 1.5707964f;
    slotArrow->setLocalEulerAngles({0, 0, currentArrowAngle * 57.29578f});
}

/// The wheel leans toward the pointer, by `range` degrees at the screen's edge.
void weaponListManager::tiltWheel() {
    const Vec2 half{screenWidth / 2, screenHeight / 2};
    const Vec2 target{std::clamp((currentTouchPosition.x - half.x) / half.x, -1.0f, 1.0f),
                      std::clamp((currentTouchPosition.y - half.y) / half.y, -1.0f, 1.0f)};
    mRot = lerp(mRot, target, Clock::frameTime() * rotationHUDSpeed);
    completeWeaponsWheel->setLocalRotation(mStart * Quat::euler(mRot.y * range.y, -mRot.x * range.x, 0));
}

/// Of the shown slots, the one whose icon is nearest the arrow's tip; an earlier slot keeps a tie.
void weaponListManager::highlightClosestSlot() {
    Shared<weaponSlotInfo> nearest;
    float nearestDistance = infinity;
    for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList) {
        if (!slot->slotActive) continue;
        currentDistance = distance(slot->weaponIcon->object->position(), slotArrowIcon->position());
        if (currentDistance < nearestDistance) {
            nearestDistance = currentDistance;
            nearest = slot;
        }
    }
    closestSlot = nearest;
    if (!closestSlot || closestSlot == previousClosestSlot) return;

    if (previousClosestSlot && changeCurrentSlotSize) changeSlotSize(previousClosestSlot, true, 1, true);
    previousClosestSlot = closestSlot;
    if (usingDualWepaon) (selectingRightWeapon ? closestRightSlot : closestLeftSlot) = closestSlot;
    if (changeCurrentSlotSize) changeSlotSize(closestSlot, false, changeCurrentSlotMultiplier, true);
    if (!closestSlot->Name.empty()) currentWeaponNameText->setText(Translation::of(closestSlot->Name));
    if (useSoundOnSlot) playSound(soundEffect);
}

void weaponListManager::chooseWhileMoving() {
    if (!closestSlot) return;
    const bool otherWeapon = closestSlot->weaponSystem != weaponsManager->getCurrentWeaponSystem();
    if (!otherWeapon && isFirstWeaponSelected && !usingDualWepaon) return;
    isFirstWeaponSelected = true;
    if (!selectWeaponOnMenuClose && !selectingRightWeapon) selectWeapon(closestSlot);
}

void weaponListManager::changeSlotSize(const Shared<weaponSlotInfo>& slotInfo, bool setRegularSize,
                                       float sizeMultiplier, bool smoothSizeChange) {
    const Vec3 target = setRegularSize ? Vec3::one : Vec3::one * sizeMultiplier;
    restart(slotInfo->sizeRoutine, changeSlotSizeRoutine(slotInfo, target, smoothSizeChange));
}

Sequence weaponListManager::changeSlotSizeRoutine(Shared<weaponSlotInfo> slotInfo, Vec3 target, bool smoothSizeChange) {
    return scaleToward(slotInfo->slotCenter, target, smoothSizeChange, changeCurrentSlotMultiplier);
}

} // namespace game
