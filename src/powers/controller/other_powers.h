#pragma once

#include "game.h"
#include "platform/render/material.h"
#include "powers/controller/powers_settings.h"
#include "powers/lasers/beam_puzzle.h"
#include "weapons/firing/projectile_info.h"
#include "weapons/placement/placement_settings.h"

namespace platform {
class Camera;
class ClipPlayer;
class Collider;
class Image;
class Light;
class Renderer;
class RigidBody;
class Slider;
class SoundClip;
class SoundSource;
class TrailRenderer;
class Widget;
struct FrictionMaterial;
struct RayHit;
struct Texture;
} // namespace platform

namespace game {

class armorSurfaceSystem;
class grabObjects;
class headTrack;
class gravitySystem;
class headBob;
class IKSystem;
class inputManager;
class launchTrayectory;
class menuPause;
class playerCamera;
class playerController;
class playerScreenObjectivesSystem;
class playerWeaponsManager;
class powersListManager;
class scannerSystem;
class timeBullet;
class upperBodyRotationSystem;

/// A character's powers and their energy: the list of powers and the choice among them, aiming and firing them, the
/// shield, running with its wall walk, the teleport, the carry of nearby objects and the view switch.
class otherPowers : public Component,
                    public powers::EnergySettings,
                    public powers::AimingSettings,
                    public powers::FreeFireSettings,
                    public powers::SelectionSettings,
                    public powers::RunSettings,
                    public powers::TeleportSettings {
public:
    /// The sign of the aim side.
    enum class sideToAim { Left = -1, Right = 1 };

    /// Which abilities may be used, and their HUD pieces.
    struct powersSettings {
        bool runOnCrouchEnabled = false;
        bool aimModeEnabled = false;
        bool shieldEnabled = false;
        bool grabObjectsEnabled = false; ///< The carry of nearby objects may start.
        bool shootEnabled = false;
        bool changePowersEnabled = false; ///< Every change of the current power tests it.
        Ref<SceneObject> cursor;
        Asset<Material> runMat; ///< The body's material while it runs with wall walking enabled.
        LayerMask layer;        ///< What a wall walk takes for walls and ground.
        bool trailsActive = true;
        Ref<Slider> slider;   ///< The charge of a throw of carried objects.
        Ref<Slider> powerBar; ///< The energy.
        float grabRadius = 10; ///< Metres around the carry centre.
        List<std::string> ableToGrabTags;
        Asset<FrictionMaterial> highFrictionMaterial; ///< Not read.
        Ref<SceneObject> shield; ///< Shown while the shield or the force field is on.
    };

    struct aimSettings {
        sideToAim aimSide{}; ///< Unset counts as left.
        Ref<SceneObject> leftHand;
        Ref<SceneObject> rightHand;
        bool aimSideLeft = false;    ///< Not read.
        Ref<SceneObject> handActive; ///< Carries the shoot zone in third person.
    };

    /// One power of the list. Its shot settings go unchanged into each projectile's record.
    struct Powers : ShotSettings {
        Powers();

        std::string Name; ///< Its identity; the wheel matches powers by it.
        Ref<SceneObject> projectile; ///< Made at each shot.
        int numberKey = 0;           ///< Its slot and number key, 1 to `powersSlotsAmount`; others are never keyed.
        Asset<Texture> texture;      ///< On the HUD, the icon and the wheel.
        bool powerEnabled = true;    ///< Available, in a slot.
        bool powerAssigned = false;  ///< The wheel's own.
        float amountPowerNeeded = 0; ///< Energy a shot.
        bool useRecoil = true;
        float recoilSpeed = 10;
        float recoilAmount = 0.1f;
        bool shootAProjectile = false; ///< Not read.
        bool powerWithAbility = false; ///< Runs its button lists and makes no projectile.
        bool useDownButton = false;
        EventList downButtonAction;
        bool useHoldButton = false; ///< Not read.
        EventList holdButtonAction; ///< Not read.
        bool useUpButton = false;
        EventList upButtonAction;
        bool useSecondaryAction = false;
        EventList secondaryAction;
        bool automatic = false; ///< Fires again while held.
        bool useBurst = false;  ///< With `automatic`: a press fires `burstAmount` shots, `fireRate` apart.
        int burstAmount = 0;
        bool useFireRate = false;
        float fireRate = 0; ///< Seconds between shots.
        bool useProjectileSpread = false;
        float spreadAmount = 0; ///< Degrees on each axis.
        bool useEventToCall = false; ///< A shot runs `eventToCall` instead of making a projectile.
        EventList eventToCall;
        // Fires by itself, while aiming, at what the camera finds within `maxDistanceToRaycast` metres.
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        List<std::string> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false; ///< Any object on `layerToAutoShoot` will do.
        // A push on the shooter: x along the camera's right, y its up, z its forward.
        bool applyForceAtShoot = false;
        Vec3 forceDirection;
        float forceAmount = 0;
        int homingProjectilesMaxAmount = 0; ///< Most targets that a homing power locks.
        Asset<SoundClip> shootSoundEffect;
        Ref<SceneObject> shootParticles;  ///< Made at the shoot zone at each shot.
        List<std::string> tagToLocate;    ///< Of seeker and homing targets.
        std::string locatedEnemyIconName = "Homing Located Enemy";
        bool activateLaunchParableThirdPerson = false; ///< The arc preview while aiming in that view.
        bool activateLaunchParableFirstPerson = false;
        bool useParableSpeed = false; ///< A lobbed projectile gets the velocity that carries it to the aim point.
        Ref<Transform> parableDirectionTransform; ///< Its forward is the throw otherwise.
        std::string impactDecalName; ///< The editor's label of `impactDecalIndex`.
        int impactDecalIndex = 0;
        bool useShake = false;
        bool useShakeInFirstPerson = false;
        bool useShakeInThirdPerson = false;
        bool sameValueBothViews = false; ///< The third person's shake in both views.
        placement::weaponShotShakeInfo thirdPersonShakeInfo;
        placement::weaponShotShakeInfo firstPersonShakeInfo;
        bool showShakeSettings = false;
        bool useMuzzleFlash = false;
        Ref<Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0; ///< Seconds.
    };

    struct shootSettings {
        List<Shared<Powers>> powersList; ///< In list order; the wheel reads it.
        bool autoShootOnTag = false;     ///< Not read: each power has its own.
        LayerMask layerToAutoShoot;
        List<std::string> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;
        LayerMask targetToDamageLayer; ///< Of every projectile.
        float powerAmount = 0;         ///< The energy; its value at the start is also the maximum.
        int powersSlotsAmount = 0;     ///< Number keys run from 1 to this.
        float powerUsedByShield = 0;   ///< Energy a second.
        int homingProjectilesMaxAmount = 0; ///< Not read: each power has its own.
        Ref<Image> selectedPowerIcon;       ///< Flashed for 0.5 s at each change.
        Ref<Image> selectedPowerHud;
        Ref<Transform> shootZone; ///< Under the camera in first person, the active hand in third.
        Ref<Transform> firstPersonShootPosition;
        Vec2 touchZoneSize{3, 3}; ///< Pixels.
        float minSwipeDist = 20;  ///< Pixels, across.
        bool touching = false;    ///< A swipe that began in the zone is under way.
        Ref<SceneObject> hudZone; ///< The swipe zone's centre, in screen pixels.
        bool showGizmo = false;
        Color gizmoColor;
    };

    /// One object carried with the others.
    struct grabbedObject {
        Ref<SceneObject> objectToMove;
        Ref<Transform> objectToFollow; ///< Its carry point.
        std::string objectTag;         ///< Before the pick-up.
        int objectLayer = 0;
        Ref<RigidBody> mainRigidbody;
        List<Ref<Collider>> colliders; ///< Its tagged colliders, each ignoring the character's.
        Ref<SceneObject> glow;         ///< Its copy of `carryGlow`, gone with the drop.
    };

    /// Same shape as a general power's entry; nothing holds one.
    struct powerInfo {
        std::string Name;
        EventList eventToEnable;
        EventList eventToDisable;
    };

    powersSettings settings;
    aimSettings aimsettings;
    shootSettings shootsettings;
    bool usedByAI = false; ///< No number keys, teleport, regeneration or first choice.
    LayerMask layerToDamage;        ///< Of the firing, homing, seeker, shield and throw rays.
    LayerMask targetForScorchLayer; ///< Of every projectile.

    // Collaborators, found at the start when the scene leaves them out.

    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<gravitySystem> gravityManager;
    Ref<IKSystem> IKSystemManager;
    Ref<upperBodyRotationSystem> upperBodyRotationManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<grabObjects> grabObjectsManager;     ///< Optional.
    Ref<scannerSystem> scannerSystemManager; ///< Optional.
    Ref<headBob> headBobManager;
    Ref<headTrack> headTrackManager;
    Ref<powersListManager> powersManager; ///< Optional: the powers wheel.
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager; ///< Optional: marks homing targets.
    Ref<armorSurfaceSystem> armorSurfaceManager;                     ///< Optional: the shield's catch.
    Ref<timeBullet> timeBulletManager;
    Ref<inputManager> input;
    Ref<launchTrayectory> parable; ///< Optional: the arc preview.
    Ref<Collider> playerCollider;
    Ref<SoundSource> shootZoneAudioSource;
    Ref<ClipPlayer> carryObjectsTransformAnimation; ///< Plays "grabObjects" on the carry points.
    Ref<Transform> mainCameraTransform;
    Ref<Transform> pivotCameraTransform;
    Ref<Camera> mainCamera;
    Ref<Renderer> playerRenderer;

    // Mode and state.

    bool powersModeActive = false;
    bool useEventsOnStateChange = false;
    EventList evenOnStateEnabled;
    EventList eventOnStateDisabled;
    bool usingPowers = false;
    bool playerIsDead = false;
    bool canMove = false;
    bool playerCurrentlyBusy = false;
    bool firstPersonActive = false;
    float lastTimeFired = 0; ///< Seconds: the last press of fire.

    void setPowersModeState(bool state);
    bool isPowersModeActive() const { return powersModeActive; }
    void checkEventsOnStateChange(bool state);
    bool isUsingPowers() const { return usingPowers; }
    bool playerIsBusy() const;
    /// The cursor and the arc preview, for the player modes' lists.
    void changePlayerMode(bool state);
    void checkIfChangePlayerMode();
    void checkIfChangePlayerModeAccordingToViewType();
    /// True at a death or a fall into the ragdoll, false on getting up.
    void death(bool state);
    float getLastTimeFired() const { return lastTimeFired; }
    void setLastTimeFired() { lastTimeFired = Clock::now(); }
    void setHudZone();
    void updateComponent() {}
    void setShootEnabledState(bool state) { settings.shootEnabled = state; }
    void setShieldEnabledState(bool state) { settings.shieldEnabled = state; }
    void setGrabObjectsEnabledState(bool state) { settings.grabObjectsEnabled = state; }

    // Energy; its regeneration is `powers::EnergySettings`.

    float maxPowerAmount = 0;
    float auxPowerAmount = 0; ///< The energy, with that of pickups that are on their way.

    void getEnergy(float amount);
    /// Spends on a power; below 0 if need be.
    void usePowerBar(float amount);
    /// A loss from outside; never below 0.
    void removeEnergy(float amount);
    bool isThereEnergy() const { return getCurrentEnergyAmount() > 0 || infinitePower; }
    float getCurrentEnergyAmount() const { return shootsettings.powerAmount; }
    float getMaxEnergyAmount() const { return maxPowerAmount; }
    float getAuxEnergyAmount() const { return auxPowerAmount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    float getEnergyAmountToLimit() const { return maxPowerAmount - auxPowerAmount; }
    void updateSlider(float value);

    // The list of powers and the choice of the current one. power_list.cpp.

    int choosedPower = 0; ///< Index in the list; in a scene, the power taken at the start.
    Shared<Powers> currentPower;
    int amountPowersEnabled = 0; ///< Counted no further than `powersSlotsAmount`.
    bool selection = false;      ///< The selected-power icon shows.
    float powerSelectionTimer = 0; ///< Seconds left of it.
    Rect touchZoneRect;            ///< Pixels.
    bool touchPlatform = false;
    Vec3 swipeStartPos; ///< Pixels.

    void inputNextOrPreviousPowerByButton(bool setNextPower);
    void inputNextOrPreviousPowerByMouse(bool setNextPower);
    void chooseNextPower();
    void choosePreviousPower();
    void powerChanged();
    void setFirstPowerAvailable();
    void updateAmountPowersEnabled();
    void setSelectedPowerIconState(bool state);
    Shared<Powers> getCurrentPower() const { return currentPower; }
    int getNumberOfPowersAvailable() const;
    void enableRegularPowerListElement(const std::string& powerName);
    void disableRegularPowerListElement(const std::string& powerName);
    void enableOrDisableAllPowers(bool state);
    // For the powers wheel.
    void setPower(Shared<Powers> power);
    void changePowerState(Shared<Powers> power, int numberKey, bool value, int index);

    // Aiming; its settings are `powers::AimingSettings`. aiming.cpp.

    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool aimModeInputPressed = false; ///< The aim input's toggle.

    void inputAimPower();
    /// Toggles the third-person aim.
    void useAimMode();
    void activateAimMode();
    void deactivateAimMode();
    void aimOrKeepPower();
    void aimOrKeepPowerInFirstPerson(bool state) { aimingInFirstPerson = state; }
    void aimOrKeepPowerInThirdPerson(bool state);
    void setAimOrKeepPowerState(bool firstPersonState, bool thirdPersonState);
    void keepPower();
    bool isAimingPower() const { return aimingInThirdPerson || aimingInFirstPerson; }
    bool isAimingPowerInFirstPerson() const { return aimingInFirstPerson; }
    bool isAimingPowerInThirdPerson() const { return aimingInThirdPerson; }
    void enableOrDisablePowerCursor(bool state);
    /// The launch arc's preview, for a lobbed power aimed in a view that wants it.
    void checkParableTrayectory(bool parableState);

    // Free fire; its settings are `powers::FreeFireSettings`. free_fire.cpp.

    bool aimingPowerFromShooting = false; ///< The aim came from firing.
    bool usingFreeFireMode = false;
    bool checkToKeepPowersAfterAimingPowerFromShooting = false; ///< Held until the timeout, after a release.
    bool checkToKeepPowersAfterAimingPowerFromShooting2_5d = false;
    bool weaponAimedFromFiringActive = false;

    void disableFreeFireModeState();
    void disableFreeFireModeAfterStopFiring();
    void resetPowerFiringAndAimingIfPlayerDisabled();

    // The shot. power_shot.cpp.

    bool shooting = false; ///< A press found energy; until the release.
    float lastShoot = 0;   ///< Seconds: the last attempt that passed the fire-rate gate.
    float minimumFireRate = 0.2f; ///< Seconds, for a power without its own rate.
    bool shootingBurst = false;
    int currentBurstAmount = 0;
    bool homingProjectiles = false; ///< A homing power locks targets while fire is held.
    List<Ref<SceneObject>> locatedEnemies;
    Ref<SceneObject> currentProjectile; ///< Of the last shot.
    bool objectiveFound = false;        ///< A lobbed shot has `aimedZone` to reach.
    Vec3 aimedZone;
    Vec3 forceDirection; ///< The last push on the shooter.
    bool usingScreenSpaceCamera = false;

    void inputHoldOrReleaseShootPower(bool holdingButton);
    /// Every frame while fire is held.
    void inputHoldShootPower();
    void inputActivateSecondaryAction();
    void shootPower(bool state);
    void powerShoot(bool shootAtKeyDown);
    void checkAutoShootOnTag();
    void fireHomingProjectiles();
    projectileInfo setPowerProjectileInfo(const Powers& selectedPower) const;
    void setSeekerProjectileInfo(Ref<SceneObject> projectile);
    void launchCurrentProjectile();
    Vec3 getParableSpeed(Vec3 origin, Vec3 target) const;
    Quat setProjectileSpread() const;
    void createShootParticles();
    void checkPowerShake();
    void activatePowerHandRecoil();
    void checkWeaponAbility(bool keyDown);
    void activateSecondaryAction();
    void enableMuzzleFlashLight();
    void removeLocatedEnemiesIcons();

    // The shield and the laser force field. shield.cpp.

    bool activatedShield = false; ///< Switched on by the input.
    bool laserActive = false;     ///< A beam is caught in the force field; no power fires.
    bool laserAbilityEnabled = true;
    Ref<SceneObject> currentLaser; ///< The emitter whose beam last fell on the character.
    Ref<SceneObject> playerLaserSceneObject; ///< The character's own beam, shown while aiming with a caught laser.
    Ref<laserPlayer> laserPlayerManager;     ///< On that beam.
    laserDevice::laserType lasertype{};      ///< Of the caught beam.
    Vec3 laserPosition;            ///< Where it meets the character.

    void inputActivateShield();
    void inputReturnProjectiles();
    void activateShield();
    void shootEnemyProjectiles();
    /// An emitter's beam first fell on the character.
    void setLaser(Ref<SceneObject> l, laserDevice::laserType type);
    void activateLaserForceField(Vec3 pos);
    /// The message "setValue": the character's beam may bounce `value` times.
    void setValue(int value);
    void deactivateLaserForceField();
    void setLaserAbilityEnabledState(bool state) { laserAbilityEnabled = state; }

    // The view.

    void inputChangeCameraView();
    void changeTypeView();
    /// Takes the aim side over, or with `swap` the other one.
    void setAimModeSide(bool swap);
    void changeCameraToThirdOrFirstView();

    // Running; its settings are `powers::RunSettings`. Holding the input turns the run into a walk up the wall ahead.

    bool running = false;
    bool wallWalk = false;

    /// Every frame while the input is held.
    void inputStartToRun();
    void inputStopToRun();
    void checkIfCanRun();
    void run();
    void checkIfStopRun();
    void stopRun();
    void setWalkWallEnabledState(bool state) { wallWalkEnabled = state; }
    void setRunEnabledState(bool state);
    void setMeshCharacter(Ref<Renderer> currentMeshCharacter) { playerRenderer = currentMeshCharacter; }

    // The teleport; its settings are `powers::TeleportSettings`. teleport.cpp.

    bool searchingForTeleport = false; ///< The input is held.
    float lastTimeTeleportButtonPressed = 0;
    bool teleportCanBeExecuted = false; ///< The aim has started: a release moves.
    Vec3 currentTeleportPosition;
    Vec3 currentTeleportPositionNormal;
    bool teleportSurfaceFound = false;
    bool teleportInProcess = false;

    void inputHoldTeleport();
    void inputReleaseTeleport();
    void teleportPlayer(Ref<Transform> objectToMove, Vec3 teleportPosition, bool checkPositionAngle, bool changeFov,
                        float teleportSpeed);
    void stopTeleporting();
    void setPlayerControlState(bool state);
    bool getteleportCanBeExecutedState() const { return teleportCanBeExecuted; }
    bool isTeleportInProcess() const { return teleportInProcess; }
    bool isSearchingForTeleport() const { return searchingForTeleport; }
    void setTeleportingEnabledState(bool state) { teleportingEnabled = state; }

    // The carry of nearby objects, and their throw. carry.cpp.

    bool carryingObjects = false;
    bool grabbedObjectCanBeBroken = false; ///< Carried barrels may explode and crates break.
    bool canGrabObjectsUsingWeapons = false; ///< Outside the powers mode too, when not aiming.
    Ref<Transform> carryObjectsTransform;    ///< The pick-up sphere's centre, raised by the character's up.
    List<Ref<Transform>> carryObjectsTransformList; ///< The carry points.
    Ref<SceneObject> carryGlow; ///< Template shown round each object for as long as it is carried; none for no glow.
    List<Shared<grabbedObject>> grabbedObjectList;  ///< In pick-up order.
    float currentForceToLaunchObjects = 0;          ///< The throw's charge.

    void inputGrabObjects();
    /// Every frame while the throw input is held.
    void inputHoldToLaunchObjects();
    void inputReleaseToLaunchObjects();
    void grabCloseObjects();
    void addForceToLaunchObjects();
    void dropObjects();
    void dropObject(Shared<grabbedObject> currentGrabbedObject, Vec3 launchDirection);
    /// Lets go of that object, when it is carried.
    void checkIfDropObject(Ref<SceneObject> objectToCheck);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    bool isFirstPerson() const;
    bool frameWhileFree();
    void checkFreeFireTimeout();

    // The list.
    void checkNumberKeys();
    void flashSelectedPowerIcon();
    void checkSwipes();
    bool chooseByKey(int startKey, bool forward);
    void showCurrentPowerOnHud();
    void hidePowerOnHud();

    // The shot.
    void freeFireStep();
    void freeFireRelease();
    bool passesShotGates(bool shootAtKeyDown);
    void fireProjectile();
    bool muzzleBlockedInFirstPerson(Vec3 aimDirection);
    void resolveRayHit(Ref<SceneObject> projectile, Quat spread, Vec3 aimDirection);
    void burstStep();
    void locateHomingTargets();
    RayHit cameraRay(float distance, LayerMask mask) const;
    Sequence muzzleFlash();

    // The shield, the teleport and the carry.
    void shieldStep();
    bool teleportAllowedNow() const;
    bool movementInput() const;
    void teleportStep();
    void aimTeleportMark();
    void cancelTeleportAim();
    Sequence teleportRoutineSteps(Ref<Transform> objectToMove, Vec3 target, bool checkPositionAngle, bool changeFov,
                                  float speed);
    void restoreTeleportFov(bool changeFov);
    void carryStep();
    bool carryPointsAnimating() const;
    Shared<grabbedObject> pickUp(Ref<RigidBody> body, Ref<Collider> collider);
    Shared<grabbedObject> carriedRecordOf(Ref<SceneObject> carried) const;
    void ignoreCharacterCollisions(Shared<grabbedObject> record, Ref<Collider> collider);
    Ref<Transform> closestCarryPoint(Vec3 position) const;
    Ref<SceneObject> showCarryGlow(Ref<SceneObject> carried) const;
    void throwCarried(const grabbedObject& record, Vec3 aimPoint);

    void setEnergy(float amount);
    void regenerate();

    void runWhileAiming();
    void setAimAssist(bool on);
    void placeShootZone(Ref<Transform> holder, Vec3 localPosition);

    void setRunning(bool state);
    void walkOnWalls();
    void turnBackToStartNormal();
    void fadeTrails();

    bool startInitialized = false;
    bool runningPreviouslyAiming = false;
    float lastTimeUsed = 0;

    float buttonTimer = 0;        ///< Seconds for which the run input has been held.
    float lastTimeRun = 0;        ///< `buttonTimer` when the run began.
    Vec3 normalOrig;              ///< Up when the run began.
    bool checkRunGravity = false; ///< A turn back to `normalOrig` is under way.
    List<Ref<TrailRenderer>> trails;
    float trailTimer = -1;         ///< Seconds left of the trails' fade; -1 when there is none.
    List<Asset<Material>> auxMats; ///< The body's own materials.

    SequenceHandle muzzleFlahsRoutine;
    SequenceHandle teleportRoutine;
    bool teleportFovChanged = false; ///< The running move has changed the field of view.
};

} // namespace game
