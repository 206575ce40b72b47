#pragma once

#include "game.h"

namespace platform {
class ClipPlayer;
class Collider;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class deviceStringAction;
class inventoryManager;
class usingDevicesSystem;

/// A place that needs inventory objects: a lock that takes a key, a machine that takes three batteries, a fuel tank
/// that takes cans. It counts what the player uses on it, shows the units it receives, and when every needed amount is
/// in, it is solved: its unlock events run, an animation plays, an object appears, and it may stay usable.
class useInventoryObject : public Component {
public:
    enum class useInventoryObjectType { menu, button, automatic };

    /// One unit that shows up in the world when it is used.
    struct inventoryElementNeededInfo {
        bool instantiateObject = false;
        Ref<Transform> placeForObject; ///< Where a copy of the needed kind appears.
        bool enableObject = false;
        Ref<SceneObject> objectToEnable;
        bool objectActivated = false;
        bool useEventOnObjectPlaced = false;
        EventList eventOnObjectPlaced;
        bool useAnimation = false;
        Ref<SceneObject> objectWithAnimation;
        std::string animationName;
    };

    /// One needed kind.
    struct inventoryObjectNeededInfo {
        std::string Name = "New Object";
        Ref<SceneObject> objectNeeded; ///< The kind's identity object.
        bool useObjectAction = false;
        std::string objectAction; ///< The label's action while this kind is the one to use.
        int amountNeeded = 0;
        bool objectUsed = false; ///< Complete: exactly `amountNeeded` came in.
        int amountOfObjectsUsed = 0;
        std::string objectUsedMessage;
        bool useEventOnObjectsPlaced = false;
        EventList eventOnObjectsPlaced;
        bool useObjectSound = false;
        Asset<SoundClip> usedObjectSound;
        List<inventoryElementNeededInfo> inventoryObjectNeededList;
    };

    bool canBeReUsed = false;
    useInventoryObjectType useInventoryType = useInventoryObjectType::menu;
    bool useObjectsOneByOneUsingButton = true;
    std::string inventoryObjectAction; ///< The label's action while the player stands here.
    std::string objectUsedMessage;     ///< Added on solving.
    bool enableObjectWhenActivate = false;
    Ref<SceneObject> objectToEnable;
    bool useAnimation = false;
    Ref<SceneObject> objectWithAnimation;
    std::string animationName;
    List<inventoryObjectNeededInfo> inventoryObjectNeededList;
    EventList unlockFunctionCall;
    bool disableObjectActionAfterUse = false;
    std::string tagToConfigure = "device";

    // State.
    bool objectUsed = false; ///< Solved for good.
    int numberOfObjectsUsed = 0;
    int numberOfObjectsNeeded = 0; ///< The needed amounts summed at the start.
    int currentNumberOfObjectsNeeded = 0;
    Ref<SceneObject> currentPlayer;
    Ref<inventoryManager> playerInventoryManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    std::string previousAction; ///< The label's action at the start.
    std::string currentObjectUsedMessage;
    Ref<deviceStringAction> deviceStringActionManager;
    Ref<SceneObject> currentObjectToUse; ///< The needed kind chosen now.
    Ref<SoundSource> mainAudioSource;
    Ref<Collider> mainCollider;
    bool canBeUsed = true;
    int currentAmountUsed = 0; ///< Of the last use.

    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    // Asked by the inventory while it uses its current object.

    bool inventoryObjectNeededListContainsObject(Ref<SceneObject> kind);
    /// 1 when reusable; -1 when no entry needs it.
    int getInventoryObjectNeededAmound(Ref<SceneObject> kind);
    void useObject(int amountUsed);
    std::string getObjectUsedMessage() const { return currentObjectUsedMessage; }
    void updateUseInventoryObjectState();
    void selectObjectOnInventory();

    // Other callers.

    void activateDevice();
    void enableOrDisableTrigger(bool state);
    int getCurrentAmountUsed() const { return currentAmountUsed; }
    void setCanBeUsedState(bool state) { canBeUsed = state; }
    bool getInventoryObjectCanBeUsed() const { return canBeUsed; }
    void setCurrentPlayer(Ref<SceneObject> player);
    void removeCurrentPlayer();
    void removePlayerInventoryInfo();

    // Authoring calls of the editor.

    void addInventoryObjectNeededInfo();
    void addSubInventoryObjectNeededList(int index);
    void updateComponent() {}

private:
    void openTheBag();
    void useObjectByMenu();
    void useObjectByButton();
    void useObjectAutomatically();
    void setInfoCurrentInventoryObjectToUse();
    void solveThisInventoryObject();
    void placeUnits(inventoryObjectNeededInfo& entry);
    void playObjectUsedSound(int index);
    void showAction(const std::string& action);
};

} // namespace game
