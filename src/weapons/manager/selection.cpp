/*
 * Decides which weapon or pair a character holds next, and carries the change through. Next and
 * previous input, number keys, swipes, the pair's buttons, running out of ammunition and the start
 * of the game each settle on an entry of weaponsList or on a right and left name. A quick change
 * in third person finishes within one call; other changes with weapons in hand raise
 * changingWeapon, and checkChangeStep must then be called repeatedly, because it returns early
 * while weapons still move. The order is fixed: put the old weapon away, wait, switch the current
 * weapon, draw the new one.
 */
#include "weapons/manager/player_weapons_manager.h"

#include "foundation/touch/touch_joystick.h"
#include "inventory/manager/inventory_manager.h"
#include "movement/ik/ik_system.h"
#include "platform/input/input.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/manager_log.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// Two of the selectors count differently: choosedWeapon is a position in weaponsList, while
// chooseDualWeaponIndex holds a key number, even when a single weapon is in hand. keepingWeapon
// means that putting away has already begun, so the change steps must not start it again.
CONCERN(playerWeaponsManager,
        FIELDS(startGameWithCurrentWeapon, drawInitialWeaponSelected, startGameWithDualWeapons,
               startWithFirstWeaponAvailable, weaponToStartName, rightWeaponToStartName, leftWeaponToStartName,
               avaliableWeaponList, weaponToStartIndex, changeWeaponsWithNumberKeysActive,
               changeWeaponsWithMouseWheelActive, changeWeaponsWithKeysActive, swipeCenterPosition,
               (touchZoneSize, "px", 0), (minSwipeDist, "px", 0), useQuickDrawWeapon, changeToNextWeaponIfAmmoEmpty),
        STATE(chooseDualWeaponIndex, changingWeapon, keepingWeapon, changingDualWeapon, changingSingleWeapon,
              carryingSingleWeaponPreviously, carryingDualWeaponsPreviously, previousSingleIKWeapon,
              previousRightIKWeapon, previousLeftIKWeapon, equippingDualWeaponsFromInventoryMenu,
              settingSingleWeaponFromNumberKeys, singleWeaponNameToChangeFromNumberkeys, (touchZoneRect, "px"),
              touching, (swipeStartPos, "px")),
        METHODS(inputNextOrPreviousWeaponByButton, inputNextOrPreviousWeapnByMouse, inputDrawRightWeapon,
                inputDrawLeftWeapon, changeToNextWeaponWithAmmo, updateWeaponSlotInfo));

using namespace weapons::manager;

namespace {

/// Key walks give up after this many keys.
constexpr int keysToTry = 100;

} // namespace

// Wraps within 1 to weaponsSlotsAmount and so never lands on key 0. With 5 slots, 5 and step 1
// give 6, which becomes 1; 1 and step -1 give 0, which becomes 5. A start from key 0 goes to 1
// forward or to 5 backward.
int playerWeaponsManager::nextKey(int key, int step) const {
    key += step;
    if (key > weaponsSlotsAmount) return 1;
    if (key < 1) return weaponsSlotsAmount;
    return key;
}

// Next and previous.

void playerWeaponsManager::inputNextOrPreviousWeaponByButton(bool setNextWeapon) {
    if (changeWeaponsWithKeysActive) chooseNextOrPrevious(setNextWeapon);
}

void playerWeaponsManager::inputNextOrPreviousWeapnByMouse(bool setNextWeapon) {
    if (changeWeaponsWithMouseWheelActive) chooseNextOrPrevious(setNextWeapon);
}

void playerWeaponsManager::chooseNextOrPrevious(bool setNextWeapon) {
    // currentIKWeapon is tested for null before its mark is read. A weapon without the current
    // mark blocks next and previous altogether, which is why the mark has to be kept whenever no
    // other weapon is found.
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable || !currentIKWeapon ||
        !currentIKWeapon->isCurrentWeapon())
        return;
    if (setNextWeapon)
        chooseNextWeapon(false, true);
    else
        choosePreviousWeapon(false, true);
}

