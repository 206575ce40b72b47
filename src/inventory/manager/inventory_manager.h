#pragma once

#include "game.h"
#include "inventory/manager/inventory_settings.h"
#include "inventory/manager/saved_inventory.h"

namespace platform {
class Button;
class Text;
} // namespace platform

namespace game {

/// What a player carries: an ordered list of slots, each holding units of one catalogue kind or nothing, with the
/// menu that shows them, the examine view, using, dropping and combining, the weapon bar that equipped weapons take,
/// and the start list that a save replaces. Pickups, givers, the bank and the weapons manager call it.
class inventoryManager : public Component,
                         public inventory::manager::SlotSettings,
                         public inventory::manager::MenuSettings,
                         public inventory::manager::UseSettings,
                         public inventory::manager::WeaponBarSettings,
                         public inventory::manager::DragSettings,
                         public inventory::manager::StartListSettings {
public:
    using secondaryWeaponSlotInfo = inventory::secondaryWeaponSlotInfo;

    // Lifecycle (slots.cpp).

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Picking up and room (slots.cpp). Amounts are units.

    /// Stores a copy of the kind with its amount; the units taken. The record given is left as it was.
    int tryToPickUpObject(Shared<inventoryInfo> inventoryObjectToPickup);
    /// The catalogue kind of that name, letter case ignored, with `customAmountToUSe` units; nothing when none.
    void tryToPickUpObjectByName(std::string objectName);
    /// Truncated toward zero.
    void setCustomAmountToUse(float customAmount);
    bool isInventoryFull() const;
    bool checkIfObjectCanBeStored(Ref<SceneObject> inventoryObjectMesh, int amountToStore) const;
    void showInventoryFullMessage();
    /// More slots, with their widgets; ignored with `infiniteSlots`.
    void addInventoryExtraSpace(int amount);
    bool inventoryContainsObject(Ref<SceneObject> objectToCheck) const;
    /// 1 with `infiniteSlots`, else the empty slots.
    int getNumberOfFreeSlots() const;
    int getRealAmountOfFreeSlots() const;
    /// `amountPerSlot` less the last slot of that kind; -1 when no slot holds it.
    int freeSpaceInSlot(Ref<SceneObject> inventoryObjectMesh) const;
    void updateAmountsInventoryPanel();
    void updateAmount(Ref<Text> textAmount, int amount);
    /// Empties a slot and forgets it as the current object.
    void removeButton(Shared<inventoryInfo> currentObj);
    void addNewInventoryObject();
    void updateComponent() {}

    // Slot upkeep (slots.cpp), run after every change of amounts.

    /// Splits amounts over `amountPerSlot`.
    void checkInventoryAmountPerSpace();
    /// Appends empty slots up to `inventorySlotAmount`.
    void checkRemainigEmptyInventorySlots();
    /// Moves empty slots behind the filled ones and binds the widgets again.
    void checkEmptySlots();
    void updateFullInventorySlots();
    /// Fills slot `index`, or the first empty one when it is below 0, with units of a kind; returns that slot, or none
    /// when there was none to fill.
    Shared<inventoryInfo> addObjectToInventory(Shared<inventoryInfo> objectToAdd, int amountToTake, int index);
    void createInventoryIcon(Shared<inventoryInfo> currentInventoryInfo, int index);

    // The menu and the examine view (menu/menu.cpp, menu/examine.cpp).

    void inputOpenOrCloseInventory();
    void openOrCLoseInventoryFromTouch();
    void openOrCloseInventory(bool state);
    bool isInventoryMenuOpened() const { return inventoryOpened; }
    /// Selects the slot of that button.
    void getPressedButton(Ref<Button> buttonObj);
    void setObjectInfo(Shared<inventoryInfo> currentInventoryObjectInfo);
    void examineCurrentObject(bool state);
    void examineCurrentPickupObject(Shared<inventoryInfo> inventoryObjectToPickup);
    void setCurrentPickupObject(Ref<pickUpObject> newPickupObject) { currentPickupObject = newPickupObject; }
    void confirmToPickCurrentObjectInExaminingPanel();
    bool playerIsExaminingInventoryObject() const { return examiningObject; }
    void zoomInEnabled() { zoomingIn = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }
    void inputSetZoomInState(bool state);
    void inputSetZoomOutState(bool state);
    void enableObjectRotation();
    void disableObjectRotation() { enableRotation = false; }
    void stopObjectInCameraPositionMovevement();
    void stopObjectInCameraRotationMovevement();
    void destroyObjectInCamera();
    void setEquipButtonState(bool state);
    void setMenuIconElementPressedState(bool state);
    bool isCurrentObjectNotNull() const;
    void disableCurrentObjectInfo();
    /// The bank box hands itself over, and this player becomes its user.
    void setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankSceneObject);
    void openOrCloseInventoryBankMenu(bool state);

