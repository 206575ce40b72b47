#pragma once

#include "game.h"
#include "platform/input/input.h"
#include "platform/physics/ray_hit.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "weapons/firing/projectile_info.h"

namespace platform {
class Camera;
class ClipPlayer;
class Light;
class RawImage;
class RigidBody;
class SoundClip;
class SoundSource;
class Widget;
struct Texture;
} // namespace platform

namespace game {

class decalManager;
class inputActionManager;
class launchTrayectory;
class playerCamera;
class playerController;
class playerScreenObjectivesSystem;
class projectileSystem;
class vehicleGravityControl;
class vehicleHUDInfo;
class vehicleHUDManager;

/// A vehicle's weapons: a list of which one is current, chosen by number keys, next and previous or a swipe, and
/// fired through the vehicle's actions. A shot makes projectiles at each muzzle with the shared shot record, or strikes
/// at once by ray; weapons may lob a held projectile, lock homing targets, seek the nearest target or burn with a beam.
/// Each keeps a clip and a reserve with a timed reload. Every frame, while a driver is in, it aims its turning base
/// at the view or at the weapon cursor (aiming.cpp).
class vehicleWeaponSystem : public Component {
public:
    /// One weapon. What it hands its shots is the shot record's part, under the same names.
    struct vehicleWeapons : ShotSettings {
        std::string Name; ///< On the HUD; pickups find it by this.
        int numberKey = 0;
        bool useCustomReticle = false;
        Asset<Texture> customReticle;
        bool useCustomReticleColor = false;
        Color customReticleColor = Color::white;
        bool useCustomReticleSize = false;
        Vec2 customReticleSize{60, 60}; ///< Pixels.
        bool disableWeaponCursorWhileNotShooting = false;
        float delayToDisableWeaponCursor = 0;         ///< Seconds after the last firing.
        bool useRaycastAllToCheckSurfaceFound = true; ///< A ray on the vehicle itself looks on through all hits.
        float maxDistanceToRaycastAll = 200;          ///< Metres.
        bool fireWeaponForward = false;               ///< Along the weapon's own forward instead of the aim.
        bool enabled = false;                         ///< It can be chosen, counted and picked up for.

        // Ammunition: in play `clipSize` is what the clip holds, `ammoPerClip` its capacity.
        int ammoPerClip = 0;
        bool removePreviousAmmoOnClip = false;
        bool infiniteAmmo = false;
        int remainAmmo = 0;
        int clipSize = 0;
        bool startWithEmptyClip = false;
        bool autoReloadWhenClipEmpty = true;
        bool useAmmoLimit = false;
        int ammoLimit = 0;
        int auxRemainAmmo = 0; ///< The reserve with what pickups have promised.

        // Firing.
        bool shootAProjectile = false;
        bool automatic = false;
        float fireRate = 0;          ///< Least seconds between shots.
        float reloadTime = 0;        ///< Seconds.
        int projectilesPerShoot = 0; ///< From each muzzle.
        bool useProjectileSpread = false;
        float spreadAmount = 0;                  ///< Degrees each way on each axis.
        List<Ref<Transform>> projectilePosition; ///< The muzzles, in firing order.

        // Casings.
        bool ejectShellOnShot = false;
        Ref<SceneObject> shell;
        List<Ref<Transform>> shellPosition;
        float shellEjectionForce = 200;
        List<Asset<SoundClip>> shellDropSoundList;

        // The model and its clip.
        Ref<SceneObject> weapon;
        std::string animation; ///< The shot's clip.
        Ref<ClipPlayer> weaponAnimation;

        // Automatic fire at tags.
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        List<std::string> autoShootTagList;
        float maxDistanceToRaycast = 0; ///< Metres.
        bool shootAtLayerToo = false;

        // Recoil on the vehicle, in the camera's axes, for each muzzle.
        bool applyForceAtShoot = false;
        Vec3 forceDirection;
        float forceAmount = 0;

        Asset<SoundClip> reloadSoundEffect;
        Asset<SoundClip> shootSoundEffect;
        Asset<SoundClip> outOfAmmo; ///< Unused: the component's own plays.
        Ref<SceneObject> muzzleParticles;

        // Targets and lobbing.
        std::string locatedEnemyIconName = "Homing Located Enemy";
        List<std::string> tagToLocate;
        bool activateLaunchParable = false;
        bool useParableSpeed = false;
        Ref<Transform> parableTrayectoryPosition;
        Ref<Transform> parableDirectionTransform;
        Ref<SceneObject> projectileModel; ///< Hidden while a loaded projectile is held.
        Ref<SceneObject> projectileToShoot;

        bool showShakeSettings = false;
        vehicleCameraController::shakeSettingsInfo shootShakeInfo;
        int impactDecalIndex = 0;
        std::string impactDecalName;
        bool isLaser = false;
        bool useMuzzleFlash = false;
        Ref<Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0; ///< Seconds.

        vehicleWeapons();
    };

    // Settings.