void playerWeaponsManager::chooseNextWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable) {
    chooseByKeyAndChange(1, isDroppingWeapon, checkIfMoreThanOneWeaponAvailable);
}

void playerWeaponsManager::choosePreviousWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable) {
    chooseByKeyAndChange(-1, isDroppingWeapon, checkIfMoreThanOneWeaponAvailable);
}

void playerWeaponsManager::chooseByKeyAndChange(int step, bool isDroppingWeapon,
                                                bool checkIfMoreThanOneWeaponAvailable) {
    // Stops before the cursor is touched, so a caller that asks for this check leaves everything
    // as it was when there is nothing to change to.
    if (checkIfMoreThanOneWeaponAvailable && !moreThanOneWeaponAvailable()) return;
    if (!cursorLocked) lockOrUnlockCursor(true);
    // Keeping the mark until a weapon is found: when every other weapon is on key 0, which next and previous never
    // reach, the current weapon must not lose its mark, or weapon input would stop.
    if (chooseByKey(step)) {
        // choosedWeapon already names the new weapon here, while currentIKWeapon is still the old
        // one, so this takes the mark off the right weapon.
        currentIKWeapon->setCurrentWeaponState(false);
        checkIfChangeWeapon(isDroppingWeapon);
    }
}

// Walks the keys from the current weapon's key and sets choosedWeapon only on success. With 4
// slots, the current weapon on key 1 and two others on key 3 at indices 1 and 2, next tries 2,
// then 3 and takes index 2; previous tries 4, then 3 and takes index 1.
bool playerWeaponsManager::chooseByKey(int step) {
    int key = currentIKWeapon->getWeaponSystemKeyNumber();
    for (int tried = 0; tried < keysToTry; ++tried) {
        key = nextKey(key, step);
        int found = -1;
        // Ties: next takes the last weapon on the key in list order, previous the first.
        for (int index = 0; index < weaponsList.size(); ++index) {
            Ref<IKWeaponSystem> weapon = weaponsList[index];
            if (!weapon->isWeaponEnabled() || weapon->getWeaponSystemKeyNumber() != key) continue;
            // Forward, each later match overwrites found; backward, only the first match is taken.
            if (step > 0 || found < 0) found = index;
        }
        if (found < 0) continue;
        choosedWeapon = found;
        return true;
    }
    return false;
}

// Number keys.

bool playerWeaponsManager::pollNumberKeys() {
    // The limit of 9 keeps the name handed to the input a single digit. Unlike the next and
    // previous walk, this one includes key 0.
    for (int key = 0; key < weaponsSlotsAmount && key <= 9; ++key) {
        if (!Input::pressedByName(std::to_string(key))) continue;
        for (int index = 0; index < weaponsList.size(); ++index) {
            Ref<IKWeaponSystem> weapon = weaponsList[index];
            // A false result does not end the search, so weapons sharing a key can take turns.
            // With a single weapon in hand and two on key 2, pressing 2 passes over the chosen
            // first one and changes to the second; the next press changes back.
            if (weapon->isWeaponEnabled() && weapon->getWeaponSystemKeyNumber() == key &&
                checkWeaponToChangeByIndex(weapon, key, key, index))
                return true;
        }
    }
    return false;
}

