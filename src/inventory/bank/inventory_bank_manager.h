#pragma once

#include "game.h"
#include "inventory/saves/save_records.h"

namespace platform {
class Button;
class Camera;
class RawImage;
class ScrollBar;
class ScrollView;
class Text;
} // namespace platform

namespace game {

class gameManager;
class inventoryBankSystem;
class inventoryListManager;
class inventoryManager;
class inventoryMenuIconElement;
class inventoryObject;
class menuPause;
class playerController;
class playerInputManager;
class usingDevicesSystem;
struct inventoryInfo;
struct inventoryListElement;

/// The scene's bank: storage beside the players' inventories, and the menu that moves objects between a player's
/// inventory and the bank (or a box's own list, which only gives) by dragging, by tapping, or through an amount window,
/// with a turning preview of the chosen object. The bank is saved with every save when so set.
class inventoryBankManager : public Component {
public:
    // The bank's start content, and its saved copy.
    List<inventoryListElement> inventoryListManagerList;
    bool loadCurrentBankInventoryFromSaveFile = false;
    bool saveCurrentBankInventoryToSaveFile = false;
    Ref<inventoryListManager> mainInventoryManager;
    Ref<gameManager> gameSystemManager;

    // The menu's widgets.
    Ref<SceneObject> inventoryMenu;
    Ref<SceneObject> playerInventorySlots; ///< A drop over it goes into the player's inventory.
    Ref<SceneObject> bankInventorySlots;   ///< A drop over it goes into the bank.
    Ref<SceneObject> playerInventorySlotsContent;
    Ref<SceneObject> bankInventorySlotsContent;
    Ref<SceneObject> playerInventorySlot; ///< Icon templates, with an `inventoryMenuIconElement`.
    Ref<SceneObject> bankInventorySlot;
    Ref<ScrollBar> playerInventoryScrollbar;
    Ref<ScrollBar> bankInventoryScrollbar;
    Ref<SceneObject> numberOfElementsWindow;
    Ref<Text> numberOfObjectsToUseText;
    Ref<SceneObject> slotToMove;                 ///< Follows the finger while dragging.
    Ref<SceneObject> menuBackground;             ///< Only with the shared bank.
    Ref<SceneObject> inventoryObjectRenderPanel; ///< Only with the shared bank.
    bool useBlurUIPanel = true;

    // The preview.
    Ref<Camera> inventoryCamera;
    float zoomSpeed = 0;     ///< Degrees of field of view a second.
    float maxZoomValue = 0;  ///< Narrowest field of view, in degrees, for a kind without a zoom range of its own.
    float minZoomValue = 0;  ///< Widest.
    float rotationSpeed = 0; ///< Degrees a frame for a whole unit of the camera axes.
    Ref<RawImage> inventoryMenuRenderTexture;
    Ref<Transform> lookObjectsPosition;

    // How objects move.
    bool useNumberOfElementsOnPressUp = false;    ///< A drag released over its own list opens the amount window.
    bool dropFullObjectsAmount = true;            ///< Moves all at once instead of opening the amount window.
    bool dragAndDropIcons = true;                 ///< Off: a tap moves.
    float timeToDrag = 0.5f;                      ///< Seconds on an icon before the drag icon shows.
    float configureNumberObjectsToUseRate = 0.4f; ///< Seconds between steps of a held plus or minus.

    // State: the lists.
    bool menuOpened = false;
    List<Shared<inventoryInfo>> bankInventoryList;        ///< The shared bank: one entry for each name.
    List<Shared<inventoryInfo>> currentBankInventoryList; ///< What the bank side shows.
    List<Shared<inventoryInfo>> playerInventoryList;      ///< Copies of the player's slots.
    List<Ref<inventoryMenuIconElement>> playerIconElementList;
    List<Ref<inventoryMenuIconElement>> bankIconElementList;
    bool canDropObjectsToInventoryBank = true; ///< False for a box's own list.
    bool useInventoryFromThisBank = false;
    Ref<inventoryBankSystem> currentInventoryBankSystem;
    List<persistanceInventoryObjectInfo> persistanceInventoryObjectList;

    // State: the player.
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControllerManager;
    Ref<inventoryManager> playerInventoryManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;

    // State: the selection and the amount window.
    Shared<inventoryInfo> currentInventoryObject;
    Ref<inventoryObject> currentInventoryObjectManager;
    Ref<SceneObject> objectInCamera;
    float originalFov = 0;
    int numberOfObjectsToUse = 1;
    int currentAmountToMove = 0;
    bool settingAmountObjectsToMove = false;
    bool addingObjectToUse = false;
    bool removinvObjectToUse = false;
    float lastTimeAddObjectToUse = 0;
    float lastTimeRemoveObjectToUse = 0;