    // Using, dropping and combining (using.cpp, dropping.cpp, combining.cpp).

    void setCurrentUseInventorySceneObject(Ref<SceneObject> obj);
    /// The first slot of the kind whose identity object is `obj` becomes current.
    void setCurrenObjectByTemplate(Ref<SceneObject> obj);
    void searchForObjectNeed(Ref<SceneObject> obj);
    void useCurrentObject();
    void removeCurrentInventoryObject();
    void removeCurrentUseInventoryObject();
    void checkCurrentUseInventoryObject();
    void useCurrentObjectByButton(Ref<Widget> menuPosition);
    void dropCurrentObject(Ref<Widget> menuPosition);
    void dropAllUnitsObjectAtOnce();
    void discardCurrentObject();
    void setCombiningObjectsState(bool state);
    void enableNumberOfObjectsToUseMenu(Ref<Widget> menuPosition);
    void addObjectToUse();
    void removeObjectToUse();
    void setAllAmountObjectToUse();
    void startToAddObjectToUse() { addingObjectToUse = true; }
    void stopToAddObjectToUse();
    void startToRemoveObjectToUse() { removinvObjectToUse = true; }
    void stopToRemoveObjectToUse();
    void disableNumberOfObjectsToUseMenu();
    void resetNumberOfObjectsToUse();
    void resetAndDisableNumberOfObjectsToUseMenu();
    void setNumberOfObjectsToUseText(int amount);
    /// The weapons manager dropped this weapon, or the pair it belongs to.
    void dropEquipByName(const std::string& equipName, int amount);
    void moveObjectToBank(int objectToMoveIndex, int amountToMove);
    void dropAllInventory();
    void showObjectMessage(std::string message, float messageDuration, Ref<SceneObject> messagePanel);
    void combineCurrentObject();
    void disableObjectsToCombineIcon();
    void setCombineIcontPressedState(bool state, Shared<inventoryInfo> inventoryObjectToCombine);

    // Equipping and the weapon bar (menu/equipping.cpp, menu/weapon_bar.cpp).

    void equipCurrentObject();
    void unEquipCurrentObject();
    void unEquipObjectByName(const std::string& objectToUnequipName);
    void updateSingleWeaponSlotInfo(const std::string& currentRighWeaponName, const std::string& currentLeftWeaponName);
    void updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(const std::string& currentRighWeaponName);
    void updateDualWeaponSlotInfo(const std::string& currentRighWeaponName, const std::string& currentLeftWeaponName);
    /// Bar slot from 0; outside the bar nothing happens.
    void updateWeaponSlotAmmo(int weaponSlotIndex);
    /// The first single weapon's name, other than that one; empty when none.
    std::string getFirstSingleWeaponSlot(const std::string& weaponNameToAvoid) const;
    /// Number keys from here on: 1 to 9, and 0 for the tenth slot.
    void showWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex);
    void stopShowWeaponSlotsParentWhenWeaponSelected();
    void updateWeaponCurrentlySelectedIcon(int weaponSlotIndex, bool activeCurrentWeaponSlot);
    void disableCurrentlySelectedIcon();
    void checkToEnableOrDisableWeaponSlotsParentOutOfInventory(bool state);
    void enableOrDisableWeaponSlotsParentOutOfInventory(bool state);
    void selectWeaponByPressingSlotWeapon(Ref<SceneObject> buttonToCheck);
    void updateWeaponSlotInfo(int weaponSlotIndex, Shared<inventoryInfo> currentWeaponSlotToMove,
                              Shared<secondaryWeaponSlotInfo> weaponSlotToUnEquip,
                              Ref<playerWeaponSystem> secondaryWeaponToEquip);

    // Dragging onto the bar (menu/weapon_drag.cpp).

    void checkDroppedWeaponSlot();
    void resetDragAndDropWeaponSlotState();

    // The start list, loading and saving (start_list.cpp).

    /// The start's slots, each a copy of its catalogue kind; entries not to add leave the list.
    void buildSlotsFromStartList();
    persistanceInventoryListByPlayerInfo getPersistanceInventoryList() const;
    void setInventorySlotAmountValue(int newValue) { inventorySlotAmount = newValue; }
    persistanceInventoryListByPlayerInfo getPersistanceInventoryListElement() const;
    void saveCurrentInventoryListToFile();
    void addNewInventoryObjectToInventoryListManagerList();
    void setAddAllObjectEnabledState(bool state);
    void setAddObjectEnabledState(int objectIndex);
    void setEquippedObjectState(int objectIndex, bool state);
    void setEquippedObjectState(int objectIndex);
    void getInventoryListManagerList();
    /// Slot i becomes a copy of entry i; slots past the list's end become empty.
    void setNewInventoryList(const List<Shared<inventoryInfo>>& newInventoryList);