// Returns true when the press has been used up and false when pollNumberKeys should go on to the
// next weapon on the key. Weapons configured as a pair are handed on before any of the single
// weapon rules apply.
bool playerWeaponsManager::checkWeaponToChangeByIndex(Ref<IKWeaponSystem> currentWeaponToCheck, int keyNumberToCheck,
                                                      int weaponSlotIndex, int weaponIndex) {
    checkShowWeaponSlotsParentWhenWeaponSelected(weaponSlotIndex);
    const std::string name = currentWeaponToCheck->getWeaponSystemName();
    const bool configuredAsDual = currentWeaponToCheck->isWeaponConfiguredAsDualWepaon();
    logChange("{} {}", name, configuredAsDual ? "True" : "False");
    if (configuredAsDual) return changeToLinkedPair(currentWeaponToCheck, keyNumberToCheck);

    logChange("configured as single weapon");
    if (usingDualWeapon) {
        chooseDualWeaponIndex = keyNumberToCheck;
        logChange("previously using dual weapons");
        // The wanted weapon is left in these two fields before the call, since changeSingleWeapon
        // does nothing with its argument except log it.
        settingSingleWeaponFromNumberKeys = true;
        singleWeaponNameToChangeFromNumberkeys = name;
        changeSingleWeapon(name);
        return true;
    }
    if (weaponIndex == choosedWeapon) {
        // With nothing in hand, the first press of a key only remembers it, the second draws.
        if (keyNumberToCheck != chooseDualWeaponIndex)
            chooseDualWeaponIndex = keyNumberToCheck;
        else if (!isUsingWeapons())
            drawOrKeepWeaponInput();
        return false;
    }
    chooseDualWeaponIndex = keyNumberToCheck;
    logChange("previously using single weapon");
    choosedWeapon = weaponIndex;
    // Only the old mark is removed here; weaponChanged sets the new one from choosedWeapon, either
    // at once or at the end of the change.
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
    // With empty hands the selection moves without drawing anything. With a weapon in hand, the
    // change is either done in this call or left to checkChangeStep, which starts by putting the
    // weapon away because keepingWeapon is not set here.
    if (!isUsingWeapons())
        weaponChanged();
    else if (isThirdPersonView && useQuickDrawWeapon)
        quicChangeWeaponThirdPersonAction();
    else
        changingWeapon = true;
    return true;
}

// Changes to the pair this weapon belongs to. With empty hands, the first press of a new key only
// remembers it and the second draws the pair; with weapons in hand, a new key changes at once and
// the remembered key does nothing.
bool playerWeaponsManager::changeToLinkedPair(Ref<IKWeaponSystem> weapon, int key) {
    const std::string name = weapon->getWeaponSystemName();
    const std::string linked = weapon->getLinkedDualWeaponName();
    // The weapon's own hand decides the order of the names: a left-hand weapon passes its linked
    // partner as the right one.
    const bool right = weapon->usingRightHandDualWeapon;
    const std::string& rightName = right ? name : linked;
    const std::string& leftName = right ? linked : name;
    if (key == chooseDualWeaponIndex) {
        if (isUsingWeapons()) return false;
        logChange("configured with dual weapon");
        changeDualWeapons(rightName, leftName);
        return false;
    }
    chooseDualWeaponIndex = key;
    if (isUsingWeapons()) {
        logChange("configured with dual weapon");
        changeDualWeapons(rightName, leftName);
    }
    return true;
}

// Swipes on the weapon touch zone.

void playerWeaponsManager::checkSwipes() {
    // Off a touch platform the mouse stands in as a single finger, so the loop below serves both
    // cases.
    const List<Touch> touches = touchPlatform ? Input::touches() : List<Touch>{touchJoystick::convertMouseIntoFinger()};
    for (const Touch& touch : touches) {
        // A swipe must begin inside the zone, and while one is under way another finger's start
        // does not move swipeStartPos.
        if (touch.phase == TouchPhase::began && !touching && touchZoneRect.contains(touch.position)) {
            swipeStartPos = Vec3(touch.position.x, touch.position.y, 0);
            touching = true;
        }
        if (!touch.isOver()) continue;
        if (touching) finishSwipe(touch.position.x - swipeStartPos.x);
        touching = false;
    }
}

// Only horizontal travel counts, and it must exceed minSwipeDist. With a limit of 50, a travel of
// 50 does nothing, 51 chooses the previous weapon and -51 the next. With a pair in hand, the
// direction picks the side to go on with instead: right for the right weapon, left for the left.
void playerWeaponsManager::finishSwipe(float travel) {
    if (std::abs(travel) <= minSwipeDist) return;
    const bool toTheRight = travel > 0;
    if (usingDualWeapon)
        keepDualWeaponAndDrawSingle(toTheRight);
    else if (toTheRight)
        choosePreviousWeapon(false, true);
    else
        chooseNextWeapon(false, true);
}

