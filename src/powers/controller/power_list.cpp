/*
 * Keeps track of which power is current and moves that choice when input, the powers wheel or an
 * enable call asks for it. Buttons, mouse wheel, number keys and swipes first settle choosedPower,
 * an index into shootsettings.powersList; powerChanged then turns it into currentPower, refreshes
 * the HUD and the icon and clears the locks on enemies. The wheel's setPower writes both values
 * itself and bypasses powerChanged. amountPowersEnabled is a stored count, not a live one, so it
 * has to be brought up to date after the powerEnabled flags change and before switching is tried.
 */
#include "powers/controller/other_powers.h"

#include "foundation/touch/touch_joystick.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "powers/grab/grab_objects.h"
#include "powers/wheel/powers_list_manager.h"

namespace game {

// choosedPower is a list index and currentPower the element it led to. The two may differ for a
// moment between a search and powerChanged, so code that sets the index must follow it up.
CONCERN(otherPowers,
        FIELDS(choosedPower, changePowersWithNumberKeysActive, changePowersWithMouseWheelActive,
               changePowersWithKeysActive),
        STATE(currentPower, amountPowersEnabled, selection, (powerSelectionTimer, "s"), (touchZoneRect, "px"),
              touchPlatform, (swipeStartPos, "px")),
        METHODS(inputNextOrPreviousPowerByButton, inputNextOrPreviousPowerByMouse, chooseNextPower,
                choosePreviousPower, powerChanged, setFirstPowerAvailable, updateAmountPowersEnabled,
                setSelectedPowerIconState, enableRegularPowerListElement, disableRegularPowerListElement,
                enableOrDisableAllPowers, setPower));
RECORD(otherPowers::powerInfo, FIELDS(Name, eventToEnable, eventToDisable));

namespace {

/// Seconds for which the icon of a newly chosen power shows.
constexpr float selectedIconSeconds = 0.5f;
/// Passes over the number keys before a search for the next or previous power gives up.
constexpr int mostKeyPasses = 100;

} // namespace

void otherPowers::inputNextOrPreviousPowerByButton(bool setNextPower) {
    if (playerCurrentlyBusy || !powersModeActive || !changePowersWithKeysActive) return;
    setNextPower ? chooseNextPower() : choosePreviousPower();
}

void otherPowers::inputNextOrPreviousPowerByMouse(bool setNextPower) {
    if (playerCurrentlyBusy || !powersModeActive || !changePowersWithMouseWheelActive) return;
    // The wheel then zooms the held object instead.
    if (grabObjectsManager && grabObjectsManager->isGrabbedObject() && grabObjectsManager->canUseZoomWhileGrabbed)
        return;
    setNextPower ? chooseNextPower() : choosePreviousPower();
}

// The search starts one key above the current power's, so it needs a current power, and with fewer
// than two enabled there is nothing to move to. Checking changePowersEnabled here keeps
// choosedPower from moving when powerChanged would refuse to follow.
void otherPowers::chooseNextPower() {
    if (amountPowersEnabled < 2 || !settings.changePowersEnabled || !currentPower) return;
    if (chooseByKey(currentPower->numberKey + 1, true)) powerChanged();
}

void otherPowers::choosePreviousPower() {
    if (amountPowersEnabled < 2 || !settings.changePowersEnabled || !currentPower) return;
    if (chooseByKey(currentPower->numberKey - 1, false)) powerChanged();
}

// Forwards the last enabled power of a key in list order wins, backwards the first; keys wrap round the slots.
bool otherPowers::chooseByKey(int startKey, bool forward) {
    const int slots = shootsettings.powersSlotsAmount;
    const List<Shared<Powers>>& list = shootsettings.powersList;
    int key = startKey;
    // Each pass tries one key, so gaps between used keys are stepped over. With 4 slots and the
    // current power on key 4, forwards starts at 5, wraps to 1 and, if only key 2 is in use there,
    // finds it on the second pass. The limit ends the search when no enabled power has a reachable
    // key; choosedPower is then left as it was.
    for (int pass = 0; pass < mostKeyPasses; pass++) {
        if (forward && key > slots) key = 1;
        if (!forward && key <= 0) key = slots;
        bool found = false;
        for (int step = 0; step < list.size(); step++) {
            const int index = forward ? step : list.size() - 1 - step;
            if (list[index]->powerEnabled && list[index]->numberKey == key) {
                choosedPower = index;
                found = true;
            }
        }
        if (found) return true;
        key += forward ? 1 : -1;
    }
    return false;
}

void otherPowers::powerChanged() {
    if (!settings.changePowersEnabled) return;
    selection = true;
    powerSelectionTimer = selectedIconSeconds;
    if (grabObjectsManager) grabObjectsManager->checkIfDropObjectIfNotPhysical(false);
    const List<Shared<Powers>>& list = shootsettings.powersList;
    // An index outside the list leaves no current power. The HUD then keeps its last picture,
    // because showCurrentPowerOnHud returns early without one.
    currentPower = choosedPower >= 0 && choosedPower < list.size() ? list[choosedPower] : Shared<Powers>{};
    showCurrentPowerOnHud();
    if (shootsettings.selectedPowerIcon && currentPower)
        shootsettings.selectedPowerIcon->setPicture(currentPower->texture);
    setSelectedPowerIconState(true);
    // The locks were gathered with the previous power's tag and limit, so they must not carry over
    // to the new one.
    removeLocatedEnemiesIcons();
    checkParableTrayectory(true);
}

void otherPowers::showCurrentPowerOnHud() {
    const Ref<Image> hud = shootsettings.selectedPowerHud;
    if (!hud || !currentPower) return;
    hud->setPicture(currentPower->texture);
    hud->object->setActive(true);
}

void otherPowers::hidePowerOnHud() {
    if (shootsettings.selectedPowerIcon) shootsettings.selectedPowerIcon->setPicture({});
    if (!shootsettings.selectedPowerHud) return;
    shootsettings.selectedPowerHud->setPicture({});
    shootsettings.selectedPowerHud->object->setActive(false);
}

void otherPowers::setSelectedPowerIconState(bool state) {
    if (shootsettings.selectedPowerIcon) shootsettings.selectedPowerIcon->object->setActive(state);
}

// Each call takes one frame's time off the timer. At 0.2 s a frame, 0.5 falls to 0.3, 0.1 and then
// below zero, so the third call hides the icon and rearms the timer.
void otherPowers::flashSelectedPowerIcon() {
    if (!selection) return;
    powerSelectionTimer -= Clock::frameTime();
    if (powerSelectionTimer >= 0) return;
    powerSelectionTimer = selectedIconSeconds;
    selection = false;
    setSelectedPowerIconState(false);
}

void otherPowers::updateAmountPowersEnabled() {
    // Capped at the slots: 7 enabled powers with 5 slots count as 5.
    amountPowersEnabled = std::min(getNumberOfPowersAvailable(), shootsettings.powersSlotsAmount);
}

int otherPowers::getNumberOfPowersAvailable() const {
    int count = 0;
    for (const Shared<Powers>& power : shootsettings.powersList)
        count += power->powerEnabled;
    return count;
}

// Relies on amountPowersEnabled being current, since a stale zero would hide the HUD and choose
// nothing. First means first in the list, not the lowest number key.
void otherPowers::setFirstPowerAvailable() {
    if (amountPowersEnabled <= 0) {
        hidePowerOnHud();
        return;
    }
    const List<Shared<Powers>>& list = shootsettings.powersList;
    for (int index = 0; index < list.size(); index++) {
        if (!list[index]->powerEnabled) continue;
        choosedPower = index;
        break;
    }
    powerChanged();
}

// A key goes to the last enabled power that has it, in list order.
void otherPowers::checkNumberKeys() {
    if (!changePowersWithNumberKeysActive) return;
    const List<Shared<Powers>>& list = shootsettings.powersList;
    for (int key = 1; key <= shootsettings.powersSlotsAmount; key++) {
        if (!Input::pressedByName(std::to_string(key))) continue;
        for (int index = 0; index < list.size(); index++) {
            // Skipping the chosen index means that pressing the current power's own key does not
            // flash the icon or clear locks again.
            if (list[index]->numberKey != key || index == choosedPower || !list[index]->powerEnabled) continue;
            choosedPower = index;
            powerChanged();
        }
    }
}

// A swipe across the zone: to the right is the previous power, to the left the next.
void otherPowers::checkSwipes() {
    const List<Touch> touches = touchJoystick::touchesAndMouse();
    bool& touching = shootsettings.touching;
    for (const Touch& touch : touches) {
        // Only the start has to lie in the zone; the finger may lift outside it. The touching flag
        // lives in shootsettings, so a swipe can span several calls.
        if (touch.phase == TouchPhase::began && !touching && touchZoneRect.contains(touch.position)) {
            swipeStartPos = Vec3(touch.position.x, touch.position.y, 0);
            touching = true;
        }
        if (!touch.isOver() || !touching) continue;
        const float travel = touch.position.x - swipeStartPos.x;
        // Only sideways travel counts. With minSwipeDist 50, a swipe from x 400 to x 330 travels
        // -70 and picks the next power, while one to x 370 is too short and does nothing.
        if (std::abs(travel) > shootsettings.minSwipeDist) travel > 0 ? choosePreviousPower() : chooseNextPower();
        touching = false;
    }
}

void otherPowers::setHudZone() {
    if (!shootsettings.hudZone) return;
    const Vec3 centre = shootsettings.hudZone->position();
    const Vec2 size = shootsettings.touchZoneSize;
    // Turns a centre into the corner the rectangle starts from: centre (200, 100) with size 80 by
    // 40 gives a corner at (160, 80).
    touchZoneRect = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// The powers wheel's operations.

void otherPowers::setPower(Shared<Powers> power) {
    // Matches by name among enabled powers, the last match winning. Without a match the current
    // power stays and is simply shown again.
    const List<Shared<Powers>>& list = shootsettings.powersList;
    for (int index = 0; index < list.size(); index++) {
        if (!list[index]->powerEnabled || list[index]->Name != power->Name) continue;
        choosedPower = index;
        currentPower = list[index];
    }
    showCurrentPowerOnHud();
}

void otherPowers::changePowerState(Shared<Powers> power, int numberKey, bool value, int index) {
    for (const Shared<Powers>& each : shootsettings.powersList) {
        if (each->Name != power->Name) continue;
        each->numberKey = numberKey;
        each->powerEnabled = value;
    }
    // Here index is the change in the number of enabled powers, not a place in the list, so the
    // caller must pass a step that agrees with value.
    amountPowersEnabled += index;
    // A current power taken out of its slot gives way to the one before it.
    if (amountPowersEnabled > 0 && !value && currentPower && currentPower->Name == power->Name) {
        // The loop above has already overwritten numberKey, so the search starts just below the
        // key passed in, not the one the power had before.
        if (!chooseByKey(currentPower->numberKey - 1, false)) return;
        powerChanged();
    }
    if (amountPowersEnabled == 0) hidePowerOnHud();
    if (amountPowersEnabled != 1) return;
    const List<Shared<Powers>>& list = shootsettings.powersList;
    // With a single power left enabled, it becomes current without the icon flash that
    // powerChanged would bring.
    for (int each = 0; each < list.size(); each++) {
        if (!list[each]->powerEnabled) continue;
        choosedPower = each;
        currentPower = list[each];
    }
    showCurrentPowerOnHud();
}

void otherPowers::enableRegularPowerListElement(const std::string& powerName) {
    const List<Shared<Powers>>& list = shootsettings.powersList;
    for (int index = 0; index < list.size(); index++) {
        // A power that is already enabled is passed over, so a repeated call neither touches its
        // slot nor makes it current again.
        if (list[index]->Name != powerName || list[index]->powerEnabled) continue;
        list[index]->powerEnabled = true;
        if (powersManager) powersManager->enableOrDisablePowerSlot(powerName, true);
        updateAmountPowersEnabled();
        choosedPower = index;
        powerChanged();
        showCurrentPowerOnHud();
        return;
    }
}

void otherPowers::disableRegularPowerListElement(const std::string& powerName) {
    for (const Shared<Powers>& power : shootsettings.powersList) {
        if (power->Name != powerName || !power->powerEnabled) continue;
        power->powerEnabled = false;
        if (powersManager) powersManager->enableOrDisablePowerSlot(powerName, false);
        // The recount reads the powerEnabled flags, so it has to come after the flag is cleared.
        updateAmountPowersEnabled();
        return;
    }
}

// Changes the flags alone; amountPowersEnabled keeps its old value until updateAmountPowersEnabled
// is called.
void otherPowers::enableOrDisableAllPowers(bool state) {
    for (const Shared<Powers>& power : shootsettings.powersList)
        power->powerEnabled = state;
}

} // namespace game
