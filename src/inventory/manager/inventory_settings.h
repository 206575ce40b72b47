#pragma once

// The inventory's settings and state, a record for each concern. `inventoryManager` derives from them all, so callers
// and scenes keep the flat names, and each record is listed in the .cpp of its concern. Times are seconds of scaled
// time, angles and fields of view degrees, distances metres.

#include "game.h"
#include "inventory/catalogue/inventory_info.h"
#include "inventory/manager/weapon_slot_info.h"

namespace platform {
class Camera;
class Image;
class RawImage;
class ScrollBar;
class Text;
class Widget;
} // namespace platform

namespace game {

class gameManager;
class IKWeaponSystem;
class inventoryBankManager;
class inventoryListManager;
class inventoryObject;
class menuPause;
class pickUpObject;
class playerController;
class playerInputManager;
class playerWeaponsManager;
class useInventoryObject;
class usingDevicesSystem;

namespace inventory::manager {

/// The slots, their limits and picking up. slots.cpp.
struct SlotSettings {
    bool inventoryEnabled = false;             ///< Off: no loading, no start, no frame work and no input.
    bool usedByAI = false;                     ///< On an AI character: no start and no frame work.
    List<Shared<inventoryInfo>> inventoryList; ///< The slots, in display order.
    bool infiniteSlots = false;                ///< The slot count follows the content; empty slots go.
    int inventorySlotAmount = 0;               ///< Slots without `infiniteSlots`; a loaded save replaces it.
    bool infiniteAmountPerSlot = false;        ///< A slot takes any amount, and a kind takes one slot.
    int amountPerSlot = 0;                     ///< Most units of one kind in one slot otherwise.
    Ref<SceneObject> objectIcon;               ///< The slot widget template, with an `inventoryMenuIconElement`.
    Ref<SceneObject> inventoryListContent;     ///< Parent of the slot widgets.
    List<Ref<inventoryMenuIconElement>> menuIconElementList; ///< Slot i's widget is entry i.
    Ref<SceneObject> fullInventoryMessage;
    float fullInventoryMessageTime = 2;
    bool equipWeaponsWhenPicked = false;
    int customAmountToUSe = 1; ///< Units that the next pick-up by name gives.

    // Collaborators.
    Ref<inventoryListManager> mainInventoryListManager; ///< Looked up in the scene when empty.
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerController> playerControllerManager;
    Ref<menuPause> pauseManager;
    Ref<playerInputManager> playerInput;
    Ref<gameManager> gameSystemManager; ///< Looked up in the scene when empty.
    Ref<gameManager> mainGameManager;   ///< Looked up in the scene when empty.
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<inventoryBankManager> bankManager; ///< Optional; the catalogue's bank when empty.

    // State.
    bool initiatingInventory = false;              ///< From creation to the end of the start.
    Shared<inventoryInfo> currentPickUpObjectInfo; ///< The kind being picked up, only during a pick-up.
    int inventoryAmountNotTaken = 0;               ///< Units of that pick-up that found no place.
    Shared<inventoryInfo> duplicateObject;         ///< The last slot that a split made.
    int bucle = 0;                                 ///< Loop guard.
};

/// The menu and the examine view. menu/menu.cpp, menu/examine.cpp.
struct MenuSettings {
    Ref<SceneObject> inventoryPanel;
    Ref<Text> currentObjectName;
    Ref<Text> currentObjectInfo;
    Ref<RawImage> objectImage; ///< The selected object's view; enabled while one is selected.
    Ref<SceneObject> equipButton;
    Ref<SceneObject> unequipButton;
    Ref<Image> useButtonImage;
    Ref<Image> equipButtonImage;
    Ref<Image> unequipButtonImage;
    Ref<Image> dropButtonImage;
    Ref<Image> combineButtonImage;
    Ref<Image> examineButtonImage;
    Ref<Image> discardButtonImage;
    Ref<Image> dropAllUnitsObjectButtonImage;
    Color buttonUsable;
    Color buttonNotUsable;
    Ref<ScrollBar> inventorySlotsScrollbar;
    Ref<ScrollBar> inventoryObjectInforScrollbar;
    Ref<SceneObject> examineObjectPanel;
    Ref<Text> examineObjectName;
    Ref<Text> examineObjectDescription;
    Ref<SceneObject> takeObjectInExaminePanelButton; ///< Shown only while a pickup is examined.
    Ref<Camera> inventoryCamera;                     ///< Enabled only while the menu is open.
    Ref<Transform> lookObjectsPosition;              ///< Parent and spawn point of the shown copy.
    float rotationSpeed = 0;                         ///< Degrees per unit of axis input per frame.
    float zoomSpeed = 0;                             ///< Degrees of field of view per second.
    float maxZoomValue = 0;                          ///< The narrowest field of view, for a kind without its own range.
    float minZoomValue = 0;                          ///< The widest.
    float extraCameraFovOnExamineObjects = 20;
    float distanceToPlaceObjectInCamera = 10;       ///< Where the fly-in starts.
    float placeObjectInCameraSpeed = 10;            ///< Metres per second.
    int numberOfRotationsObjectInCamera = 3;        ///< Full turns of the spin-in.
    float placeObjectInCameraRotationSpeed = 0.02f; ///< Seconds of the spin-in.
    bool useBlurUIPanel = true;
    bool examineObjectBeforeStoreEnabled = false; ///< Pickups open the examine view before storing.
    Ref<SceneObject> emptyInventoryTemplate;      ///< Its `inventoryObject` gives the fallback zoom range.