private:
    // Start-up steps.
    void loadSavedInventory();
    void normaliseSlots();
    void recreateWidgets();

    // Picking up.
    int reOrderInventoryList(Shared<inventoryInfo> objectInfo, int amount, int index);
    void addToSlot(Shared<inventoryInfo> slot, const inventoryInfo& picked);
    int firstEmptySlotIndex() const;
    /// The last slot of that kind; -1 when none.
    int lastSlotIndexOf(Ref<SceneObject> kind) const;
    void createMissingWidgets();
    /// Writes a slot into its widget, when it has one.
    void showInWidget(const inventoryInfo& slot);
    Ref<IKWeaponSystem> weaponOf(const inventoryInfo& slot) const;
    Sequence fullMessageFor(float seconds);

    // The menu.
    void startWithMenuClosed();
    void applyPlayerMenuState(bool open);
    void takeExaminedPickup();
    void rotateObjectInCamera();
    void zoomObjectInCamera();
    float baseFovOf() const;
    void checkResetCameraFov(float targetValue);
    Sequence placeObjectInCamera();
    Sequence rotateObjectInCameraToStart();
    Sequence moveFovTo(float targetValue);
    void showActionTints(const inventoryInfo& info);
    void tintButton(Ref<Image> image, bool usable) const;

    // Using and dropping.
    void useUnitsOn(Ref<useInventoryObject> device, Shared<inventoryInfo> slot, int units);
    void useMessage(const std::string& message); ///< A key of the language files.
    bool numberMenuShownAt(Ref<Widget> menuPosition) const;
    /// Rewrites the amount, and empties the slot at 0.
    void takeUnitsFromSlot(Shared<inventoryInfo> slot, int units);
    /// Takes out the units of the number-of-objects menu, at most all of the current slot's.
    void dropCurrentUnits(bool instantiateInventoryObjectTemplate);
    void spawnDroppedUnits(const inventoryInfo& slot);
    void dropObject(Ref<SceneObject> dropTemplate, Vec3 position, int amount);
    void givePickupItsUnits(Ref<SceneObject> dropped, int amountPerUnit, int amount);
    void refillSlotAfterDrop(Shared<inventoryInfo> slot);
    void stepNumberOfObjectsToUse();
    Shared<inventoryInfo> combinationOf(const inventoryInfo& first) const;
    /// Returns the slot that took the unit, or none.
    Shared<inventoryInfo> addCombinedUnit(const Shared<inventoryInfo>& result);
    bool hasRoomOnStack(const Shared<inventoryInfo>& kind) const; ///< The kind's last slot takes one more unit.
    void combineMessage(const std::string& message); ///< A key of the language files.
    Sequence messageFor(std::string message, float messageDuration, Ref<SceneObject> messagePanel);

    // The weapon bar.
    void buildWeaponBar();
    void fillWeaponSlot(int index, Shared<inventoryInfo> record, Ref<playerWeaponSystem> left);
    void showSingleWeapon(secondaryWeaponSlotInfo& slot);
    void freeWeaponSlot(secondaryWeaponSlotInfo& slot);
    void releaseWeaponSlot(Shared<secondaryWeaponSlotInfo> slot);
    void releaseWeaponSlotNamed(const std::string& name);
    void fillFirstFreeWeaponSlot(Shared<inventoryInfo> record, Ref<playerWeaponSystem> left, bool dual);
    void takeWeaponOutOfOtherSlots(const std::string& name, Shared<secondaryWeaponSlotInfo> pairSlot);
    /// The bar slot of a number key; -1 beyond the bar.
    int weaponSlotIndexOfKey(int numberKey) const;
    int numberKeyOfWeapon(const std::string& weaponName) const;
    Shared<secondaryWeaponSlotInfo> activeWeaponSlotNamed(const std::string& name) const;
    /// The last weapon slot of the inventory with that name.
    Shared<inventoryInfo> lastWeaponSlotNamed(const std::string& name) const;
    void moveWeaponBarOutOfInventory();
    void moveWeaponBarIntoInventory();
    void placeWeaponBarUnder(Ref<Transform> parent, float scale);
    void setWeaponSlotsAlpha(float alpha);
    Sequence showWeaponSlotsFor(int numberKey);
    void removeLeftWeaponOfPair(Shared<secondaryWeaponSlotInfo> slot);

    // Dragging.
    void checkWeaponDragging();
    void beginDrag(Vec2 position);
    void showDragImage(Asset<Texture> icon);
    void placeDragImageAt(Vec2 position);
    void endDrag(Vec2 position);
    void takeOffBar();
    void moveBarSlotTo(int targetIndex);
    void equipDraggedOnto(int targetIndex);

    SequenceHandle fullMessage;
    SequenceHandle objectMessage;
    SequenceHandle objectFlyIn;
    SequenceHandle objectSpinIn;
    SequenceHandle fovChange;
    SequenceHandle weaponSlotsShow;
};

} // namespace game
