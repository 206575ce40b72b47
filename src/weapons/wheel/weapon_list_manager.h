#pragma once

#include "game.h"
#include "platform/input/input.h"

namespace platform {
class Camera;
class RawImage;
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
class playerWeaponSystem;
class playerWeaponsManager;
class timeBullet;

/// The player's weapons wheel: a ring of slots that opens by an action, or by a finger resting at the screen's centre
/// on touch. While it is open time may slow, the pointer turns an arrow, and the slot nearest the arrow is chosen;
/// one slot for each hand makes a dual pair.
class weaponListManager : public Component {
public:
    /// One slot of the ring.
    struct weaponSlotInfo {
        std::string Name; ///< The weapon's.
        bool slotActive = false;
        Ref<SceneObject> slot; ///< Shown only while active.
        Ref<playerWeaponSystem> weaponSystem;
        Ref<SceneObject> ammoAmountIcon; ///< Kept upright.
        Ref<Text> weaponAmmoText;
        Ref<RawImage> weaponIcon;     ///< Where the slot is, for choosing.
        Asset<Texture> weaponTexture; ///< Not used by the wheel.
        Ref<SceneObject> currentWeaponSelectedIcon;
        Ref<Transform> slotCenter; ///< Scaled to highlight the slot.
        SequenceHandle sizeRoutine;
    };

    // The wheel's parts.

    bool weaponListManagerEnabled = false;
    Ref<Transform> weaponSlotsMenu;      ///< Parent of the blur panel.
    Ref<SceneObject> weaponsListElement; ///< The slot template, copied at start.
    Ref<Transform> weaponsSlotsWheel;    ///< Parent of the copies.
    Ref<Text> currentWeaponNameText;
    Ref<Transform> completeWeaponsWheel; ///< Shown while open, tilted by the pointer.
    Ref<Transform> slotArrow;
    Ref<Transform> slotArrowIcon;         ///< At the arrow's tip.
    Vec2 range{5, 3};                     ///< Tilt in degrees per unit of the pointer's offset from the centre.
    float rotationHUDSpeed = 20;          ///< Of the tilt's smoothing.
    float touchZoneRadius = 2;            ///< Side of the square touch zone, pixels.
    Ref<Transform> centerScreen;          ///< The touch zone's centre.
    float timeToShowWeaponSlotsWheel = 1; ///< Seconds a finger rests in the zone before the wheel opens.
    int numberOfWeaponSlots = 8;
    Ref<SceneObject> player; ///< Not read.
    bool useBlurUIPanel = true;

    // What opening does.

    bool drawSelectedWeapon = false; ///< A single weapon chosen is drawn at once.
    bool slowDownTimeWhenMenuActive = false;
    float timeScaleWhenMenuActive = 0;
    bool selectWeaponOnMenuClose = false; ///< Moving only highlights; closing chooses.
    bool useSoundOnSlot = false;
    Asset<SoundClip> soundEffect;
    Ref<SoundSource> mainAudioSource;
    bool changeCurrentSlotSize = false;
    float changeCurrentSlotMultiplier = 0;       ///< The highlighted slot's scale, and the speed of the change.
    float changeCurrentSlotSpeed = 0;            ///< Not used.
    float distanceFromCenterToSelectWeapon = 10; ///< Pixels from the opening point before the arrow chooses.
    Ref<Widget> rightHandWheelPosition;
    Ref<Widget> leftHandWheelPosition;
    Ref<Transform> dualHandIcon; ///< Turned to the hand being chosen.
    Ref<Camera> mainCamera;      ///< Not read.

    // Collaborators; those that the scene leaves out are found from the wheel's place in the player.

    Ref<menuPause> pauseManager;
    Ref<gameManager> mainGameManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerController> playerControllerManager;
    Ref<timeBullet> timeBulletManager;
    bool usedByAI = false; ///< The wheel does nothing.
    bool showGizmo = false;

    // State.

    bool selectingWeapon = false; ///< Open.
    bool usingDualWepaon = false; ///< Choosing a pair.
    bool selectingRightWeapon = false;
    List<Shared<weaponSlotInfo>> weaponSlotInfoList;
    Shared<weaponSlotInfo> closestSlot;
    Shared<weaponSlotInfo> previousClosestSlot;
    Shared<weaponSlotInfo> closestRightSlot;
    Shared<weaponSlotInfo> closestLeftSlot;
    float screenWidth = 0;
    float screenHeight = 0;
    bool touchPlatform = false;
    bool touching = false;
    Vec2 mRot;
    Quat mStart; ///< The wheel's rotation at rest.
    Touch currentTouch;
    Rect touchZoneRect;
    int numberOfCurrentWeapons = 0;
    float anglePerSlot = 0; ///< Degrees.
    float currentAngle = 0;
    float lastTimeTouching = 0;
    bool isFirstWeaponSelected = false;
    Vec2 initialTouchPosition;
    float currentArrowAngle = 0; ///< Radians.
    Vec2 currentTouchPosition;
    float currentDistance = 0;

    void inputOpenOrCloseWeaponsWheel(bool openWeaponsWheel);
    void selectWeaponsSlots(bool state);
    bool canBeOpened() const;
    void udpateSlotsInfo();
    void selectWeapon(const Shared<weaponSlotInfo>& slotInfo);
    /// While open with more than one weapon: choose a pair, the right weapon (true) or the left.
    void setRightOrLeftWeapon(bool state);
    void setSelectingWeaponState(bool state) { usingDualWepaon = state; }
    void changeSlotSize(const Shared<weaponSlotInfo>& slotInfo, bool setRegularSize, float sizeMultiplier,
                        bool smoothSizeChange);
    void playSound(const Asset<SoundClip>& sound);
    void setHudZone();

    void onStart() override;
    void onFrame() override;

private:
    // weapon_list_manager.cpp
    void findCollaborators();
    void showOnPauseManager(bool state);
    void holdBackTheClosingPress();
    void fillSlot(const Shared<weaponSlotInfo>& slot, const Ref<playerWeaponSystem>& weapon);
    void formDualPair(const std::string& rightName, const std::string& leftName);
    void selectSingleWeapon(const Shared<weaponSlotInfo>& slotInfo);

    // wheel_pointer.cpp
    List<Touch> currentPointers();
    std::optional<Touch> padPointer();
    void followPointer(const Touch& pointer);
    void turnArrow();
    void tiltWheel();
    void highlightClosestSlot();
    void chooseWhileMoving();
    Sequence changeSlotSizeRoutine(Shared<weaponSlotInfo> slotInfo, Vec3 target, bool smoothSizeChange);
};

/// Carries one slot's record on the slot's object.
class weaponSlotElement : public Component {
public:
    Shared<weaponListManager::weaponSlotInfo> slotInfo;
};

} // namespace game
