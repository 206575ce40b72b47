/*
 * Opens and closes the inventory menu and keeps its detail area in step with the selected slot.
 * openOrCloseInventory resets the view both ways and leaves no object selected. A press in the
 * grid then goes through getPressedButton to setObjectInfo, which records the selection, fills the
 * texts, tints the action buttons and clones the model for the camera. The examine view and the
 * zoom read currentInventoryObject and currentInventoryObjectManager, so the two have to change
 * together. startWithMenuClosed must come first, as it stores the field of view that later resets
 * return to.
 */
#include "inventory/manager/inventory_manager.h"

#include "common/showing.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/use/use_inventory_object.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// The zoom limits are camera angles, which makes maxZoomValue the narrow end and minZoomValue the
// wide one. placeObjectInCameraRotationSpeed is a duration in seconds despite its name.
CONCERN(inventoryManager,
        FIELDS(inventoryPanel, currentObjectName, currentObjectInfo, objectImage, equipButton, unequipButton,
               useButtonImage, equipButtonImage, unequipButtonImage, dropButtonImage, combineButtonImage,
               examineButtonImage, discardButtonImage, dropAllUnitsObjectButtonImage, buttonUsable, buttonNotUsable,
               inventorySlotsScrollbar, inventoryObjectInforScrollbar, examineObjectPanel, examineObjectName,
               examineObjectDescription, takeObjectInExaminePanelButton, inventoryCamera, lookObjectsPosition,
               (rotationSpeed, "degrees", 0), (zoomSpeed, "degrees/s", 0), (maxZoomValue, "degrees", 0, 179),
               (minZoomValue, "degrees", 0, 179), (extraCameraFovOnExamineObjects, "degrees"),
               (distanceToPlaceObjectInCamera, "m"), (placeObjectInCameraSpeed, "m/s", 0),
               (numberOfRotationsObjectInCamera, "", 0), (placeObjectInCameraRotationSpeed, "s", 0), useBlurUIPanel,
               examineObjectBeforeStoreEnabled, emptyInventoryTemplate),
        STATE(inventoryOpened, examiningObject, currentInventoryObject, currentInventoryObjectManager, objectInCamera,
              enableRotation, zoomingIn, zoomingOut, axisValues, originalFov, currentMaxZoomValue, currentMinZoomValue,
              currentPickupObject),
        METHODS(inputOpenOrCloseInventory, openOrCLoseInventoryFromTouch, openOrCloseInventory, getPressedButton,
                examineCurrentObject, confirmToPickCurrentObjectInExaminingPanel, zoomInEnabled, zoomInDisabled,
                zoomOutEnabled, zoomOutDisabled, inputSetZoomInState, inputSetZoomOutState, enableObjectRotation,
                disableObjectRotation, setEquipButtonState, disableCurrentObjectInfo, setCurrentInventoryBankSystem,
                openOrCloseInventoryBankMenu));

/// The name under which the pause switch knows this menu.
constexpr std::string_view menuName = "Inventory Manager";

// The field of view is stored before anything has zoomed the camera; taken later, a zoomed value
// would become the base for objects without a range of their own.
void inventoryManager::startWithMenuClosed() {
    setActiveIfPresent(inventoryPanel, false);
    disableCurrentObjectInfo();
    originalFov = inventoryCamera->fieldOfView;
    inventoryCamera->setEnabled(false);
}

void inventoryManager::inputOpenOrCloseInventory() {
    if (inventoryEnabled) openOrCloseInventory(!inventoryOpened);
}

void inventoryManager::openOrCLoseInventoryFromTouch() { openOrCloseInventory(!inventoryOpened); }