    bool weaponsEnabled = true; ///< Off, nothing at all happens.
    Ref<SoundSource> weaponsEffectsSource;
    Asset<SoundClip> outOfAmmo;
    LayerMask layer; ///< Of every aim and shot ray; what shots damage.
    LayerMask targetForScorchLayer;
    float minimumX = 25; ///< Degrees of pitch accepted: 0..minimumX or maximumX..360.
    float maximumX = 315;
    float minimumY = 360; ///< The same for yaw; the defaults take any.
    float maximumY = 360;
    bool hasBaseRotation = true;
    Ref<SceneObject> baseX; ///< Pitches.
    Ref<SceneObject> baseY; ///< Yaws.
    Ref<Transform> weaponLookDirection;
    int weaponsSlotsAmount = 0;
    Vec2 touchZoneSize; ///< Pixels of the swipe zone.
    float minSwipeDist = 20;
    bool showGizmo = false;
    Color gizmoColor = Color::white;
    List<Shared<vehicleWeapons>> weapons;
    Ref<SceneObject> vehicle; ///< Owns the projectiles; never their target.
    Ref<Transform> noInputWeaponDirection;
    bool canRotateWeaponsWithNoCameraInput = false;
    float noCameraInputWeaponRotationSpeed = 0;
    float weaponCursorMovementSpeed = 0;
    float weaponCursorHorizontalLimit = 0;
    float weaponCursorVerticalLimit = 0;
    LayerMask weaponCursorRaycastLayer;
    bool useWeaponCursorScreenLimit = false;
    float baseXRotationSpeed = 10;
    float baseYRotationSpeed = 10;
    List<std::string> impactDecalList;
    Ref<decalManager> impactDecalManager;
    int weaponIndexToStart = 0;
    Ref<Transform> swipeCenterPosition;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<RigidBody> mainRigidbody;
    Ref<inputActionManager> actionManager;
    Ref<vehicleHUDManager> hudManager;
    Ref<launchTrayectory> parable;
    Ref<vehicleGravityControl> gravityControlManager;

    // State.

    bool weaponsActivate = false; ///< A driver is in.
    bool reloading = false;
    bool aimingCorrectly = false; ///< The aim lies within the pitch limits.
    Shared<vehicleWeapons> currentWeapon;
    Vec2 currentLockedCameraCursorSize;
    bool weaponCursorDisabled = false;
    float horizontaLimit = 0; ///< Pixels: the screen less the cursor.
    float verticalLimit = 0;
    List<Ref<SceneObject>> locatedEnemies; ///< Locked homing targets, one a muzzle at most.
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;
    List<Ref<SceneObject>> shells;
    float rotationY = 0; ///< Degrees last accepted.
    float rotationX = 0;
    float lastShoot = 0;     ///< Game time, seconds.
    float lastTimeFired = 0; ///< Game time, seconds.
    float destroyShellsTimer = 0;
    int choosedWeapon = 0;
    bool aimingHomingProjectile = false;
    bool usingLaser = false;
    bool launchingProjectile = false;
    bool objectiveFound = false;
    bool touchPlatform = false;
    bool touchEnabled = false;
    bool touching = false;
    bool shootingPreviously = false;
    Ref<SceneObject> currentProjectile;
    Ref<SceneObject> closestEnemy;
    Ref<Transform> currentWeaponDirection;
    Ref<Transform> vehicleCameraTransform;
    Vec3 baseXTargetRotation;
    Vec3 baseYTargetRotation;
    Quat noInputWeaponDirectionTargetRotation;
    Vec2 axisValues;
    float horizontalMouse = 0;
    float verticalMouse = 0;
    Vec2 lookAngle; ///< Degrees: yaw and pitch toward the aim point.
    RayHit hit;
    Ray ray;
    Ref<SceneObject> parableSceneObject;
    Touch currentTouch;
    Rect touchZoneRect;
    Vec3 touchZone;
    Vec3 swipeStartPos;
    Vec3 aimedZone;
    Ref<SceneObject> currentDriver;
    Ref<Transform> mainCameraTransform;
    Vec3 currentMainCameraPosition;
    Ref<Camera> mainCamera;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<vehicleHUDInfo> vehicleHUDInfoManager;
    bool weaponsPaused = false;
    bool currentCameraUseRotationInput = false;
    Ref<Widget> weaponCursor;
    Vec3 pointTargetPosition;
    Vec3 projectileDirectionToLook;
    Ref<RawImage> weaponCursorImage;
    Ref<SceneObject> currentDetectedSurface;
    Ref<SceneObject> currentTargetDetected;
    Ref<Transform> currentTargetToAim;
    float posX = 0;
    float posY = 0;
    Ray newRay;
    Vec2 newCameraPosition;
    Vec3 targetDirection;
    Quat targetRotation;
    bool playerCameraIsLocked = false;
    bool usingCameraWithNoInput = false;
    Vec3 homingProjectileRayPosition;
    Vec3 autoShootRayPosition;
    bool pointTargetPositionFound = false;
    bool pointTargetPositionSurfaceFound = false;
    Ref<SceneObject> currentPointTargetSurfaceFound;
    Ref<SceneObject> previousPointTargetSurfaceFound;
    vehicleHUDInfo::vehicleHUDElements currentHUDElements; ///< The driver's panel's cursor defaults.
    bool usingCustomReticle = false;
    Vec3 screenPoint;
    bool targetOnScreen = false;
    bool usingScreenSpaceCamera = false;