// The pair's buttons.

void playerWeaponsManager::inputDrawRightWeapon() { drawOneSideOfPair(true); }

void playerWeaponsManager::inputDrawLeftWeapon() { drawOneSideOfPair(false); }

// Refuses while the weapons move or a pair change is running, so that a pair is not split before
// it has settled.
void playerWeaponsManager::drawOneSideOfPair(bool right) {
    if (canMove && weaponsModeActive && !playerIsBusy() && anyWeaponAvailable && usingDualWeapon &&
        !currentWeaponIsMoving() && !changingDualWeapon)
        keepDualWeaponAndDrawSingle(right);
}

// Needs a current weapon on the chosen side, as it is read without a null test. The remembered key
// becomes that weapon's key, so later number presses are compared with the single weapon.
void playerWeaponsManager::keepDualWeaponAndDrawSingle(bool drawRightWeaponActive) {
    Ref<IKWeaponSystem> weapon = drawRightWeaponActive ? currentRightIKWeapon : currentLeftIkWeapon;
    settingSingleWeaponFromNumberKeys = true;
    chooseDualWeaponIndex = weapon->getWeaponSystemKeyNumber();
    singleWeaponNameToChangeFromNumberkeys = weapon->getWeaponSystemName();
    separateDualWeapons();
}

// The next weapon with ammunition.

void playerWeaponsManager::changeToNextWeaponWithAmmo() {
    // A pair is left alone here, and the early return on null lets changeToWeaponWithAmmo use
    // currentIKWeapon without a test.
    if (usingDualWeapon || !currentIKWeapon) return;
    int key = currentIKWeapon->getWeaponSystemKeyNumber();
    for (int tried = 0; tried < keysToTry; ++tried) {
        key = nextKey(key, 1);
        // The first weapon on a key that accepts the change wins, in list order, whereas
        // chooseNextWeapon takes the last one on the key.
        for (int index = 0; index < weaponsList.size(); ++index) {
            Ref<IKWeaponSystem> weapon = weaponsList[index];
            if (weapon->isWeaponEnabled() && weapon->getWeaponSystemKeyNumber() == key &&
                changeToWeaponWithAmmo(weapon, index))
                return;
        }
    }
}

// Returns false, with nothing changed, when the weapon cannot help, so the caller keeps searching.
// For a pair, rounds in either weapon are enough.
bool playerWeaponsManager::changeToWeaponWithAmmo(Ref<IKWeaponSystem> weapon, int index) {
    const std::string name = weapon->getWeaponSystemName();
    if (!weapon->isWeaponConfiguredAsDualWepaon()) {
        if (!weapon->getWeaponSystemManager()->hasAnyAmmo()) return false;
        logChange("Ammo of the weapon {} is over. Changing to weapon {}", currentWeaponName, name);
        choosedWeapon = index;
        currentIKWeapon->setCurrentWeaponState(false);
        if (isThirdPersonView && useQuickDrawWeapon)
            quicChangeWeaponThirdPersonAction();
        else
            changingWeapon = true;
        return true;
    }
    const std::string linked = weapon->getLinkedDualWeaponName();
    Ref<playerWeaponSystem> linkedSystem = getWeaponSystemByName(linked);
    const bool ownAmmo = weapon->getWeaponSystemManager()->hasAnyAmmo();
    if (!ownAmmo && !(linkedSystem && linkedSystem->hasAnyAmmo())) return false;
    logChange("Ammo of the weapon {} is over. Changing to dual weapon {} and {}", currentWeaponName, name, linked);
    // The chosen index points at a weapon that has rounds. If this one at index 3 is empty and its
    // partner at index 5 is not, 5 is chosen; if both have rounds, 3 is.
    choosedWeapon = ownAmmo ? index : getWeaponIndexByName(linked);
    checkIfChangeWeapon(false);
    return true;
}

