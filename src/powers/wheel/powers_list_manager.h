#pragma once

#include "game.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"
#include "powers/controller/other_powers.h"

namespace platform {
class RawImage;
class ScrollView;
class SoundSource;
class Text;
class Widget;
struct SoundClip;
struct Texture;
} // namespace platform

namespace game {

class gameManager;
class menuPause;
class playerController;
class timeBullet;

/// The powers wheel, on which pointing at a slot chooses the current power, and its editor, in which powers are
/// dragged from a list onto slots, between slots and off the wheel. The two exclude each other.
class powersListManager : public Component {
public:
    /// One slot of the wheel, or one entry of the editor's list; shared with the object's `powerSlotElement`.
    struct powerSlotInfo {
        std::string Name; ///< Of the power in it; empty for none.
        bool slotWithPowerAssigned = false;
        bool slotActive = false; ///< Shown, and can be pointed at or dropped on.
        Ref<SceneObject> slot;   ///< Turned into place.
        Ref<SceneObject> powerIconSlot; ///< Drags start and end on it.
        Shared<otherPowers::Powers> powerInfo;
        Ref<Transform> powerNumberKeyIcon; ///< Kept upright.
        int numberKey = 0;                 ///< 1-based in slot order.
        Ref<Text> powerNumberKeyText;
        Ref<RawImage> powerIcon;
        Asset<Texture> powerTexture; ///< Not read.
        Ref<SceneObject> currentPowerSelectedIcon;
        Ref<Transform> slotCenter; ///< Scaled to highlight the slot.
        SequenceHandle sizeRoutine;
    };

    // Settings.

    bool powerListManagerEnabled = false; ///< Off: nothing is built and the inputs do nothing.
    Ref<SceneObject> powersSlotsMenu;     ///< Parent of the blur panel; a dragged copy goes under its parent.
    Ref<SceneObject> powersListContent;
    Ref<SceneObject> powersListElement; ///< The list entry's template.
    Ref<Transform> powersSlotsWheel;
    Ref<SceneObject> completePowersWheel; ///< Shown while either is open; tilted while pointing.
    Ref<SceneObject> completePowersList;  ///< Shown while the editor is open.
    Ref<Text> currentPowerNameText;
    Ref<SceneObject> slotArrow;
    Ref<Transform> slotArrowIcon; ///< The arrow's tip; the slot nearest to it is pointed at.
    Ref<ScrollView> powerListScrollBar;
    Vec2 range{5, 3};            ///< Degrees of tilt at the screen's edge: x about the vertical axis, y the horizontal.
    float rotationHUDSpeed = 20; ///< Of the tilt, a second.
    float touchZoneRadius = 2;   ///< Pixels: the side of the centre zone.
    float doubleTapTime = 0.5f;  ///< Seconds.
    float holdTapTime = 0.7f;    ///< Seconds on the centre zone before the wheel opens.
    Ref<SceneObject> centerScreen;
    Ref<SceneObject> player; ///< Not read.
    Ref<SceneObject> powerListWheelElement; ///< The slot's template.
    int numberOfPowerSlots = 8;
    bool adjustSlotNumberToAmountOfPowers = false; ///< As many slots as powers.
    bool useBlurUIPanel = true;
    bool slowDownTimeWhenMenuActive = false;
    float timeScaleWhenMenuActive = 0;
    bool selectPowerOnMenuClose = false; ///< Pointing only highlights; closing chooses.
    bool useSoundOnSlot = false;
    Asset<SoundClip> soundEffect;
    Ref<SoundSource> mainAudioSource;
    bool changeCurrentSlotSize = false;
    float changeCurrentSlotSpeed = 0;      ///< Not read.
    float changeCurrentSlotMultiplier = 0; ///< Size of the pointed slot, and the scale's rate of change a second.
    float distanceFromCenterToSelectPower = 10; ///< Pixels from where the wheel opened before a slot is pointed.
    Ref<menuPause> pauseManager;
    Ref<gameManager> mainGameManager;
    Ref<playerController> playerControllerManager;
    Ref<otherPowers> powersManager;
    Ref<timeBullet> timeBulletManager;
    bool usedByAI = false; ///< Inert.
    bool showGizmo = false;