    // Driving.

    void changeWeaponState(bool state);
    /// Aims from this camera, and binds the weapon cursor of the driver's HUD.
    void getCameraInfo(Ref<Transform> camera, bool useRotationInput);
    void setWeaponsPausedState(bool state) { weaponsPaused = state; }

    // Input.

    void inputShootWeapon();
    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    void inputNextOrPreviousWeapon(bool setNextWeapon);

    // Ammunition and pickups.

    void getAmmo(const std::string& ammoName, int amount);
    bool checkIfWeaponIsAvailable(const std::string& weaponName) const;
    bool hasAmmoLimit(const std::string& weaponName) const;
    bool hasMaximumAmmoAmount(const std::string& weaponName) const;
    bool hasMaximumAmmoAmount(Shared<vehicleWeapons> weaponToCheck) const;
    bool canIncreaseRemainAmmo(Shared<vehicleWeapons> weaponToCheck) const {
        return weaponToCheck->auxRemainAmmo < weaponToCheck->ammoLimit;
    }
    int ammoAmountToMaximumLimit(Shared<vehicleWeapons> weaponToCheck) const {
        return weaponToCheck->ammoLimit - weaponToCheck->auxRemainAmmo;
    }
    void addAuxRemainAmmo(Shared<vehicleWeapons> weaponToCheck, int amount) { weaponToCheck->auxRemainAmmo += amount; }

    // Effects and authoring.

    void enableMuzzleFlashLight();
    void testWeaponShake(int weaponIndex);
    void getImpactListInfo();
    void updateComponent() {}

    void onStart() override;
    void onFrame() override;

private:
    /// With no weapon in the list the component stays inert.
    bool hasWeapon() const { return weaponsEnabled && currentWeapon; }

    // Start, driver and selection (vehicle_weapon_system.cpp).
    void chooseStartWeapon();
    void takeDriver();
    void takeDriverCamera();
    void standDown();
    void chooseWeapon(int index);
    void weaponChanged();
    void choosePreviousWeapon();
    void chooseNextWeapon();
    void checkNumberKeys();
    void checkSwipe();
    void setHudZone();
    void removeLocatedEnemiesIcons();

    // The shot (shot.cpp).
    void shootWeapon(bool shootAtKeyDown);
    void playShotAnimation();
    void fireFromMuzzle(Ref<Transform> muzzle, int muzzleIndex);
    void aimProjectile(Ref<SceneObject> projectile);
    void releaseHoming(Ref<projectileSystem> projectile, int muzzleIndex);
    void loadLaunchedProjectile(Ref<SceneObject> projectile, Ref<Transform> muzzle);
    void shootRay(Ref<projectileSystem> projectile, Ref<Transform> muzzle, Vec3 spread);
    void pierceOwnCollider(Ref<projectileSystem> projectile, Ref<Transform> muzzle, Vec3 spread);
    void strike(Ref<projectileSystem> projectile, const RayHit& target, Vec3 direction);
    void applyRecoil();
    projectileInfo setProjectileInfo() const;
    void setSeekerProjectileInfo(Ref<SceneObject> projectile, Ref<Transform> shootZone);
    Vec3 setProjectileSpread() const;
    void launchCurrentProjectile();
    Vec3 getParableSpeed(Vec3 origin, Vec3 target) const;
    /// True in the frame in which the held projectile is thrown: the rest of that frame's update waits.
    bool updateLaunchedProjectile();
    bool ownCollider(Ref<Collider> collider) const;

    // Ammunition (ammunition.cpp).
    void useAmmo();
    void updateAmmo();
    void checkRemainAmmo();
    void autoReload();
    Sequence waitToReload(float amount);
    void playWeaponSoundEffect(bool hasAmmo);

    // Effects (effects.cpp).
    void changeWeaponLaserState(bool state);
    void spendLaserAmmo();
    void createMuzzleFlash();
    void createShells();
    void checkShotShake();
    void playShotShake(const vehicleCameraController::shakeSettingsInfo& shake);
    void showWeaponCursor(bool state);
    void checkParableTrayectory(bool state);
    void checkCurrentWeaponCustomReticle();
    void checkIfEnableWeaponCursor();
    void checkIfDisableWeaponCursor();
    Sequence muzzleFlashLight();

    // Aiming (aiming.cpp).
    void aimWeapons();
    void aimWithoutCameraInput();
    void aimAtCursor();
    void moveWeaponCursor();
    void findPointUnderCursor();
    void followTargetUnderCursor();
    Vec3 aimRayOrigin() const;
    void turnBase();
    void updateProjectileDirection();
    void checkAutoShootOnTag();
    void checkHomingTargets();
    Sequence rotateWeaponToRest();

    Ref<SceneObject> heldProjectile; ///< The loaded projectile on a lobbing weapon, which the throw takes.
    SequenceHandle reloadRoutine;
    SequenceHandle muzzleFlahsRoutine;
    SequenceHandle restRoutine;
};

} // namespace game
