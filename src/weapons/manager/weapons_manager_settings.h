#pragma once

// The weapons manager's settings and state, a record for each concern. `playerWeaponsManager` derives from them all,
// so callers keep the flat names that scenes spell, and each record is listed in the .cpp of its concern. Times are
// seconds of scaled time since the start, angles degrees, distances metres and screen sizes pixels.

#include "game.h"
#include "platform/math/shapes.h"
#include "platform/render/camera.h"
#include "weapons/manager/saved_weapons.h"

namespace platform {
class Image;
class Slider;
class Text;
class Widget;
} // namespace platform

namespace game {

class gameManager;
class grabObjects;
class headBob;
class headTrack;
class IKSystem;
class IKWeaponSystem;
class inputManager;
class inventoryListManager;
class inventoryManager;
class menuPause;
class otherPowers;
class playerCamera;
class playerController;
class playerScreenObjectivesSystem;
class playerWeaponSystem;
class ragdollActivator;
class upperBodyRotationSystem;
class usingDevicesSystem;
class weaponAttachmentSystem;
class weaponListManager;

/// One sub-pocket of the body: of the weapons listed here, the character owns at most one at a time.
struct weaponListOnPocket {
    std::string Name;
    List<Ref<SceneObject>> weaponList; ///< The objects that carry each weapon's `IKWeaponSystem`.
};

/// A named place on the body with its sub-pockets.
struct weaponPocket {
    std::string Name;
    Ref<Transform> pocketTransform; ///< Where it is on the body; nothing reads it.
    List<weaponListOnPocket> weaponOnPocketList;
};

namespace weapons::manager {

/// The list, the current weapon and pair, and what the character is doing. lifecycle.cpp.
struct LifecycleSettings {
    List<Ref<IKWeaponSystem>> weaponsList; ///< Every weapon of the character; an index here is a weapon's number.
    bool weaponsModeActive = false;        ///< The input gates stay closed while it is off.
    bool usedByAI = false;                 ///< No number keys, no swipes; aims on request.
    int weaponsSlotsAmount = 0;            ///< Slots for next and previous; 9 or less is raised by one at the start.

    // The pivot-point turn of a third-person weapon in free fire.
    bool pivotPointRotationActive = false;
    float pivotPointRotationSpeed = 6; ///< Blend rate, per second.

    // Collaborators: `input` and `gameSystemManager` are looked up in the scene when empty; the rest are required
    // unless marked optional.
    Ref<playerController> playerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBobManager;
    Ref<inputManager> input;
    Ref<gameManager> gameSystemManager;
    Ref<IKSystem> IKManager;
    Ref<upperBodyRotationSystem> upperBodyRotationManager;
    Ref<headTrack> headTrackManager;              ///< Optional.
    Ref<otherPowers> powersManager;               ///< Optional.
    Ref<grabObjects> grabObjectsManager;          ///< Optional.
    Ref<inventoryManager> playerInventoryManager; ///< Optional.
    Ref<usingDevicesSystem> usingDevicesManager;  ///< Optional.
    Ref<menuPause> pauseManager;                  ///< Optional.
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager; ///< Optional: marked targets.

    // State.
    bool isThirdPersonView = true; ///< The camera is not in first person; refreshed each frame and on view changes.
    bool anyWeaponAvailable = false;
    bool canMove = false;             ///< Alive and the motor lets the character move; refreshed each frame.
    bool playerCurrentlyBusy = false; ///< `playerIsBusy` of this frame.
    bool playerOnGround = false;
    bool playerIsDead = false;
    bool running = false;
    bool usingDevice = false;
    bool carryingPhysicalObject = false;
    bool gamePaused = false;
    bool startInitialized = false;     ///< The first frame ran.
    bool initialWeaponChecked = false; ///< The starting weapon was chosen, or can no longer be.

