#pragma once

#include "game.h"

namespace platform {
class Button;
class ClipPlayer;

class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class inventoryListManager;
class inventoryManager;
class inventoryMenuIconElement;
class playerController;
class usingDevicesSystem;
struct inventoryInfo;
struct inventoryListElement;

/// A storage box in the world, used as a device. Opening it plays its animation and sound and, after a delay, opens the
/// scene's bank menu for its user. It gives access to the shared bank, or to a list of its own that only gives.
class inventoryBankSystem : public Component {
public:
    float openBankDelay = 0; ///< Scaled seconds between opening the box and opening the menu.
    std::string animationName;
    Asset<SoundClip> openSound;
    Asset<SoundClip> closeSound;
    List<inventoryListElement> inventoryListManagerList; ///< Start content of the box's own list.
    bool useInventoryFromThisBank = false;               ///< The menu shows the box's own list, which only gives.
    bool attachToTransformActive = false;
    Ref<Transform> transformToAttach;
    Vec3 localOffset;

    // State.
    bool usingInventoryBank = false;
    List<Shared<inventoryInfo>> bankInventoryList; ///< The box's own list.
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControllerManager;
    Ref<inventoryManager> playerInventoryManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<inventoryListManager> mainInventoryListManager;
    bool firstAnimationPlay = true;
    List<std::string> inventoryManagerListString; ///< The catalogue's names, for choosing start content.

    void setCurrentPlayer(Ref<SceneObject> player);
    void activateInventoryBank();
    void setUsingInventoryBankState(bool state) { usingInventoryBank = state; }
    List<Shared<inventoryInfo>> getBankInventoryList() const { return bankInventoryList; }

    // Icons of a list, which the box offers to a menu of its own.
    void createInventoryIcons(List<Shared<inventoryInfo>>& records, Ref<SceneObject> slotTemplate,
                              Ref<Transform> parent, List<Ref<inventoryMenuIconElement>>& icons);
    void createInventoryIcon(Shared<inventoryInfo> record, int index, Ref<SceneObject> slotTemplate,
                             Ref<Transform> parent, List<Ref<inventoryMenuIconElement>>& icons);
    void updateFullInventorySlots(List<Shared<inventoryInfo>>& records, List<Ref<inventoryMenuIconElement>>& icons);

    // Authoring.
    void getInventoryListManagerList();
    void addNewInventoryObjectToInventoryListManagerList();
    void updateComponent() {}

    void onStart() override;

private:
    Sequence openOrClose();
    void playAnimation(bool playForward);
    void playSound(bool state);

    Ref<ClipPlayer> boxAnimation;
    Ref<SoundSource> mainAudioSource;
    SequenceHandle openOrCloseSequence;
};

/// Writes an entry's name, icon and amount on a list widget. An empty slot has no icon, which is then hidden.
void showOnIcon(Ref<inventoryMenuIconElement> icon, const inventoryInfo& entry);

/// The bank's start list and a box's own list are built alike: a copy of the catalogue's kind for each element, with
/// the element's amount. Elements whose kind the catalogue lacks are left out with a warning.
List<Shared<inventoryInfo>> buildBankList(Ref<inventoryListManager> catalogue,
                                          const List<inventoryListElement>& elements);

} // namespace game