// The starting weapon.

void playerWeaponsManager::chooseStartingWeapon() {
    // Without a configured start, the weapons owned on key 1 are selected in turn and not drawn.
    // The loop does not stop at the first, so with several on that key the last in the list stays
    // current.
    if (!startGameWithCurrentWeapon) {
        for (Ref<IKWeaponSystem> weapon : weaponsList) {
            if (!weapon->isWeaponEnabled() || weapon->getWeaponSystemKeyNumber() != 1) continue;
            setWeaponByName(weapon->getWeaponSystemName());
            getCurrentWeaponRotation(currentIKWeapon);
            updateCurrentChoosedDualWeaponIndex();
            markSelectedSlot();
        }
    } else if (!startGameWithDualWeapons) {
        if (!startWithFirstWeaponAvailable && !avaliableWeaponList.empty()) setWeaponByName(weaponToStartName);
        getCurrentWeaponRotation(currentIKWeapon);
        if (drawInitialWeaponSelected) {
            drawOrKeepWeaponInput();
            checkShowWeaponSlotsParentWhenWeaponSelected(currentIKWeapon->getWeaponSystemKeyNumber());
        } else {
            updateCurrentChoosedDualWeaponIndex();
            markSelectedSlot();
        }
    } else if (!startWithFirstWeaponAvailable && avaliableWeaponList.size() >= 2 && drawInitialWeaponSelected) {
        // A starting pair needs at least two available names and the setting to draw at the start;
        // otherwise this branch selects nothing.
        changeDualWeapons(rightWeaponToStartName, leftWeaponToStartName);
        getCurrentWeaponRotation(currentRightIKWeapon);
        updateWeaponSlotInfo();
    }
}

void playerWeaponsManager::setWeaponByName(const std::string& weaponName) {
    // The old mark goes before the search, so naming the weapon that is already current still
    // leaves it marked.
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
    for (int index = 0; index < weaponsList.size(); ++index) {
        Ref<IKWeaponSystem> weapon = weaponsList[index];
        if (weapon->getWeaponSystemName() != weaponName) continue;
        weapon->setCurrentWeaponState(true);
        choosedWeapon = index;
        currentIKWeapon = weapon;
        currentWeaponSystem = weapon->getWeaponSystemManager();
        currentWeaponName = weaponName;
        anyWeaponAvailable = true;
    }
}

// The change.

void playerWeaponsManager::weaponChanged() {
    // choosedWeapon must be a valid index by now. The single mark is skipped for a pair, and the
    // pair's change relies on that by calling this while changingDualWeapon is still set.
    if (!usingDualWeapon && !changingDualWeapon) weaponsList[choosedWeapon]->setCurrentWeaponState(true);
    getCurrentWeapon();
    updateWeaponHUDInfo();
    updateAmmo();
    getCurrentWeaponRotation(weaponsList[choosedWeapon]);
}

// Does the whole change in one call, without waiting for movement. The old weapon must be put away
// before weaponChanged switches the current one, and both flags are cleared so no stepwise change
// follows.
void playerWeaponsManager::quicChangeWeaponThirdPersonAction() {
    drawOrKeepWeapon(false);
    weaponChanged();
    drawOrKeepWeapon(true);
    changingWeapon = keepingWeapon = false;
}

void playerWeaponsManager::checkChangeStep() {
    if (usingDualWeapon || changingDualWeapon)
        changeStepTowardPair();
    else
        changeStepTowardSingle();
}

// Holds a change back only in third person; in first person the IK state is not consulted.
bool playerWeaponsManager::bodyStillHoldsWeapon() const { return isThirdPersonView && IKManager->usingWeapons; }

// An empty side counts as not moving, so a missing weapon cannot hold up a change.
bool playerWeaponsManager::pairStillMoving(Ref<IKWeaponSystem> right, Ref<IKWeaponSystem> left) const {
    return (right && right->isWeaponMoving()) || (left && left->isWeaponMoving());
}