    // The current single weapon, and the pair when `usingDualWeapon`.
    int choosedWeapon = 0; ///< Index in `weaponsList`.
    Ref<IKWeaponSystem> currentIKWeapon;
    Ref<playerWeaponSystem> currentWeaponSystem;
    std::string currentWeaponName;
    bool usingDualWeapon = false;
    Ref<IKWeaponSystem> currentRightIKWeapon;
    Ref<IKWeaponSystem> currentLeftIkWeapon;
    Ref<playerWeaponSystem> currentRightWeaponSystem;
    Ref<playerWeaponSystem> currentLeftWeaponSystem;
    std::string currentRighWeaponName;
    std::string currentLeftWeaponName;
    Ref<IKWeaponSystem> currentIKWeaponToCheck; ///< Scratch of the start-up loops.
    Ref<SceneObject> currentWeaponSceneObject;  ///< The current weapon's object, turned by the aim twist.

    // Carrying, aiming and firing, per view.
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;

    // Caches of the start, and the axes of this physics step for sway.
    float originalFov = 0;              ///< Degrees.
    float originalWeaponsCameraFov = 0; ///< Degrees.
    bool touchPlatform = false;
    float movementHorizontalInput = 0;
    float movementVerticalInput = 0;
    float cameraHorizontalInput = 0;
    float cameraVerticalInput = 0;
};

/// Which weapon is current, the change from one to another and the starting weapon. selection.cpp.
struct SelectionSettings {
    // The starting weapon.
    bool startGameWithCurrentWeapon = false; ///< Rather than the weapon on number key 1.
    bool drawInitialWeaponSelected = true;
    bool startGameWithDualWeapons = false;
    bool startWithFirstWeaponAvailable = false; ///< Keep the weapon chosen before the first frame.
    std::string weaponToStartName;
    std::string rightWeaponToStartName;
    std::string leftWeaponToStartName;
    List<std::string> avaliableWeaponList; ///< Names offered for the settings above; filled by authoring calls.
    int weaponToStartIndex = 0;            ///< Of `weaponToStartName` in that list.

    // Input.
    bool changeWeaponsWithNumberKeysActive = true;
    bool changeWeaponsWithMouseWheelActive = true;
    bool changeWeaponsWithKeysActive = true;
    Ref<SceneObject> swipeCenterPosition; ///< Centre of the touch zone for swipes; optional.
    Vec2 touchZoneSize;                   ///< Pixels.
    float minSwipeDist = 0;               ///< Horizontal pixels above which a touch is a swipe.
    bool useQuickDrawWeapon = false;      ///< In third person, draw, keep and change at once.
    bool changeToNextWeaponIfAmmoEmpty = false;

    // State of a change.
    int chooseDualWeaponIndex = -1; ///< The number key last selected or drawn.
    bool changingWeapon = false;
    bool keepingWeapon = false; ///< The keep step of the change was started.
    bool changingDualWeapon = false;
    bool changingSingleWeapon = false;
    bool carryingSingleWeaponPreviously = false;
    bool carryingDualWeaponsPreviously = false;
    Ref<IKWeaponSystem> previousSingleIKWeapon;
    Ref<IKWeaponSystem> previousRightIKWeapon;
    Ref<IKWeaponSystem> previousLeftIKWeapon;
    bool equippingDualWeaponsFromInventoryMenu = false;
    bool settingSingleWeaponFromNumberKeys = false;
    std::string singleWeaponNameToChangeFromNumberkeys;

    // State of swipes.
    Rect touchZoneRect; ///< Pixels.
    bool touching = false;
    Vec3 swipeStartPos; ///< Pixels.
};

/// Drawing, keeping and aiming, the fields of view and the reticles. draw_keep_aim.cpp.
struct DrawKeepAimSettings {
    bool keepWeaponAfterDelayThirdPerson = false;
    bool keepWeaponAfterDelayFirstPerson = false;
    float keepWeaponDelay = 0; ///< Seconds without use before the weapon is put away.
    bool canJumpWhileAimingThirdPerson = true;
    bool canAimOnAirThirdPerson = true;
    bool stopAimingOnAirThirdPerson = false; ///< Only when aiming in the air is not allowed.
    bool canGrabObjectsCarryingWeapons = false;
    bool runWhenAimingWeaponInThirdPerson = false;
    bool stopRunIfPreviouslyNotRunning = false;
    bool useAimAssistInThirdPerson = false;
    bool useAimAssistInFirstPerson = false;
    bool useMaxDistanceToCameraCenterAimAssist = false;
    float maxDistanceToCameraCenterAimAssist = 0; ///< Pixels from the screen's centre.
    bool useAimAssistInLockedCamera = true;
    float aimAssistLookAtTargetSpeed = 4;
    bool openWeaponAttachmentsMenuEnabled = true;