// Does nothing while another player menu is up, a device is in use or the game is paused. An
// inventory that is already open passes the first test, since its own menu is the active one.
// Calling it with the state it already has still runs the whole reset.
void inventoryManager::openOrCloseInventory(bool state) {
    if ((pauseManager->playerMenuActive && !inventoryOpened) || playerControllerManager->usingDevice ||
        mainGameManager->isGamePaused())
        return;
    inventoryOpened = state;
    // Has to run while currentInventoryObject is still set, because the highlighted icon is found
    // through it; the selection is cleared further down.
    setMenuIconElementPressedState(false);
    disableObjectsToCombineIcon();
    applyPlayerMenuState(state);
    // Closing straight from the examine view ends its motions here, before the model they move is
    // destroyed.
    if (examiningObject) {
        stopObjectInCameraPositionMovevement();
        stopObjectInCameraRotationMovevement();
        examiningObject = false;
        setActiveIfPresent(examineObjectPanel, false);
    }
    destroyObjectInCamera();
    if (state) {
        inventorySlotsScrollbar->setValue(1);
        inventoryObjectInforScrollbar->setValue(1);
        if (storePickedWeaponsOnInventory && (showWeaponSlotsAlways || showWeaponSlotsWhenChangingWepaons)) {
            // A timed showing on the HUD would later move the bar again and touch its icon, so it
            // is stopped before the bar goes into the panel.
            stopShowWeaponSlotsParentWhenWeaponSelected();
            moveWeaponBarIntoInventory();
            disableCurrentlySelectedIcon();
        }
    } else {
        disableCurrentObjectInfo();
        // The bar returns to the HUD only if it is shown there all the time. The weapons manager
        // updates its chosen index first, because the next line reads it to mark the slot.
        if (storePickedWeaponsOnInventory && showWeaponSlotsAlways) {
            moveWeaponBarOutOfInventory();
            weaponsManager->updateCurrentChoosedDualWeaponIndex();
            updateWeaponCurrentlySelectedIcon(weaponsManager->chooseDualWeaponIndex, true);
        }
    }
    resetAndDisableNumberOfObjectsToUseMenu();
    // Undoes any zoom with the stored value, not with baseFovOf, which would still use the range
    // of the object being deselected.
    inventoryCamera->fieldOfView = originalFov;
    currentInventoryObject = nullptr;
    currentInventoryObjectManager = {};
    if (currentUseInventoryObject) currentUseInventoryObject->updateUseInventoryObjectState();
    inventoryCamera->setEnabled(state);
    setActiveIfPresent(unequipButton, false);
    pauseManager->showOrHideMouseCursorController(state);
}

/// Player control pauses while the menu is open; the pause switch knows the menu by name.
void inventoryManager::applyPlayerMenuState(bool open) {
    pauseManager->openOrClosePlayerMenu(open, inventoryPanel, useBlurUIPanel);
    pauseManager->setIngameMenuOpenedState(std::string(menuName), open);
    setActiveIfPresent(inventoryPanel, open);
    pauseManager->showOrHideCursor(open);
    pauseManager->checkTouchControls(!open);
    pauseManager->changeCameraState(!open);
    playerControllerManager->changeScriptState(!open);
    pauseManager->usingSubMenuState(open);
    pauseManager->enableOrDisableDynamicElementsOnScreen(!open);
}

// A button that belongs to no slot is ignored. The same slot counts as selected only while its
// pressed icon is showing, so a press after the highlight was lost selects it again and rebuilds
// its model.
void inventoryManager::getPressedButton(Ref<Button> buttonObj) {
    const Shared<inventoryInfo> slot =
        inventoryList.find([&](const Shared<inventoryInfo>& candidate) { return candidate->button == buttonObj; });
    if (!slot) return;
    const bool alreadySelected = slot == currentInventoryObject && slot->menuIconElement &&
                                 slot->menuIconElement->pressedIcon &&
                                 slot->menuIconElement->pressedIcon->isActiveSelf();
    if (alreadySelected) return;
    setObjectInfo(slot);
    // Read after setObjectInfo, so the range is that of the new object. With a view of 60 and an
    // initialZoom of 40, the camera glides down to 40 at zoomSpeed.
    const float target = baseFovOf();
    if (inventoryCamera->fieldOfView != target) checkResetCameraFov(target);
}

// An object's initialZoom counts only if it has its own range switched on; without that, or
// without a manager, the stored field of view is used.
float inventoryManager::baseFovOf() const {
    const bool ownRange = currentInventoryObjectManager && currentInventoryObjectManager->useZoomRange;
    return ownRange ? currentInventoryObjectManager->initialZoom : originalFov;
}