    // State: dragging.
    bool touching = false;
    float lastTimeTouched = 0;
    bool slotToMoveFound = false;
    Ref<inventoryMenuIconElement> slotFound;
    bool draggedFromPlayerInventoryList = false;
    bool draggedFromBankInventoryList = false;
    bool droppedInPlayerInventoryList = false;
    bool droppedInBankInventoryList = false;
    Shared<inventoryInfo> currentSlotToMoveInventoryObject;
    Shared<inventoryInfo> currentSlotFoundInventoryObject;
    int objectToMoveIndex = -1;
    int objectFoundIndex = -1;
    int currentBankInventoryListIndex = -1;
    bool currentObjectAlreadyInBankList = false;
    bool resetDragDropElementsEnabled = true;

    // State: the preview.
    bool enableRotation = false;
    bool zoomingIn = false;
    bool zoomingOut = false;
    float currentMaxZoomValue = 0;
    float currentMinZoomValue = 0;
    bool touchPlatform = false;

    // For the player's inventory, a box and the save menu.
    void setCurrentInventoryBankSystem(Ref<SceneObject> inventoryBankSceneObject);
    void setCurrentPlayer(Ref<SceneObject> player);
    void openOrCloseInventoryBankMenu(bool state);
    persistanceInventoryListByPlayerInfo getPersistanceInventoryList() const;

    // Bound to the menu's widgets.
    /// An icon confirmed by key or pad: its object goes to the other side, as a tap does with dragging off.
    void confirmIcon(Ref<Button> iconButton);
    void openOrCloseInventoryBankMenuByButton();
    void confirmMoveObjects();
    void confirmMoveAllObjects();
    void cancelMoveObjects();
    void addObjectToUse();
    void removeObjectToUse();
    void startToAddObjectToUse();
    void stopToAddObjectToUse();
    void startToRemoveObjectToUse();
    void stopToRemoveObjectToUse();
    void resetAndDisableNumberOfObjectsToUseMenu();
    void resetNumberOfObjectsToUse();
    void enableObjectRotation() { enableRotation = true; }
    void disableObjectRotation() { enableRotation = false; }
    void zoomInEnabled() { zoomingIn = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }

    // Authoring.
    void saveCurrentInventoryListToFile();
    void getInventoryListManagerList();
    void addNewInventoryObjectToInventoryListManagerList();
    void updateComponent() {}
    List<std::string> inventoryManagerListString; ///< The catalogue's names, for choosing start content.

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    // Icons.
    void rebuildPlayerSide();
    void createIcons(const List<Shared<inventoryInfo>>& entries, Ref<SceneObject> slotTemplate,
                     Ref<SceneObject> content, List<Ref<inventoryMenuIconElement>>& icons);
    void refreshIcons(const List<Shared<inventoryInfo>>& entries, const List<Ref<inventoryMenuIconElement>>& icons);
    void refreshBothSides();
    void matchIconCount(const List<Shared<inventoryInfo>>& entries, Ref<SceneObject> slotTemplate,
                        Ref<SceneObject> content, List<Ref<inventoryMenuIconElement>>& icons);
    void destroyIcons(List<Ref<inventoryMenuIconElement>>& icons);
    void removeEmptyBankEntries();

    // Pointer input.
    void handlePointers();
    bool touchBegan(Vec2 position);
    void touchEnded(Vec2 position);
    void moveToOtherSide();
    bool pickFrom(const List<Shared<inventoryInfo>>& side, Ref<inventoryMenuIconElement> icon, bool playerSide);
    void getPressedButton(Ref<Button> button);
    void checkDroppedObject();
    bool dropIntoList();
    bool droppedIntoOwnList();
    bool dropOntoIcon();
    void swapWithFound();
    void moveEntry(Shared<inventoryInfo> entry, int index, bool toBank);
    void resetDragDropElements();

    // Moves.
    void dragToBankInventory();
    void moveObjectsToBankInventory();
    void dragToPlayerInventory();
    void moveObjectsToPlayerInventory();
    /// Keeps what the bank side now holds in the list that it shows: the shared bank or the box's own.
    void storeBankSide();
    void enableNumberOfElementsOnPressUp();
    void openAmountWindow();
    void hideAmountWindow();
    void updateAmountText();
    void stepHeldAmountButtons();

    // Preview.
    void showPreview(Shared<inventoryInfo> entry);
    void destroyPreview();
    void rotatePreview();
    void zoomPreview();
    Sequence zoomTowards(float fieldOfView);

    SequenceHandle zoomMovement;
};

} // namespace game