void playerWeaponsManager::clearDisablingDualState(std::initializer_list<Ref<IKWeaponSystem>> weapons) {
    for (Ref<IKWeaponSystem> weapon : weapons)
        if (weapon) weapon->setDisablingDualWeaponState(false);
}

void playerWeaponsManager::changeStepTowardPair() {
    // Runs at most once per change. changeDualWeapons sets keepingWeapon itself after putting the
    // old weapons away, and repeating it here would act on the new pair.
    if (!keepingWeapon) {
        keepDualWeapons();
        keepingWeapon = true;
    }
    if (pairStillMoving(currentRightIKWeapon, currentLeftIkWeapon)) return;
    // The carrying flags decide whether the earlier weapons are waited for: previousSingleIKWeapon
    // may be set after a start with empty hands too, but then there is nothing to wait for.
    if (carryingSingleWeaponPreviously && previousSingleIKWeapon && previousSingleIKWeapon->isWeaponMoving()) return;
    if (bodyStillHoldsWeapon()) return;
    if (carryingDualWeaponsPreviously && pairStillMoving(previousRightIKWeapon, previousLeftIKWeapon)) return;
    // The pair's draw refuses a busy player, and the change would end with nothing drawn and no pair: a pair chosen
    // in the wheel, whose menu is still open, waits for it to close.
    if (playerIsBusy()) return;
    clearDisablingDualState({currentRightIKWeapon, currentLeftIkWeapon, currentIKWeapon, previousRightIKWeapon});
    weaponChanged();
    logChange("draw dual weapons aqui {} {}", currentRighWeaponName, currentLeftWeaponName);
    drawDualWeapons();
    // Cleared last, because weaponChanged above still has to see a pair change.
    changingWeapon = keepingWeapon = changingDualWeapon = false;
    carryingSingleWeaponPreviously = carryingDualWeaponsPreviously = false;
}

void playerWeaponsManager::changeStepTowardSingle() {
    if (!keepingWeapon) {
        drawOrKeepWeapon(false);
        keepingWeapon = true;
    }
    if (currentIKWeapon && currentIKWeapon->isWeaponMoving()) return;
    // After a pair is split, both of its weapons must come to rest, not just the one that is drawn
    // again.
    if (carryingDualWeaponsPreviously && pairStillMoving(currentRightIKWeapon, currentLeftIkWeapon)) return;
    if (bodyStillHoldsWeapon()) return;
    clearDisablingDualState({currentRightIKWeapon, currentLeftIkWeapon, currentIKWeapon});
    weaponChanged();
    drawOrKeepWeapon(true);
    changingWeapon = keepingWeapon = false;
    // The pair's references are dropped only now, since the wait and the clearing of the disabling
    // state above still need them.
    if (changingSingleWeapon) {
        changingSingleWeapon = carryingDualWeaponsPreviously = false;
        currentRightIKWeapon = currentLeftIkWeapon = {};
        currentRightWeaponSystem = currentLeftWeaponSystem = {};
    }
}

// Puts away whatever is in hand, takes the new pair and leaves the draw to changeStepTowardPair.
// The old weapons must be noted and put away before takePair, because keepDualWeapons works on the
// current pair.
void playerWeaponsManager::changeDualWeapons(const std::string& rightWeaponName, const std::string& lefWeaponName) {
    carryingSingleWeaponPreviously = false;
    if (isUsingWeapons()) {
        if (usingDualWeapon) {
            // Only a weapon that stays in the same hand is reset here. Going from A and B to A and
            // C, the right test matches and resets A, while the left one fails for B.
            if (currentRighWeaponName == rightWeaponName)
                currentRightIKWeapon->setWeaponConfiguredAsDualWepaonState(false, "");
            if (currentLeftWeaponName == lefWeaponName)
                currentLeftIkWeapon->setWeaponConfiguredAsDualWepaonState(false, "");
            carryingDualWeaponsPreviously = true;
            previousRightIKWeapon = currentRightIKWeapon;
            previousLeftIKWeapon = currentLeftIkWeapon;
            keepDualWeapons();
        } else {
            carryingSingleWeaponPreviously = true;
            previousSingleIKWeapon = currentIKWeapon;
            drawOrKeepWeaponInput();
            // Set after the toggle above, which must still find a single weapon in use.
            usingDualWeapon = true;
        }
    } else if (!equippingDualWeaponsFromInventoryMenu) {
        previousSingleIKWeapon = currentIKWeapon;
    }
    takePair(rightWeaponName, lefWeaponName);
    changingDualWeapon = changingWeapon = keepingWeapon = true;
}