// Makes the record the selection and redraws everything that depends on it. The record must not be
// null, as it is read without a test.
void inventoryManager::setObjectInfo(Shared<inventoryInfo> currentInventoryObjectInfo) {
    resetAndDisableNumberOfObjectsToUseMenu();
    // Takes the highlight off the old slot, so it must come before the selection is replaced.
    setMenuIconElementPressedState(false);
    // The previous selection becomes the first half of a combination and the new one the second:
    // selecting A and then B leaves A first and B second. An empty slot is not taken as the first
    // half.
    if (isCurrentObjectNotNull()) firstObjectToCombine = currentInventoryObject;
    currentInventoryObject = currentInventoryObjectInfo;
    secondObjectToCombine = currentInventoryObjectInfo;
    const inventoryInfo& info = *currentInventoryObjectInfo;

    // The zoom range comes from the object's drop template in the catalogue, and the empty
    // template stands in when there is none. With neither, the manager is left empty and the
    // general zoom limits apply.
    Ref<SceneObject> dropTemplate = mainInventoryListManager->dropTemplateOf(info.inventorySceneObject);
    if (!dropTemplate) dropTemplate = emptyInventoryTemplate;
    currentInventoryObjectManager =
        dropTemplate ? dropTemplate->getInChildren<inventoryObject>(Search::includeHidden) : Ref<inventoryObject>{};

    setMenuIconElementPressedState(true);
    currentObjectName->setText(Translation::of(info.Name));
    currentObjectInfo->setText(Translation::of(info.objectInfo));
    inventoryObjectInforScrollbar->setValue(1);
    showActionTints(info);
    objectImage->setEnabled(true);

    // The old model goes first, or two would stand before the camera. An empty slot has no kind
    // and so gets no model.
    destroyObjectInCamera();
    if (info.hasKind())
        objectInCamera =
            clone(info.inventorySceneObject, lookObjectsPosition->position(), Quat::identity, lookObjectsPosition);
    // Comes last, when both halves and the display are already set. While combining, a press on a
    // slot is thus what starts the combination.
    if (combiningObjects) combineCurrentObject();
}

void inventoryManager::showActionTints(const inventoryInfo& info) {
    tintButton(useButtonImage, info.canBeUsed);
    // Equipable objects show either the equip or the unequip button. The others show the equip
    // button in the unusable colour, so its place is never left blank.
    if (info.canBeEquiped) {
        setEquipButtonState(!info.isEquiped);
    } else {
        tintButton(equipButtonImage, false);
        tintButton(unequipButtonImage, false);
        setActiveIfPresent(equipButton, true);
        setActiveIfPresent(unequipButton, false);
    }
    tintButton(dropButtonImage, info.canBeDropped);
    tintButton(dropAllUnitsObjectButtonImage, true);
    tintButton(discardButtonImage, info.canBeDiscarded);
    tintButton(combineButtonImage, info.canBeCombined);
    tintButton(examineButtonImage, true);
}

void inventoryManager::tintButton(Ref<Image> image, bool usable) const {
    if (image) image->setColor(usable ? buttonUsable : buttonNotUsable);
}

void inventoryManager::setEquipButtonState(bool state) {
    setActiveIfPresent(equipButton, state);
    tintButton(equipButtonImage, state);
    setActiveIfPresent(unequipButton, !state);
    tintButton(unequipButtonImage, !state);
}

// Works on the current selection, so callers switching slots call it once before and once after
// the change.
void inventoryManager::setMenuIconElementPressedState(bool state) {
    if (currentInventoryObject && currentInventoryObject->menuIconElement)
        setActiveIfPresent(currentInventoryObject->menuIconElement->pressedIcon, state);
}

// A selected slot without a kind counts as no object.
bool inventoryManager::isCurrentObjectNotNull() const {
    return currentInventoryObject && currentInventoryObject->hasKind();
}

// Resets only what is displayed; currentInventoryObject is left for the caller to clear.
void inventoryManager::disableCurrentObjectInfo() {
    currentObjectName->setText("");
    currentObjectInfo->setText("");
    for (Ref<Image> image : {useButtonImage, equipButtonImage, unequipButtonImage, discardButtonImage,
                             dropAllUnitsObjectButtonImage, dropButtonImage, combineButtonImage, examineButtonImage})
        tintButton(image, false);
    setActiveIfPresent(equipButton, true);
    setActiveIfPresent(unequipButton, false);
    objectImage->setEnabled(false);
}

} // namespace game