    // Reticles, all optional.
    Ref<SceneObject> weaponCursor;   ///< The general weapon cursor.
    Ref<Widget> cursorRectTransform; ///< Given to locked cameras for aim assist.
    Ref<SceneObject> weaponCursorRegular;
    Ref<SceneObject> weaponCursorAimingInFirstPerson;
    Ref<SceneObject> weaponCursorUnableToShoot;
    Ref<SceneObject> weaponCustomReticle;

    // State.
    bool aimWhenItIsReady = false; ///< AI request: aim as soon as possible.
    bool aimModeInputPressed = false;
    bool playerRunningWithNewFov = false;
    bool runningPreviouslyAiming = false;
    float extraRotation = 0;  ///< Degrees of the aim twist now.
    float targetRotation = 0; ///< Degrees the aim twist turns to: the weapon's, 0 for a pair or one hand.
    bool usingSight = false;
    SequenceHandle changeExtraRotation;
    SequenceHandle cameraFovRoutine;
};

/// The fire input, free fire, automatic fire on tags, marking and the drop force. fire.cpp.
struct FireInputSettings {
    bool canFireWeaponsWithoutAiming = false; ///< Third-person free fire: the fire input aims by itself.
    bool useAimCameraOnFreeFireMode = false;
    bool drawWeaponIfFireButtonPressed = false;
    bool drawAndAimWeaponIfFireButtonPressed = false; ///< The aim input quick-draws and aims in third person.
    float timeToStopAimAfterStopFiring = 0.85f;       ///< Seconds after the last shot at which free fire ends.
    bool canMarkTargets = false;
    LayerMask targetToDamageLayer;
    LayerMask targetForScorchLayer;

    // The drop force.
    bool holdDropButtonToIncreaseForce = false;
    float dropIncreaseForceSpeed = 0; ///< Force a second.
    float maxDropForce = 0;

    // State.
    bool shootingSingleWeapon = false;
    bool shootingRightWeapon = false;
    bool shootingLeftWeapon = false;
    bool usingFreeFireMode = false;
    bool aimingWeaponFromShooting = false;
    bool freeFireShotPending = false;      ///< A press that raised the weapon (a pair's right), to fire once it is up.
    bool freeFireLeftShotPending = false;  ///< The same for the left weapon of a pair.
    bool freeFireShotReleased = false;     ///< Fire was let go before the pending shot: release it right after.
    bool freeFireLeftShotReleased = false; ///< The same for the left weapon of a pair.
    bool checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    bool checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    bool carryWeaponInLowerPositionActive = false;
    bool holdingDropButtonToIncreaseForce = false;
    float currentDropForce = 0;
    float lastTimeFired = 0;
    float lastTimeWeaponUsed = 0;
    float lastTimeDrawWeapon = 0;
    float lastTimeHoldDropButton = 0;
};

/// Where the weapons hang in each view, the HUD, the cursor and weapons mode's events. view_and_hud.cpp.
struct ViewAndHudSettings {
    Ref<Transform> weaponsParent;                 ///< Holds every weapon; moved between the view parents.
    Ref<Transform> weaponsTransformInThirdPerson; ///< Its local pose is the holder's in that view.
    Ref<Transform> weaponsTransformInFirstPerson;
    Ref<Transform> thirdPersonParent; ///< A bone of the body.
    Ref<Transform> firstPersonParent; ///< On the camera's side.
    Ref<Transform> cameraController;  ///< The camera rig, for authoring calls.
    Ref<Camera> weaponsCamera;        ///< Draws the weapons in first person.
    std::string weaponsLayer;         ///< The layer of first-person weapons.
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;

    // The HUD, all optional.
    Ref<SceneObject> weaponsHUD;
    Ref<SceneObject> singleWeaponHUD;
    Ref<SceneObject> dualWeaponHUD;
    Ref<Text> currentWeaponNameText;
    Ref<Text> currentWeaponAmmoText;
    Ref<Text> currentRightWeaponAmmoText;
    Ref<Text> currentLeftWeaponAmmoText;
    Ref<Slider> ammoSlider;
    Ref<Image> currentWeaponIcon;
    Ref<Image> currentAttachmentIcon;
    Ref<SceneObject> attachmentPanel;
    Ref<Text> attachmentAmmoText;
    Ref<SceneObject> rightAttachmentPanel;
    Ref<SceneObject> leftAttachmentPanel;