void playerWeaponsManager::changeSingleWeapon(const std::string& singleWeaponName) {
    logChange("set single weapon {}", singleWeaponName);
    carryingDualWeaponsPreviously = false;
    // The pair has to be put away while usingDualWeapon is still true and before its dual state is
    // disabled.
    if (usingDualWeapon && isUsingWeapons()) {
        carryingDualWeaponsPreviously = true;
        keepDualWeapons();
    }
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    // With keepingWeapon already set and both pair flags off, checkChangeStep takes the single
    // route and goes straight to waiting.
    changingWeapon = keepingWeapon = changingSingleWeapon = true;
    changingDualWeapon = false;
}

// Forces the carry flags first, so the two toggles put the weapons away whatever the flags were
// before.
void playerWeaponsManager::keepDualWeapons() {
    setPairCarried(true);
    drawRightWeapon();
    drawLeftWeapon();
}

void playerWeaponsManager::drawDualWeapons() {
    setPairCarried(false);
    // A pair equipped from the inventory menu skips the movement and busy checks below. The flag
    // serves one draw and is then cleared.
    if (equippingDualWeaponsFromInventoryMenu) {
        drawRightWeapon();
        drawLeftWeapon();
        equippingDualWeaponsFromInventoryMenu = false;
        return;
    }
    // Refreshes canMove just before it is tested, so the draw does not depend on an older value.
    updateCanMoveValue();
    if (canMove && weaponsModeActive && !playerIsBusy() && anyWeaponAvailable) {
        drawRightWeapon();
        drawLeftWeapon();
    }
}

// The pair's draw toggles read each weapon's own carry flags: set, they put the weapon away; clear, they draw it.
void playerWeaponsManager::setPairCarried(bool carried) {
    for (Ref<playerWeaponSystem> weapon : {currentRightWeaponSystem, currentLeftWeaponSystem}) {
        if (!weapon) continue;
        // Both views' flags are written together, so the toggles act the same way in first and
        // third person.
        weapon->carryingWeaponInThirdPerson = carried;
        weapon->carryingWeaponInFirstPerson = carried;
    }
}

// The inventory's slot bar.

void playerWeaponsManager::updateCurrentChoosedDualWeaponIndex() {
    // Empty hands keep the remembered key, which the two-press draw of the number keys depends on.
    // For a pair, the right weapon's key stands for both.
    if (!isUsingWeapons()) return;
    Ref<IKWeaponSystem> weapon = usingDualWeapon ? currentRightIKWeapon : currentIKWeapon;
    chooseDualWeaponIndex = weapon->getWeaponSystemKeyNumber();
}

void playerWeaponsManager::checkShowWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex) {
    if (playerInventoryManager) playerInventoryManager->showWeaponSlotsParentWhenWeaponSelected(weaponSlotIndex);
}

void playerWeaponsManager::updateWeaponSlotInfo() {
    // Past this test the inventory manager is used without a null check, so storing picked weapons
    // in the inventory requires one.
    if (!storePickedWeaponsOnInventory) return;
    playerInventoryManager->updateDualWeaponSlotInfo(currentRighWeaponName, currentLeftWeaponName);
    // The key must be refreshed before the slot is marked, since markSelectedSlot reads
    // chooseDualWeaponIndex.
    updateCurrentChoosedDualWeaponIndex();
    markSelectedSlot();
}

void playerWeaponsManager::markSelectedSlot() {
    if (playerInventoryManager) playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
}

} // namespace game
