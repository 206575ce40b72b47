/*
 * Builds the editor's list and the wheel's slots once at start, then refills the same slot records
 * each time the wheel or the editor opens. A refresh runs in a fixed order: slotCount settles how
 * many slots share the circle, fillSlots packs the enabled powers into the first slots, and
 * layOutSlots turns and shows them. The flags selectingPower and editingPowers hold which of the
 * two is open, and each toggle tests both, so neither opens over the other. closestSlot, set by
 * the pointer code, is what closing the wheel may choose, so it is cleared last.
 */
#include "powers/wheel/powers_list_manager.h"

#include "common/references.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/render/texture.h"
#include "platform/scene/app.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"
#include "weapons/time_bullet.h"

// The wheel's and the list's building, the slots' assignment and layout, and the opening and closing of the wheel and
// of the editor. The pointer's part, with the editor's drags, is in wheel_pointer.cpp.

namespace game {

// An entry in brackets adds a unit to its field and, for some, a lower and an upper bound, such as
// 0 and 1 for timeScaleWhenMenuActive.
COMPONENT(powersListManager,
          FIELDS(powerListManagerEnabled, powersSlotsMenu, powersListContent, powersListElement, powersSlotsWheel,
                 completePowersWheel, completePowersList, currentPowerNameText, slotArrow, slotArrowIcon,
                 powerListScrollBar, (range, "degrees"), (rotationHUDSpeed, "1/s", 0), (touchZoneRadius, "px", 0),
                 (doubleTapTime, "s", 0), (holdTapTime, "s", 0), centerScreen, player, powerListWheelElement,
                 (numberOfPowerSlots, "", 0), adjustSlotNumberToAmountOfPowers, useBlurUIPanel,
                 slowDownTimeWhenMenuActive, (timeScaleWhenMenuActive, "", 0, 1), selectPowerOnMenuClose,
                 useSoundOnSlot, soundEffect, mainAudioSource, changeCurrentSlotSize, changeCurrentSlotSpeed,
                 (changeCurrentSlotMultiplier, "", 0), (distanceFromCenterToSelectPower, "px", 0), pauseManager,
                 mainGameManager, playerControllerManager, powersManager, timeBulletManager, usedByAI, showGizmo),
          STATE(numberOfEnabledPowers, editingPowers, selectingPower, powerSlotInfoList, closestSlot,
                previousClosestSlot, currentPowerSlotSelected, currentPowerSlotFound, powersListElements, buttonToMove,
                buttonToMoveRectTransform, slotSelected, slotFound, previousPower, (lastButtonTime, "s"),
                (screenWidth, "px"), (screenHeight, "px"), touchPlatform, touching, touchingScreenCenter, mRot, mStart,
                tapCount, numberOfCurrentPowers, touchZoneRect, (anglePerSlot, "degrees"), (currentAngle, "degrees"),
                (lastTimeTouching, "s"), isFirstPowerSelected, initialTouchPosition, (currentArrowAngle, "radians"),
                currentTouchPosition, slotDraggedFromWheel, slotDroppedOnWheel, currentDistance),
          CODE_ONLY(captureRaycastResults, currentTouch),
          METHODS(updateSlotsInfo, editPowersSlots, selectPowersSlots, checkDuplicatedSlot,
                  updateCurrentSelectedPowerSlotIcon, closePowerListManagerMenus, inputEditPowerSlots,
                  inputOpenOrClosePowersWheel, setHudZone));
RECORD(powersListManager::powerSlotInfo,
       FIELDS(Name, slot, powerIconSlot, powerNumberKeyIcon, powerNumberKeyText, powerIcon, powerTexture,
              currentPowerSelectedIcon, slotCenter),
       STATE(slotWithPowerAssigned, slotActive, powerInfo, numberKey), CODE_ONLY(sizeRoutine));
COMPONENT(powerSlotElement, FIELDS(slotInfo));
COMPONENT(powersListElement, FIELDS(listType));
ENUM(powersListElement::powerListType, list, slot);

namespace {

/// The name under which the pause manager knows the wheel.
constexpr const char* menuName = "Powers List Manager";

} // namespace

/// Collaborators that the scene leaves out: the pause manager above the wheel, the character beside it, and the
/// scene's managers.
void powersListManager::findCollaborators() {
    if (!pauseManager) pauseManager = object->getInParents<menuPause>();
    // Runs after the pause manager is found, because the character is reached through that
    // object's parent. With no pause manager or no parent, these two stay as the scene set them.
    if (const Ref<SceneObject> owner = pauseManager ? pauseManager->object->parent() : nullptr)
        fillFromTree(owner, powersManager, playerControllerManager);
    fillFromScene(mainGameManager, timeBulletManager);
}

// Order matters: the collaborators come first because building reads the powers list, and the
// templates are hidden only after they have been copied. The refresh comes last, since it needs
// the slots and the count of enabled powers.
void powersListManager::onStart() {
    if (usedByAI || !powerListManagerEnabled) return;
    findCollaborators();
    // Read once here; the pointer code halves these to get the screen's centre, and
    // selectPowersSlots falls back on them when there is no centerScreen.
    screenWidth = static_cast<float>(appSettings().screenWidth);
    screenHeight = static_cast<float>(appSettings().screenHeight);
    completePowersList->setActive(true);
    completePowersWheel->setActive(true);
    buildList();
    buildWheel();
    setHudZone();
    if (powerListScrollBar) powerListScrollBar->setVerticalPosition(1);
    powerListWheelElement->setActive(false);
    completePowersList->setActive(false);
    completePowersWheel->setActive(false);
    // The wheel's resting rotation, onto which the pointer code multiplies the lean.
    mStart = completePowersWheel->localRotation();
    touchPlatform = touchJoystick::checkTouchPlatform();
    updateSlotsInfo(false);
}

// Makes an entry for each power, the disabled ones too but hidden, so that enabling a power later
// only has to show its entry.
void powersListManager::buildList() {
    for (const Shared<otherPowers::Powers>& power : List(powersManager->shootsettings.powersList)) {
        const Ref<SceneObject> entry = clone(powersListElement, Vec3::zero, Quat::identity, powersListContent);
        // enableOrDisablePowerSlot finds the entry again by this name, so the two must stay equal.
        entry->setName(power->Name);
        entry->setLocalScale(Vec3::one);
        const Shared<powerSlotInfo> record = entry->get<powerSlotElement>()->slotInfo;
        record->Name = power->Name;
        record->powerInfo = power;
        if (power->texture) record->powerIcon->setTexture(power->texture);
        record->slotActive = true;
        powersListElements.add(entry);
        if (power->powerEnabled)
            numberOfEnabledPowers++;
        else
            entry->setActive(false);
    }
    powersListElement->setActive(false);
}

// The number of slots is fixed here; later refreshes only fill, hide and turn them.
void powersListManager::buildWheel() {
    for (int number = 1; number <= numberOfPowerSlots; number++) {
        const Ref<SceneObject> copy = clone(powerListWheelElement, powersSlotsWheel);
        copy->setName("Power Slot " + std::to_string(number));
        copy->setLocalScale(Vec3::one);
        // Each copy sits at the template's own position, as layOutSlots spreads the slots by
        // rotation alone.
        copy->setPosition(powerListWheelElement->position());
        powerSlotInfoList.add(copy->get<powerSlotElement>()->slotInfo);
    }
}

// A condition for opening only. The toggles pass over it when their own menu is already open, so
// that a pause or a device in use does not keep it from closing.
bool powersListManager::canBeOpened() const {
    return !mainGameManager->isGamePaused() && !playerControllerManager->usingDevice && powerListManagerEnabled &&
           powersManager->isPowersModeActive() && !pauseManager->playerMenuActive;
}

// Slots.

void powersListManager::updateSlotsInfo(bool isEditingPowers) {
    // Also sets numberOfCurrentPowers, which layOutSlots compares against, so it has to run before
    // the layout.
    const int slots = slotCount();
    currentAngle = 0;
    // With no slot to show there is no share of the circle to take.
    anglePerSlot = slots > 0 ? 360.0f / static_cast<float>(slots) : 0;
    // Without a power the wheel closes again inside its own opening, and stops there.
    if (fillSlots() == 0) {
        if (selectingPower) closeWheel();
        return;
    }
    layOutSlots(isEditingPowers);
}

// Without the adjustment this is the fixed setting. With it, the lower of the available and the
// enabled powers counts, each capped at the number of slots, and while editing the enabled count
// alone decides. With 8 slots, 5 powers available and 3 enabled the result is 3, so each slot
// takes 120 degrees.
int powersListManager::slotCount() {
    if (!adjustSlotNumberToAmountOfPowers) return numberOfPowerSlots;
    numberOfCurrentPowers = std::min(powersManager->getNumberOfPowersAvailable(), numberOfPowerSlots);
    numberOfEnabledPowers = std::min(numberOfEnabledPowers, numberOfPowerSlots);
    if (numberOfEnabledPowers < numberOfCurrentPowers || editingPowers) numberOfCurrentPowers = numberOfEnabledPowers;
    return numberOfCurrentPowers;
}

// Each enabled power takes the next slot and answers to its number.
int powersListManager::fillSlots() {
    // Counts the slots filled so far, so it is both the next index and, plus one, the next number.
    // If the first and third powers are enabled and the second is not, they land on indexes 0 and
    // 1 with numbers 1 and 2. The order comes from the powers list, not from where a slot held its
    // power before.
    int placed = 0;
    const Shared<otherPowers::Powers> current = powersManager->getCurrentPower();
    for (const Shared<otherPowers::Powers>& power : List(powersManager->shootsettings.powersList)) {
        // Enabled powers beyond the last slot are passed over and keep the number they had.
        if (!power->powerEnabled || placed >= powerSlotInfoList.size()) continue;
        const Shared<powerSlotInfo> slot = powerSlotInfoList[placed];
        slot->Name = power->Name;
        slot->powerInfo = power;
        power->numberKey = placed + 1;
        showPicture(slot, power);
        slot->slotWithPowerAssigned = true;
        const bool isCurrent = current && power->Name == current->Name;
        slot->currentPowerSelectedIcon->setActive(isCurrent);
        if (isCurrent) currentPowerNameText->setText(Translation::of(power->Name));
        placed++;
    }
    // The slots after the last enabled power hold none: one taken off or moved does not linger on them.
    for (int index = placed; index < powerSlotInfoList.size(); index++) {
        const Shared<powerSlotInfo> slot = powerSlotInfoList[index];
        // checkDuplicatedSlot compares names only, so a name left here would make the editor
        // refuse a power that is no longer on the wheel.
        slot->Name.clear();
        // An empty record, not null, so that selecting or displacing this slot's content still has
        // a power to pass on.
        slot->powerInfo = emptyPower();
        slot->slotWithPowerAssigned = false;
        slot->currentPowerSelectedIcon->setActive(false);
    }
    return placed;
}

// Gives each shown slot the next share of the circle. With 8 slots of 45 degrees the third stands
// at 90; a hidden slot takes no angle, so the shown ones leave no gap.
void powersListManager::layOutSlots(bool isEditingPowers) {
    int shown = 0;
    for (int index = 0; index < powerSlotInfoList.size(); index++) {
        const Shared<powerSlotInfo> slot = powerSlotInfoList[index];
        bool hide = false;
        // Without the adjustment no slot is hidden, and the empty ones stay as places to drop a
        // power on.
        if (adjustSlotNumberToAmountOfPowers) {
            if (isEditingPowers)
                hide = index >= numberOfCurrentPowers;
            else
                hide = !slot->slotWithPowerAssigned || shown++ >= numberOfCurrentPowers;
        }
        if (hide) {
            // The pointer code skips slots with this flag off, both when it looks for the nearest
            // one and when it starts or ends a drag.
            slot->slotActive = false;
            slot->slot->setActive(false);
            continue;
        }
        slot->numberKey = index + 1;
        slot->powerNumberKeyText->setText(std::to_string(slot->numberKey));
        slot->slot->setLocalRotation(Quat::euler(0, 0, currentAngle));
        currentAngle += anglePerSlot;
        // The world rotation is reset after the slot has turned; done before, the turn would tilt
        // the number and the picture along with the slot.
        slot->powerNumberKeyIcon->setRotation(Quat::identity);
        slot->powerIconSlot->setRotation(Quat::identity);
        slot->slotActive = true;
        slot->slot->setActive(true);
        slot->powerNumberKeyIcon->setActive(slot->slotWithPowerAssigned);
        if (slot->slotWithPowerAssigned) continue;
        slot->powerIcon->setTexture({});
        slot->powerIcon->setEnabled(false);
        // Only the text is blanked. numberKey keeps its value, as assignPowerToSlot gives it to a
        // power dropped here later.
        slot->powerNumberKeyText->setText("");
    }
}

// A power without a texture leaves the slot's picture as it was; an empty record shows none.
void powersListManager::showPicture(Shared<powerSlotInfo> slot, Shared<otherPowers::Powers> power) {
    if (power->texture) slot->powerIcon->setTexture(power->texture);
    slot->powerIcon->setEnabled(!power->Name.empty());
}

// Looks through hidden slots as well. An empty name matches an emptied slot, so ask with a real
// power's name.
bool powersListManager::checkDuplicatedSlot(const std::string& powerName) const {
    return powerSlotInfoList.any([&](const Shared<powerSlotInfo>& slot) { return slot->Name == powerName; });
}

// Also empties a slot: the editor passes a new empty power and false, which hides the picture and
// the number icon but leaves the slot shown, ready for another drop. In a move the power enters
// its new slot first and the old slot then gets its own empty record, so a power taken from slot 2
// to slot 5 ends with number 5.
void powersListManager::assignPowerToSlot(Shared<otherPowers::Powers> power, Shared<powerSlotInfo> slot,
                                          bool slotWithPowerAssigned) {
    slot->Name = power->Name;
    slot->powerInfo = power;
    power->numberKey = slot->numberKey;
    slot->powerNumberKeyText->setText(std::to_string(slot->numberKey));
    logInfo(fmt::format("{}", slot->numberKey));
    showPicture(slot, power);
    slot->powerNumberKeyIcon->setActive(slotWithPowerAssigned);
    const Shared<otherPowers::Powers> current = powersManager->getCurrentPower();
    const bool isCurrent = current && power->Name == current->Name;
    slot->currentPowerSelectedIcon->setActive(isCurrent);
    if (isCurrent) currentPowerNameText->setText(Translation::of(power->Name));
    slot->slotActive = true;
    slot->slot->setActive(true);
    slot->slotWithPowerAssigned = power->powerAssigned = slotWithPowerAssigned;
}

// Run after a drop has changed the slots. The current power may have just left the wheel; then no
// slot is marked and the name is blank.
void powersListManager::updateCurrentSelectedPowerSlotIcon() {
    const Shared<otherPowers::Powers> current = powersManager->getCurrentPower();
    const std::string name = current ? current->Name : "";
    logInfo("Set current power selected " + name);
    bool held = false;
    for (const Shared<powerSlotInfo>& slot : powerSlotInfoList) {
        const bool isCurrent = current && slot->Name == name;
        slot->currentPowerSelectedIcon->setActive(isCurrent);
        held = held || isCurrent;
    }
    currentPowerNameText->setText(held ? Translation::of(name) : "");
}

// Asks for the current power again after handing over the slot's, instead of assuming that the
// change was taken.
void powersListManager::selectPower(Shared<powerSlotInfo> slot) {
    powersManager->setPower(slot->powerInfo);
    // The marker follows the power that is current now, so an empty slot pointed at marks no slot.
    const Shared<otherPowers::Powers> current = powersManager->getCurrentPower();
    for (const Shared<powerSlotInfo>& each : powerSlotInfoList)
        each->currentPowerSelectedIcon->setActive(current && each->Name == current->Name);
}

// The entry's present state is not compared, so call this once per real change: a repeated call
// with the same state would move the count again.
void powersListManager::enableOrDisablePowerSlot(const std::string& powerName, bool state) {
    for (const Ref<SceneObject>& entry : powersListElements) {
        if (entry->name() != powerName) continue;
        entry->setActive(state);
        numberOfEnabledPowers += state ? 1 : -1;
    }
}

// Opening and closing.

void powersListManager::inputEditPowerSlots() {
    if (powerListManagerEnabled) editPowersSlots();
}

// The argument is not used; each call toggles the wheel.
void powersListManager::inputOpenOrClosePowersWheel(bool) {
    if (powerListManagerEnabled) selectPowersSlots();
}

void powersListManager::editPowersSlots() {
    if ((!canBeOpened() && !editingPowers) || selectingPower || powersManager->getNumberOfPowersAvailable() == 0)
        return;
    showEditor(!editingPowers);
}

void powersListManager::showEditor(bool open) {
    // Set before the refresh below, because slotCount reads this flag to count only the enabled
    // powers.
    editingPowers = open;
    pauseManager->openOrClosePlayerMenu(open, powersSlotsMenu, useBlurUIPanel);
    pauseManager->setIngameMenuOpenedState(menuName, open);
    slotArrow->setActive(!open);
    currentPowerNameText->setText("");
    completePowersList->setActive(open);
    completePowersWheel->setActive(open);
    pauseManager->showOrHideCursor(open);
    pauseManager->checkTouchControls(!open);
    pauseManager->changeCameraState(!open);
    completePowersWheel->setLocalRotation(Quat::identity);
    if (open) updateSlotsInfo(true);
}

// Toggles the wheel. The pointer code calls it both to open after a hold and to close when a touch
// ends, so the flag alone tells which of the two a call means.
void powersListManager::selectPowersSlots() {
    if ((!canBeOpened() && !selectingPower) || editingPowers) return;
    selectingPower = !selectingPower;
    const bool open = selectingPower;
    // Puts the highlighted slot back to normal size at once, while closestSlot is still known and
    // before the wheel is hidden; otherwise it could be enlarged at the next opening.
    if (!open && changeCurrentSlotSize && closestSlot) changeSlotSize(closestSlot, true, 1, false);
    showOnPauseManager(open);
    if (open) {
        updateSlotsInfo(false);
        // Where the pointer that opened it is; opened by the action with no finger down, the centre zone.
        const Vec2 centre = centerScreen ? centerScreen->position().xy() : Vec2{screenWidth / 2, screenHeight / 2};
        const Vec2 at = !touchPlatform ? Input::mousePosition()
                        : Input::touches().empty() ? centre
                                                   : currentTouchPosition;
        initialTouchPosition = Vec3(at.x, at.y, 0);
        // The flag is tested again because the refresh above closes the wheel when no power is
        // enabled, and time must not slow for a wheel that is not there.
        if (selectingPower && slowDownTimeWhenMenuActive)
            timeBulletManager->setBulletTimeState(true, timeScaleWhenMenuActive);
    } else {
        // Lets the first pointing after the next opening go through selection even if it lands on
        // the power already current.
        isFirstPowerSelected = false;
        if (slowDownTimeWhenMenuActive) timeBulletManager->setBulletTimeState(false, 1);
        // With this setting pointing has only highlighted, so the choice is made here. If the
        // pointer never went far enough from its start, closestSlot is null and the current power
        // stays.
        if (selectPowerOnMenuClose && closestSlot) selectPower(closestSlot);
    }
    closestSlot = nullptr;
    previousClosestSlot = nullptr;
}

void powersListManager::showOnPauseManager(bool state) {
    pauseManager->openOrClosePlayerMenu(state, powersSlotsMenu, useBlurUIPanel);
    pauseManager->setIngameMenuOpenedState(menuName, state);
    completePowersWheel->setActive(state);
    pauseManager->showOrHideCursor(state);
    pauseManager->checkTouchControls(!state);
    pauseManager->changeCameraState(!state);
    pauseManager->enableOrDisableDynamicElementsOnScreen(!state);
    // Takes off the lean that pointing gave the wheel.
    completePowersWheel->setLocalRotation(Quat::identity);
    slotArrow->setLocalRotation(Quat::identity);
}

// A wheel that closes inside its own opening undoes what the opening did, and leaves time as it was.
void powersListManager::closeWheel() {
    selectingPower = false;
    showOnPauseManager(false);
    closestSlot = nullptr;
    previousClosestSlot = nullptr;
}

// At most one flag is set, so at most one branch acts. The second can use the toggle, since it
// runs only with the wheel open and therefore closes it.
void powersListManager::closePowerListManagerMenus() {
    if (editingPowers) showEditor(false);
    if (selectingPower) selectPowersSlots();
}

void powersListManager::playSound(Asset<SoundClip> sound) {
    if (mainAudioSource) mainAudioSource->playOnce(sound);
}

void powersListManager::setHudZone() {
    if (!centerScreen) return;
    const Vec3 centre = centerScreen->position();
    const float side = touchZoneRadius;
    // The setting is the full side, so half of it goes to each side of the centre: 100 around
    // (960, 540) spans 910 to 1010 across and 490 to 590 in height.
    touchZoneRect = {centre.x - side / 2, centre.y - side / 2, side, side};
}

} // namespace game