    // State.
    bool inventoryOpened = false;
    bool examiningObject = false;
    Shared<inventoryInfo> currentInventoryObject;       ///< The selected slot, or a copy of an examined pickup's kind.
    Ref<inventoryObject> currentInventoryObjectManager; ///< Of the selected kind's drop template.
    Ref<SceneObject> objectInCamera;                    ///< The copy shown.
    bool enableRotation = false;
    bool zoomingIn = false;
    bool zoomingOut = false;
    Vec2 axisValues;
    float originalFov = 0; ///< The examine camera's at the start.
    float currentMaxZoomValue = 0;
    float currentMinZoomValue = 0;
    Ref<pickUpObject> currentPickupObject; ///< The pickup being examined.
};

/// Using, dropping, combining and moving to the bank. manager/using.cpp, dropping.cpp, combining.cpp.
struct UseSettings {
    Ref<SceneObject> usedObjectMessage; ///< Its first text shows the message.
    float usedObjectMessageTime = 0;
    std::string unableToUseObjectMessage; ///< After the object's name and a blank.
    std::string nonNeededAmountAvaliable;
    std::string objectNotFoundMessage;
    std::string cantUseThisObjectHereMessage;
    Ref<SceneObject> combinedObjectMessage;
    float combineObjectMessageTime = 0;
    std::string unableToCombineMessage;
    std::string notEnoughSpaceToCombineMessage;
    bool combineElementsAtDrop = false;        ///< After a drop, refill the slot from another of the same name.
    bool setTotalAmountWhenDropObject = false; ///< One dropped object carries all units, else one each.
    float maxRadiusToInstantiate = 1;          ///< Scatter of several dropped objects.
    bool activeNumberOfObjectsToUseMenu = false;
    Ref<Widget> numberOfObjectsToUseMenu;
    Ref<Widget> numberOfObjectsToUseMenuPosition;  ///< Beside the use button.
    Ref<Widget> numberOfObjectsToDropMenuPosition; ///< Beside the drop button.
    Ref<Text> numberOfObjectsToUseText;
    float configureNumberObjectsToUseRate = 0.4f;    ///< Between steps while plus or minus is held.
    bool useOnlyWhenNeededAmountToUseObject = false; ///< A use takes exactly what the device needs.

    // State.
    int numberOfObjectsToUse = 1; ///< Units the next use or drop takes.
    Ref<SceneObject> currentUseInventorySceneObject;
    Ref<useInventoryObject> currentUseInventoryObject;
    Shared<inventoryInfo> firstObjectToCombine;
    Shared<inventoryInfo> secondObjectToCombine;
    bool combiningObjects = false;
    bool addingObjectToUse = false;
    bool removinvObjectToUse = false;
    float lastTimeAddObjectToUse = 0;
    float lastTimeRemoveObjectToUse = 0;
    Ref<SceneObject> previousMessagePanel;
};

/// Equipping and the weapon bar. menu/weapon_bar.cpp, menu/equipping.cpp.
struct WeaponBarSettings {
    bool storePickedWeaponsOnInventory = false; ///< Weapons go through the inventory, and the bar exists.
    int numberWeaponsSlots = 0;                 ///< At most ten.
    Ref<SceneObject> weaponSlotTemplate;        ///< Copies go under its parent; hidden after the start.
    Ref<SceneObject> inventoryWeaponsSlots;     ///< The bar.
    Ref<Transform> weaponSlotsParentOnInventory;
    Ref<Transform> weaponSlotsParentOutOfInventory;
    float weaponSlotsParentScale = 0.7f; ///< Of the bar and its marker on the HUD.
    bool showWeaponSlotsAlways = false;
    bool showWeaponSlotsWhenChangingWepaons = true;
    float showWepaonSlotsParentDuration = 1;
    Ref<SceneObject> slotWeaponSelectedIcon; ///< The moving selection marker.
    bool setWeaponSlotsAlphaValueOutOfInventory = false;
    float weaponSlotsAlphaValueOutOfInventory = 0;

    // State.
    List<Shared<inventory::secondaryWeaponSlotInfo>> secondaryWeaponSlotInfoList;
    bool activatingDualWeaponSlot = false; ///< The slot update in progress fills or reverts a pair.
    std::string currentRighWeaponName;     ///< The pair being equipped from a drag.
    std::string currentLeftWeaponName;
    Ref<IKWeaponSystem> currentIKWeaponSystem;
    Shared<inventoryInfo> currentWeaponSlotToMoveInventoryObject;
};

/// Dragging weapons onto the bar. menu/weapon_drag.cpp.
struct DragSettings {
    bool useDragDropWeaponSlots = false;
    float timeToDrag = 0.5f;           ///< Held this long, the drag image follows.
    Ref<SceneObject> weaponSlotToMove; ///< The drag image; its first raw image shows the icon.

    // State.
    bool touchPlatform = false;
    bool touching = false;
    Vec2 currentTouch;
    float lastTimeTouched = 0;
    bool weaponSlotToMoveFound = false;
    bool draggedFromInventoryList = false;
    bool draggedFromWeaponSlots = false;
    Shared<inventory::secondaryWeaponSlotInfo> currentWeaponSlotToUnequip;
    Ref<SceneObject> weaponSlotFound;
};

/// The start list, loading and saving. manager/start_list.cpp.
struct StartListSettings {
    List<inventoryListElement> inventoryListManagerList; ///< Replaced by the saved list on a load.
    bool loadCurrentPlayerInventoryFromSaveFile = false;
    bool saveCurrentPlayerInventoryToSaveFile = false;
    List<std::string> inventoryManagerListString; ///< Catalogue names for the editor's chooser.

    // State.
    List<inventoryListElement> persistanceInventoryObjectList; ///< What the loader last gave.
};

} // namespace inventory::manager

} // namespace game