    // Weapons mode's events.
    bool useEventsOnStateChange = false;
    EventList evenOnStateEnabled;
    EventList eventOnStateDisabled;
    bool drawKeepWeaponWhenModeChanged = false; ///< Switching weapons mode draws or puts away the weapon.

    // State.
    bool cursorLocked = true;
    bool weaponsHUDActive = false;
    bool weaponCursorRegularPreviouslyEnabled = false;
    bool weaponCursorAimingInFirstPersonPreviouslyEnabled = false;
    Vec3 originalWeaponsPositionThirdPerson;
    Quat originalWeaponsRotationThirdPerson;
    Vec3 originalWeaponsPositionFirstPerson;
    Quat originalWeaponsRotationFirstPerson;
};

/// Owning, picking, equipping and dropping, the pockets, death and the message window. owning.cpp.
struct OwningSettings {
    List<weaponPocket> weaponPocketList;
    bool canDropWeapons = false;
    bool changeToNextWeaponWhenDrop = false;
    float dropWeaponForceThirdPerson = 0; ///< Along the character's forward.
    float dropWeaponForceFirstPerson = 0; ///< Along the camera's forward.
    bool dropCurrentWeaponWhenDie = false;
    bool dropAllWeaponsWhenDie = false;
    bool drawWeaponWhenResurrect = false;
    bool dropWeaponsOnlyIfUsing = false;
    bool setWeaponWhenPicked = false;
    bool storePickedWeaponsOnInventory = false; ///< Inventory mode: weapons are inventory objects.
    bool notActivateWeaponsAtStart = false;     ///< Inventory mode: owned weapons are not registered at the start.
    bool drawWeaponWhenPicked = false;
    bool changeToNextWeaponWhenUnequipped = false;
    bool changeToNextWeaponWhenEquipped = false;
    Ref<Collider> mainCollider;
    Ref<ragdollActivator> ragdollManager; ///< Optional: its bones are ignored by weapons dropped at death.

    // The message window.
    Ref<SceneObject> weaponsMessageWindow; ///< With a text widget below it.
    std::string cantDropCurrentWeaponMessage;
    std::string cantPickWeaponMessage;
    std::string cantPickAttachmentMessage;
    float weaponMessageDuration = 0; ///< Seconds.

    // State.
    bool usingQuickDrawWeapon = false;
    Ref<IKWeaponSystem> IKWeaponToDrop;
    Ref<IKWeaponSystem> currentIKWeaponBeforeCheckPockets;
    SequenceHandle weaponMessageRoutine;
};

/// The pair in use across an interruption. dual.cpp.
struct PairSettings {
    bool usingDualWeaponsPreviously = false;      ///< A pair was put away by an interruption and comes back after it.
    Ref<weaponListManager> mainWeaponListManager; ///< The weapons wheel; optional.
};

/// Attachments and saved weapons. attachments_and_saving.cpp.
struct AttachmentAndSaveSettings {
    bool setFirstPersonForAttachmentEditor = false;
    bool useUniversalAttachments = false; ///< An attachment pickup fits whatever weapon is in hand.
    bool loadCurrentPlayerWeaponsFromSaveFile = false;
    bool saveCurrentPlayerWeaponsToSaveFile = false;

    // State.
    bool editingWeaponAttachments = false;
    Ref<playerWeaponSystem> currentWeaponSystemWithAttachment; ///< What the attachment setters write to.
    Ref<weaponAttachmentSystem> currentWeaponAttachmentSystem; ///< The editors in use.
    Ref<weaponAttachmentSystem> currentRightWeaponAttachmentSystem;
    Ref<weaponAttachmentSystem> currentLeftWeaponAttachmentSystem;
    List<persistanceWeaponInfo> persistanceWeaponInfoList; ///< The saved list read at creation.
    Ref<inventoryListManager> mainInventoryListManager;    ///< The scene's catalogue, for inventory mode.
};

} // namespace weapons::manager
} // namespace game
