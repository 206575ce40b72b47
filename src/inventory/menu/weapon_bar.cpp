/*
 * Keeps the row of weapon slots: builds it from a template, fills and frees slots, and moves the
 * one bar object between the inventory panel and the HUD. Filling and releasing depend on
 * activatingDualWeaponSlot, which is set beforehand: while it is true a fill makes a pair, and a
 * release takes away the left weapon alone. Slots are addressed by list position from 0 or by
 * number key, and weaponSlotIndexOfKey turns the second into the first. buildWeaponBar has to run
 * before there are slots to work on.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// The limit of ten slots matches the ten number keys, 1 to 9 and then 0; an eleventh slot would
// share key 0 with the tenth.
CONCERN(inventoryManager,
        FIELDS(storePickedWeaponsOnInventory, (numberWeaponsSlots, "", 0, 10), weaponSlotTemplate,
               inventoryWeaponsSlots, weaponSlotsParentOnInventory, weaponSlotsParentOutOfInventory,
               (weaponSlotsParentScale, "", 0), showWeaponSlotsAlways, showWeaponSlotsWhenChangingWepaons,
               (showWepaonSlotsParentDuration, "s", 0), slotWeaponSelectedIcon, setWeaponSlotsAlphaValueOutOfInventory,
               (weaponSlotsAlphaValueOutOfInventory, "", 0, 1)),
        STATE(secondaryWeaponSlotInfoList, activatingDualWeaponSlot, currentRighWeaponName, currentLeftWeaponName,
              currentIKWeaponSystem, currentWeaponSlotToMoveInventoryObject),
        METHODS(equipCurrentObject, unEquipCurrentObject, stopShowWeaponSlotsParentWhenWeaponSelected,
                checkToEnableOrDisableWeaponSlotsParentOutOfInventory, enableOrDisableWeaponSlotsParentOutOfInventory,
                selectWeaponByPressingSlotWeapon));

namespace {

/// Slot n, counting from 1, has number key n, and the tenth and any later one key 0.
int numberKeyOfSlot(int index) { return index < 9 ? index + 1 : 0; }

// The reverse of numberKeyOfSlot for ten slots: key 3 gives position 2 and key 0 gives position 9.
// The result is not checked against the length of the bar, so callers go through
// weaponSlotIndexOfKey.
int slotIndexOfKey(int numberKey) { return numberKey == 0 ? 9 : numberKey - 1; }

} // namespace

// Clones one slot per number, then equips the weapons that the inventory already marks as
// equipped. The slots must exist first, because equipping needs somewhere to put the weapon.
void inventoryManager::buildWeaponBar() {
    for (int i = 1; i <= numberWeaponsSlots; ++i) {
        const Ref<SceneObject> slotObject = clone(weaponSlotTemplate, weaponSlotTemplate->parent());
        slotObject->setName("Weapon Slot " + std::to_string(i));
        slotObject->setLocalPose(Vec3{}, Quat::identity);
        slotObject->setLocalScale(Vec3::one);
        slotObject->setActive(true);
        const Shared<secondaryWeaponSlotInfo> slot = slotObject->get<inventoryWeaponSlotElement>()->secondarySlotInfo;
        // The record keeps its own scene object, which clicks and drops are later compared with to
        // find the slot.
        if (!slot->slot) slot->slot = slotObject;
        // Gives each clone the same empty state that a released slot has, whatever the template
        // was showing.
        freeWeaponSlot(*slot);
        slot->iconNumberKeyText->setText(fmt::format("[{}]", numberKeyOfSlot(i - 1)));
        if (const Ref<Button> button = slotObject->get<Button>())
            button->onClick.subscribe(this, [this, slotObject] { selectWeaponByPressingSlotWeapon(slotObject); });
        secondaryWeaponSlotInfoList.add(slot);
    }
    touchPlatform = touchJoystick::checkTouchPlatform();
    // Hidden only after the cloning; the clones are switched on one by one above.
    weaponSlotTemplate->setActive(false);
    // Walks a copy, so that equipping may change inventoryList without upsetting the loop.
    // equipCurrentObject works on currentInventoryObject, which is why each record is made current
    // first.
    for (const Shared<inventoryInfo>& slot : List<Shared<inventoryInfo>>(inventoryList)) {
        if (!slot->canBeEquiped || !slot->isEquiped || !slot->isWeapon) continue;
        currentInventoryObject = slot;
        equipCurrentObject();
    }
}

// Filling and releasing a slot.

void inventoryManager::updateWeaponSlotInfo(int weaponSlotIndex, Shared<inventoryInfo> currentWeaponSlotToMove,
                                            Shared<secondaryWeaponSlotInfo> weaponSlotToUnEquip,
                                            Ref<playerWeaponSystem> secondaryWeaponToEquip) {
    // Filling needs a valid position and a record. If either is missing, the call becomes a
    // release of the slot passed in, and with no such slot it does nothing.
    if (weaponSlotIndex >= 0 && currentWeaponSlotToMove && secondaryWeaponSlotInfoList.hasIndex(weaponSlotIndex))
        fillWeaponSlot(weaponSlotIndex, currentWeaponSlotToMove, secondaryWeaponToEquip);
    else if (weaponSlotToUnEquip)
        releaseWeaponSlot(weaponSlotToUnEquip);
}

// The record supplies the main weapon, which is the right one of a pair. For a pair, left must be
// a real weapon, as it is read without a test; for a single weapon it is not used.
void inventoryManager::fillWeaponSlot(int index, Shared<inventoryInfo> record, Ref<playerWeaponSystem> left) {
    secondaryWeaponSlotInfo& slot = *secondaryWeaponSlotInfoList[index];
    const Ref<playerWeaponSystem> main = record->IKWeaponManager->getWeaponSystemManager();
    slot.slotActive = true;
    // A pair goes by the name of its main weapon, so look-ups by Name do not find it under the
    // left one.
    slot.Name = record->Name;
    slot.weaponSystem = main;
    // The mode flag is copied into the slot, so the slot remains a pair after the flag has been
    // cleared.
    slot.dualWeaponSlotActive = activatingDualWeaponSlot;
    slot.weaponInventoryInfo = record;
    if (activatingDualWeaponSlot) {
        slot.secondaryWeaponSystem = left;
        slot.weaponAmmoText->setText("");
        slot.dualRightWeaponIcon->setTexture(main->getWeaponInventorySlotIcon());
        slot.dualLeftWeaponIcon->setTexture(left->getWeaponInventorySlotIcon());
        slot.rightWeaponName = main->getWeaponSystemName();
        slot.leftWeaponName = left->getWeaponSystemName();
    } else {
        showSingleWeapon(slot);
    }
    setActiveIfPresent(slot.weaponAmmoTextContent, main->weaponSettings.weaponUsesAmmo);
    setActiveIfPresent(slot.slotMainSingleContent, !slot.dualWeaponSlotActive);
    setActiveIfPresent(slot.slotMainDualContent, slot.dualWeaponSlotActive);
    // Both weapons of a pair get the same key: in the slot at position 2, each answers to key 3.
    const int numberKey = numberKeyOfSlot(index);
    main->setNumberKey(numberKey);
    if (slot.dualWeaponSlotActive) left->setNumberKey(numberKey);
}

// Reads slot.weaponSystem, which must be set already. Clearing the second weapon and both pair
// names lets the same method split a pair.
void inventoryManager::showSingleWeapon(secondaryWeaponSlotInfo& slot) {
    slot.weaponAmmoText->setText(slot.weaponSystem->getCurrentAmmoText());
    slot.weaponIcon->setTexture(slot.weaponSystem->getWeaponIcon());
    slot.secondaryWeaponSystem = {};
    slot.rightWeaponName.clear();
    slot.leftWeaponName.clear();
}

/// A free slot keeps its pair fields, which dragging reads.
void inventoryManager::freeWeaponSlot(secondaryWeaponSlotInfo& slot) {
    slot.slotActive = false;
    slot.weaponSystem = {};
    slot.Name.clear();
    slot.weaponAmmoText->setText("");
    slot.weaponIcon->setTexture({});
    slot.weaponInventoryInfo = nullptr;
    setActiveIfPresent(slot.slotMainSingleContent, false);
    setActiveIfPresent(slot.slotMainDualContent, false);
}

// The mode flag decides, not the slot's own pair mark: with the flag off, a pair is emptied whole.
void inventoryManager::releaseWeaponSlot(Shared<secondaryWeaponSlotInfo> slot) {
    if (!activatingDualWeaponSlot) return freeWeaponSlot(*slot);
    // The pair turns back into a single slot of its main weapon.
    showSingleWeapon(*slot);
    setActiveIfPresent(slot->slotMainSingleContent, true);
    setActiveIfPresent(slot->slotMainDualContent, false);
    slot->dualWeaponSlotActive = false;
}

// Nothing happens if the bar is full or the record is null. The mode flag is set just for the fill
// and cleared afterwards, so that a later release does not mistake its slot for a pair.
void inventoryManager::fillFirstFreeWeaponSlot(Shared<inventoryInfo> record, Ref<playerWeaponSystem> left, bool dual) {
    const int free = secondaryWeaponSlotInfoList.indexWhere(
        [](const Shared<secondaryWeaponSlotInfo>& slot) { return !slot->slotActive; });
    if (free < 0 || !record) return;
    activatingDualWeaponSlot = dual;
    fillWeaponSlot(free, record, left);
    activatingDualWeaponSlot = false;
}

// Look-ups.

int inventoryManager::weaponSlotIndexOfKey(int numberKey) const {
    // On a bar of 5 slots, key 7 gives position 6, which does not exist, so the result is -1.
    const int index = slotIndexOfKey(numberKey);
    return secondaryWeaponSlotInfoList.hasIndex(index) ? index : -1;
}

Shared<inventoryManager::secondaryWeaponSlotInfo>
inventoryManager::activeWeaponSlotNamed(const std::string& name) const {
    return secondaryWeaponSlotInfoList.find(
        [&](const Shared<secondaryWeaponSlotInfo>& slot) { return slot->slotActive && slot->Name == name; });
}

// Goes through the whole list without stopping, so of several weapon records with the same name
// the last one wins. The result is null if there is none.
Shared<inventoryInfo> inventoryManager::lastWeaponSlotNamed(const std::string& name) const {
    Shared<inventoryInfo> found;
    for (const Shared<inventoryInfo>& slot : inventoryList)
        if (slot->isWeapon && slot->Name == name) found = slot;
    return found;
}

// Returns -1 for a weapon the manager does not have, which cannot be confused with key 0.
int inventoryManager::numberKeyOfWeapon(const std::string& weaponName) const {
    const Ref<IKWeaponSystem> weapon = weaponsManager->getIKWeaponSystem(weaponName);
    return weapon ? weapon->getWeaponSystemKeyNumber() : -1;
}

// What the weapons manager reports.

void inventoryManager::updateWeaponSlotAmmo(int weaponSlotIndex) {
    // The argument is a position in the list, not a number key; one outside the bar is ignored.
    if (!secondaryWeaponSlotInfoList.hasIndex(weaponSlotIndex)) return;
    const secondaryWeaponSlotInfo& slot = *secondaryWeaponSlotInfoList[weaponSlotIndex];
    // A free slot has no weapon to read.
    if (slot.slotActive) slot.weaponAmmoText->setText(slot.weaponSystem->getCurrentAmmoText());
}

// Pairs and free slots are passed over. An empty argument rules no name out, and an empty result
// means that no slot fits.
std::string inventoryManager::getFirstSingleWeaponSlot(const std::string& weaponNameToAvoid) const {
    const Shared<secondaryWeaponSlotInfo> found =
        secondaryWeaponSlotInfoList.find([&](const Shared<secondaryWeaponSlotInfo>& slot) {
            return slot->slotActive && !slot->dualWeaponSlotActive &&
                   (weaponNameToAvoid.empty() || slot->Name != weaponNameToAvoid);
        });
    return found ? found->Name : std::string();
}

// Despite its name, weaponSlotIndex is a number key here: 1 marks the first slot and 0 the tenth.
// A key without a slot gives -1, which matches no position, so every mark is switched off.
void inventoryManager::updateWeaponCurrentlySelectedIcon(int weaponSlotIndex, bool activeCurrentWeaponSlot) {
    const int chosen = weaponSlotIndexOfKey(weaponSlotIndex);
    const bool shown = activeCurrentWeaponSlot && weaponsManager->checkIfWeaponsAvailable();
    for (int i = 0; i < secondaryWeaponSlotInfoList.size(); ++i)
        setActiveIfPresent(secondaryWeaponSlotInfoList[i]->weaponCurrentlySelectedIcon, shown && i == chosen);
}

void inventoryManager::disableCurrentlySelectedIcon() {
    for (const Shared<secondaryWeaponSlotInfo>& slot : secondaryWeaponSlotInfoList)
        setActiveIfPresent(slot->weaponCurrentlySelectedIcon, false);
}

void inventoryManager::selectWeaponByPressingSlotWeapon(Ref<SceneObject> buttonToCheck) {
    // With the inventory open, a press on the bar does not switch weapons.
    if (inventoryOpened) return;
    // Goes over a copy of the list, so that changing the weapon may alter the bar during the loop.
    for (const Shared<secondaryWeaponSlotInfo>& slot :
         List<Shared<secondaryWeaponSlotInfo>>(secondaryWeaponSlotInfoList))
        if (slot->slot == buttonToCheck) weaponsManager->changeCurrentWeaponByName(slot->Name);
}

// The bar on the HUD.

void inventoryManager::showWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex) {
    if (!showWeaponSlotsWhenChangingWepaons) return;
    // An earlier showing is stopped first, so its timer cannot put the bar away in the middle of
    // the new one.
    weaponSlotsShow.stop();
    // A number key beyond a shorter bar has no slot to show.
    if (!inventoryOpened && weaponSlotIndexOfKey(weaponSlotIndex) >= 0)
        restart(weaponSlotsShow, showWeaponSlotsFor(weaponSlotIndex));
}

void inventoryManager::stopShowWeaponSlotsParentWhenWeaponSelected() { weaponSlotsShow.stop(); }

// Puts the bar on the HUD, marks the chosen slot, waits and puts the bar back. A bar that is
// always shown stays where it is, and just the selection icon goes.
Sequence inventoryManager::showWeaponSlotsFor(int numberKey) {
    moveWeaponBarOutOfInventory();
    slotWeaponSelectedIcon->setActive(true);
    slotWeaponSelectedIcon->setLocalScale(Vec3::one * weaponSlotsParentScale);
    updateWeaponCurrentlySelectedIcon(numberKey, true);
    co_await seconds(0.001f); // Once the bar's layout has placed the slots.
    const int index = weaponSlotIndexOfKey(numberKey);
    if (index >= 0)
        slotWeaponSelectedIcon->setPosition(
            secondaryWeaponSlotInfoList[index]->weaponSlotSelectedIconPosition->position());
    co_await seconds(showWepaonSlotsParentDuration);
    if (!showWeaponSlotsAlways) moveWeaponBarIntoInventory();
    // Needed for the bar that stays, since the icon is otherwise hidden by
    // moveWeaponBarIntoInventory.
    slotWeaponSelectedIcon->setActive(false);
}

void inventoryManager::checkToEnableOrDisableWeaponSlotsParentOutOfInventory(bool state) {
    if (showWeaponSlotsAlways) enableOrDisableWeaponSlotsParentOutOfInventory(state);
}

void inventoryManager::enableOrDisableWeaponSlotsParentOutOfInventory(bool state) {
    setActiveIfPresent(weaponSlotsParentOutOfInventory, state);
}

void inventoryManager::moveWeaponBarOutOfInventory() {
    placeWeaponBarUnder(weaponSlotsParentOutOfInventory, weaponSlotsParentScale);
    if (setWeaponSlotsAlphaValueOutOfInventory) setWeaponSlotsAlpha(weaponSlotsAlphaValueOutOfInventory);
}

// Undoes moveWeaponBarOutOfInventory: scale and opacity return to 1. Both test the same setting,
// so with it off neither touches the opacity.
void inventoryManager::moveWeaponBarIntoInventory() {
    placeWeaponBarUnder(weaponSlotsParentOnInventory, 1);
    setActiveIfPresent(slotWeaponSelectedIcon, false);
    if (setWeaponSlotsAlphaValueOutOfInventory) setWeaponSlotsAlpha(1);
}

// There is one bar, not a copy for each place. Scale and position are set after the new parent,
// because they are relative to it.
void inventoryManager::placeWeaponBarUnder(Ref<Transform> parent, float scale) {
    inventoryWeaponsSlots->setParentLocal(parent);
    inventoryWeaponsSlots->setLocalScale(Vec3::one * scale);
    inventoryWeaponsSlots->setLocalPosition(Vec3{});
}

// Fades the backgrounds alone; icons and texts keep their own opacity.
void inventoryManager::setWeaponSlotsAlpha(float alpha) {
    for (const Shared<secondaryWeaponSlotInfo>& slot : secondaryWeaponSlotInfoList)
        if (slot->backgroundImage) slot->backgroundImage->setAlpha(alpha);
}

} // namespace game
