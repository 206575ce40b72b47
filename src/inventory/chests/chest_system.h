#pragma once

#include "inventory/chests/pick_up_content.h"

namespace platform {
class ClipPlayer;
class Collider;
} // namespace platform

namespace game {

class mapObjectInformation;
class usingDevicesSystem;

/// A chest that, when used, opens and lays out its pickups in rows and layers inside itself. It may be locked, and it
/// may close and fill anew after it has been emptied.
class chestSystem : public Component {
public:
    using chestPickUpTypeElementInfo = pickUpContentEntry;
    struct chestPickUpElementInfo {
        std::string pickUpType; ///< The registry kind's name, shown to authors.
        int typeIndex = 0;      ///< Within the registry's kinds.
        List<chestPickUpTypeElementInfo> chestPickUpTypeList;
    };

    // Content.

    List<chestPickUpElementInfo> chestPickUpList;
    bool randomContent = false;
    List<pickUpManager::pickUpElementInfo> managerPickUpList; ///< A copy of the registry's kinds, made by authoring.

    // Refill.

    bool rachargeable = false;        ///< Closes and fills anew once emptied.
    float timeOpenedAfterEmtpy = 0;   ///< Seconds the empty chest stays open.
    float refilledTime = 0;           ///< Seconds after the closing clip before it can be used again.
    std::string openAnimationName;    ///< A clip of its clip player.

    // Layout.

    Ref<Transform> placeWhereInstantiatePickUps;
    Vec3 placeOffset; ///< Metres along the place's right, up and forward.
    Vec3 space;       ///< Metres between pickups along right, up and forward.
    Vec2 amount;      ///< x rows a layer, y pickups a row; rounded, halves to even.
    float pickUpScale = 0;

    // Lock.

    bool isLocked = false;
    bool openWhenUnlocked = false;

    // Authoring preview.

    bool showGizmo = false;
    Color gizmoColor = Color::clear;
    Color gizmoLabelColor = Color::clear;
    float gizmoRadius = 0;
    int minAmount = 0; ///< Summed lower limits of random content.
    int maxAmount = 0; ///< Summed upper limits.

    // State.

    int numberOfObjects = 0;
    List<Ref<SceneObject>> objectsList; ///< Made and still to be placed.
    Ref<SceneObject> objectsParent;     ///< Its first child, which holds the pickups.
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> usingDevicesManager;
    bool enter = false;  ///< A player stands in the trigger.
    bool opened = false;
    Ref<ClipPlayer> chestAnim;
    Ref<Collider> mainCollider;
    Ref<mapObjectInformation> mapObjectInformationManager;
    Ref<pickUpManager> manager;

    /// The device's use: opens it, unless it is open or opening.
    void activateDevice();
    void unlockChest() { setLockedState(false); }
    void setLockedState(bool state);
    void createObjects();
    void addNewObject(Ref<SceneObject> objectToAdd);

    // Authoring.
    void getManagerPickUpList();
    void updateComponent() {}

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(chestSystem);

    Vec3 layoutStart() const;
    void layOut();
    Sequence waitTimeOpened();
    void offerAgain();
    void drawLayout();

    SequenceHandle refill;
};

} // namespace game