    // State.

    int numberOfEnabledPowers = 0;
    bool editingPowers = false;  ///< The editor is open.
    bool selectingPower = false; ///< The wheel is open.
    List<Shared<powerSlotInfo>> powerSlotInfoList; ///< The wheel's slots.
    Shared<powerSlotInfo> closestSlot;
    Shared<powerSlotInfo> previousClosestSlot;
    Shared<powerSlotInfo> currentPowerSlotSelected; ///< Being dragged.
    Shared<powerSlotInfo> currentPowerSlotFound;    ///< Dropped on.
    List<Ref<SceneObject>> powersListElements;      ///< One per power, named after it.
    List<PointerHit> captureRaycastResults;
    Ref<SceneObject> buttonToMove; ///< The copy that follows the finger in a drag.
    Ref<Widget> buttonToMoveRectTransform;
    Ref<SceneObject> slotSelected; ///< The icon a drag from the wheel started on.
    Ref<SceneObject> slotFound;
    Shared<otherPowers::Powers> previousPower; ///< Displaced by a drop.
    float lastButtonTime = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    bool touchPlatform = false;
    bool touching = false;
    bool touchingScreenCenter = false;
    Vec2 mRot;
    Quat mStart;
    int tapCount = 0;
    int numberOfCurrentPowers = 0;
    Touch currentTouch;
    Rect touchZoneRect;
    float anglePerSlot = 0; ///< Degrees.
    float currentAngle = 0;
    float lastTimeTouching = 0;
    bool isFirstPowerSelected = false;
    Vec3 initialTouchPosition;
    float currentArrowAngle = 0; ///< Radians.
    Vec2 currentTouchPosition;
    bool slotDraggedFromWheel = false;
    bool slotDroppedOnWheel = false;
    float currentDistance = 0;

    // Operations.

    void updateSlotsInfo(bool isEditingPowers);
    void editPowersSlots();
    void selectPowersSlots();
    bool canBeOpened() const;
    bool checkDuplicatedSlot(const std::string& powerName) const;
    void assignPowerToSlot(Shared<otherPowers::Powers> power, Shared<powerSlotInfo> slot, bool slotWithPowerAssigned);
    void updateCurrentSelectedPowerSlotIcon();
    void selectPower(Shared<powerSlotInfo> slot);
    /// A power of the list came or went: its entry follows.
    void enableOrDisablePowerSlot(const std::string& powerName, bool state);
    void changeSlotSize(Shared<powerSlotInfo> slot, bool setRegularSize, float sizeMultiplier, bool smoothSizeChange);
    void playSound(Asset<SoundClip> sound);
    void closePowerListManagerMenus();
    void inputEditPowerSlots();
    void inputOpenOrClosePowersWheel(bool openPowersWheel);
    void setHudZone();

    void onStart() override;
    void onFrame() override;

private:
    // powers_list_manager.cpp
    void findCollaborators();
    void buildList();
    void buildWheel();
    int slotCount();
    int fillSlots();
    void layOutSlots(bool isEditingPowers);
    void showPicture(Shared<powerSlotInfo> slot, Shared<otherPowers::Powers> power);
    void showOnPauseManager(bool state);
    void showEditor(bool open);
    void closeWheel();

    // wheel_pointer.cpp
    List<Touch> currentPointers();
    std::optional<Touch> padPointer();
    void handlePointer(const Touch& pointer);
    void countTap();
    void point();
    void highlightClosestSlot();
    void startDrag();
    void drop();
    void placeDrop(Shared<otherPowers::Powers> dragged);
    void dragCopyOf(Ref<SceneObject> icon);
    void removeDragCopy();
    static Shared<otherPowers::Powers> emptyPower();
    Sequence changeSlotSizeRoutine(Shared<powerSlotInfo> slot, Vec3 target, bool smoothSizeChange);
};

/// Carries one list entry's or one slot's record on its object.
class powerSlotElement : public Component {
public:
    Shared<powersListManager::powerSlotInfo> slotInfo;
};

/// Tells a list entry from a slot; nothing reads it.
class powersListElement : public Component {
public:
    enum class powerListType { list = 0, slot = 1 };

    powerListType listType = powerListType::list;
};

} // namespace game
