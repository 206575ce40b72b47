#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/rigid_body.h"
#include "weapons/firing/projectile_info.h"

namespace platform {
class Camera;
class ClipPlayer;
class Collider;
class Light;
class SoundSource;
class Text;
struct SoundClip;
struct Texture;
} // namespace platform

namespace game {

class decalManager;
class gravitySystem;
class headBob;
class IKWeaponSystem;
class launchTrayectory;
class noiseMeshSystem;
class playerCamera;
class playerController;
class playerScreenObjectivesSystem;
class playerWeaponsManager;
class projectileSystem;

/// A smaller weapon mounted on a weapon as an attachment choice, such as a launcher under the barrel. It fires as the
/// player's weapons do, but is not in the weapons manager's list: it borrows its carrier's placement for recoil, shake
/// and the fire gate, copies the manager's carry and aim states when its inputs are used, and shows its rounds in the
/// manager's attachment panel. While its choice is not selected its object is hidden, so nothing of it runs.
class weaponSystem : public Component {
public:
    /// The mounted weapon's record. Each field means what the one of the same name means for a player's weapon; only
    /// the icon and the reload's wait are its own. What a shot hands to its projectiles comes from `ShotSettings`; of
    /// that, this weapon's shots leave out the ray delays, the hitscan trail and the vehicle multipliers.
    struct weaponInfo : ShotSettings {
        weaponInfo() { canDamageProjectileOwner = true; }

        // Identity and panel.
        std::string Name;
        Asset<Texture> weaponIconHUD; ///< What the attachment panel shows for it.
        bool showWeaponNameInHUD = true;
        bool showWeaponIconInHUD = true;
        bool showWeaponAmmoSliderInHUD = true;
        bool showWeaponAmmoTextInHUD = true;
        Ref<Text> clipSizeText;

        // How it shoots.
        bool fireWeaponForward = false;

        // Ammunition. In play `clipSize` is the rounds in the clip and `ammoPerClip` the capacity.
        int ammoPerClip = 0;
        bool removePreviousAmmoOnClip = false;
        bool infiniteAmmo = false;
        int remainAmmo = 0; ///< The reserve.
        int clipSize = 0;
        bool dropClipWhenReload = false;
        Ref<Transform> positionToDropClip;
        Ref<SceneObject> clipModel;
        bool startWithEmptyClip = false;
        bool autoReloadWhenClipEmpty = true;
        bool useAmmoLimit = false;
        int ammoLimit = 0;
        int auxRemainAmmo = 0; ///< The reserve with what pickups have reserved.

        // Projectile and ability buttons.
        bool shootAProjectile = false;
        bool weaponWithAbility = false;
        bool useDownButton = false;
        EventList downButtonAction;
        bool useHoldButton = false;
        EventList holdButtonAction;
        bool useUpButton = false;
        EventList upButtonAction;

        // What drawing, keeping and aiming run, in either view or in one.
        bool useStartDrawAction = false;
        EventList startDrawAction;
        bool useStopDrawAction = false;
        EventList stopDrawAction;
        bool useStartDrawActionThirdPerson = false;
        EventList startDrawActionThirdPerson;
        bool useStopDrawActionThirdPerson = false;
        EventList stopDrawActionThirdPerson;
        bool useStartDrawActionFirstPerson = false;
        EventList startDrawActionFirstPerson;
        bool useStopDrawActionFirstPerson = false;
        EventList stopDrawActionFirstPerson;
        bool useStartAimActionThirdPerson = false;
        EventList startAimActionThirdPerson;
        bool useStopAimActionThirdPerson = false;
        EventList stopAimActionThirdPerson;
        bool useStartAimActionFirstPerson = false;
        EventList startAimActionFirstPerson;
        bool useStopAimActionFirstPerson = false;
        EventList stopAimActionFirstPerson;
        bool showDrawAimFunctionSettings = false;

        // Fire mode.
        bool automatic = false;
        bool useBurst = false;
        int burstAmount = 0;
        float fireRate = 0;   ///< Seconds between shots.
        float reloadTime = 0; ///< Seconds of scaled time that a reload waits.

        // The projectile.
        int projectilesPerShoot = 0; ///< At each muzzle.
        bool useProjectileSpread = false;
        float spreadAmount = 0; ///< Degrees.
        bool sameSpreadInThirdPerson = false;
        float thirdPersonSpreadAmount = 0;
        bool useSpreadAming = false;
        bool useLowerSpreadAiming = false;
        float lowerSpreadAmount = 0;
        List<Ref<Transform>> projectilePosition; ///< The muzzles.

        // Shells, animation and marks.
        Ref<SceneObject> shell;
        List<Ref<Transform>> shellPosition;
        float shellEjectionForce = 100;
        List<Asset<SoundClip>> shellDropSoundList;
        Ref<SceneObject> weaponMesh;
        std::string animation; ///< The fire clip's name; none without a fire animation.
        float animationSpeed = 1;
        bool playAnimationBackward = true;

        // Shooting on a tag by itself, which this weapon does not do.
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        List<std::string> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;

        // Pushes at the shot and at the hit.
        bool applyForceAtShoot = false;
        Vec3 forceDirection; ///< Along the camera's right, up and forward.
        float forceAmount = 0;

        // Sounds and effects.
        Asset<SoundClip> reloadSoundEffect;
        Asset<SoundClip> cockSound;
        Asset<SoundClip> shootSoundEffect;
        Ref<SceneObject> shootParticles;
        std::string locatedEnemyIconName = "Homing Located Enemy";
        List<std::string> tagToLocate;

        // The launch arc.
        bool activateLaunchParableThirdPerson = false;
        bool activateLaunchParableFirstPerson = false;
        bool useParableSpeed = false;
        Ref<Transform> parableDirectionTransform;

        // The body's shake and the muzzle light.
        bool shakeUpperBodyWhileShooting = false;
        float shakeAmount = 0;
        float shakeSpeed = 0;
        bool useMuzzleFlash = false;
        Ref<Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0; ///< Seconds.

        // Noise for the characters that listen.
        bool useNoise = false;
        float noiseRadius = 0;
        float noiseExpandSpeed = 0;
        bool useNoiseDetection = false;
        LayerMask noiseDetectionLayer;
        bool showNoiseDetectionGizmo = false;
    };

    // Settings.

    Ref<SceneObject> playerControllerSceneObject;
    Ref<SceneObject> playerCameraSceneObject;
    weaponInfo weaponSettings;
    Asset<SoundClip> outOfAmmo;
    Ref<SceneObject> weaponProjectile; ///< Copied for each projectile.
    LayerMask layer;                   ///< Of the aiming and shot rays.
    bool showSettings = false;
    List<std::string> impactDecalList; ///< The impact table's entry names, for the editor.
    int impactDecalIndex = 0;          ///< Handed to each projectile.
    std::string impactDecalName;
    bool getImpactListEveryFrame = false;
    Ref<IKWeaponSystem> IKWeaponManager; ///< The carrying weapon's placement.

    // Marking targets: declared as on a player's weapon, and not used by this one.

    bool canMarkTargets = false;
    List<std::string> tagListToMarkTargets;
    LayerMask markTargetsLayer;
    std::string markTargetName;
    float maxDistanceToMarkTargets = 0;
    bool canMarkTargetsOnFirstPerson = false;
    bool canMarkTargetsOnThirdPerson = false;
    bool aimOnFirstPersonToMarkTarget = false;
    bool useMarkTargetSound = false;
    Asset<SoundClip> markTargetSound;

    // State.

    bool reloading = false;
    bool carryingWeaponInThirdPerson = false; ///< These four copy the manager's when an input is used.
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool usingWeapon = false; ///< The attachment panel shows it.
    List<Ref<SceneObject>> shells;
    float destroyShellsTimer = 0; ///< Seconds since the last shot while shells are about.
    RayHit hit;
    RayHit hitCamera;
    RayHit hitWeapon;
    float lastShoot = 0; ///< Scaled seconds of the last shot or click.
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool shellCreated = false; ///< The last shot's shells are out.
    bool weaponHasAnimation = false;
    Vec3 forceDirection; ///< The last push given to the character at a shot.
    Ref<SceneObject> closestEnemy;
    bool aimingHommingProjectile = false; ///< A homing lock-on is under way.
    List<Ref<SceneObject>> locatedEnemies;
    float weaponSpeed = 1; ///< Pitch of its sounds; slowed by slow-down projectiles.
    float originalWeaponSpeed = 1;
    Vec3 aimedZone; ///< Where a lobbed projectile is aimed.
    bool objectiveFound = false;
    bool usingSight = false; ///< Declared; not read.
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    bool shootingBurst = false;
    int currentBurstAmount = 0; ///< Shots of the burst still to come.

    // Found at start, or at first need.

    Ref<decalManager> impactDecalManager;
    Ref<Transform> mainCameraTransform;
    Ref<SoundSource> weaponsEffectsSource;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<Camera> mainCamera;
    Ref<headBob> headBobManager;
    Ref<ClipPlayer> weaponAnimation;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<launchTrayectory> parable;
    Ref<gravitySystem> gravitySystemManager;
    Ref<Collider> playerCollider;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;
    Ref<noiseMeshSystem> noiseMeshManager;

    // Fire input, wired by the scene (the choice's press lists may call these).

    void inputShootWeaponOnPressDown();
    void inputShootWeaponOnPress();
    void inputShootWeaponOnPressUp();
    /// The trigger: a press or a release.
    void shootWeapon(bool press);
    void shootWeapon(bool isThirdPersonView, bool shootAtKeyDown);

    // Carry, aim and the panel.

    void setUsingWeaponState(bool state);
    void setWeaponCarryState(bool thirdPerson, bool firstPerson);
    void setWeaponAimState(bool thirdPerson, bool firstPerson);
    void checkCarryAndAimStates();

    // Ammunition.

    /// Restarts the reload, which waits this many scaled seconds.
    void reloadWeapon(float waitTimeAmount);
    void manualReload();
    void useAmmo();
    void useAmmo(int amount);
    /// Refills the clip from the reserve.
    void checkRemainAmmo();
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount);
    bool canIncreaseRemainAmmo() const;
    bool hasMaximumAmmoAmount() const;
    bool hasAmmoLimit() const { return weaponSettings.useAmmoLimit; }
    int ammoAmountToMaximumLimit() const;
    void addAuxRemainAmmo(int amount) { weaponSettings.auxRemainAmmo += amount; }
    bool hasAnyAmmo() const;
    int remainAmmoInClip() const { return weaponSettings.clipSize; }
    int getWeaponClipSize() const { return weaponSettings.ammoPerClip; }
    std::string getWeaponSystemName() const { return weaponSettings.Name; }
    std::string getCurrentAmmoText() const;

    // Slow-down projectiles.

    void setReducedVelocity(float multiplier) { weaponSpeed *= multiplier; }
    void setNormalVelocity() { weaponSpeed = originalWeaponSpeed; }

    /// Editor: the impact table's entry names, and an empty one.
    void getImpactListInfo();
    void updateComponent() {}

    void onStart() override;
    void onFrame() override;

private:
    // weapon_system.cpp
    void findCollaborators();
    Ref<playerWeaponsManager> carryingManager() const;
    bool canFireFromInput();
    /// A view's start and stop lists, each with its flag.
    struct ViewLists {
        bool useStart;
        const EventList& start;
        bool useStop;
        const EventList& stop;
    };
    void runViewLists(bool thirdPersonState, bool firstPersonState, const ViewLists& thirdPerson,
                      const ViewLists& firstPerson) const;
    void checkParableTrayectory(bool thirdPerson, bool firstPerson);
    void writePanelAmmoText();
    void dropClip();
    Sequence waitToReload(float waitTimeAmount);

    // mounted_shot.cpp
    bool passesShotGates(bool shootAtKeyDown);
    void playShotEffects(bool isThirdPersonView);
    bool muzzleSeesOtherSurface(bool isThirdPersonView);
    void fireMuzzle(int muzzleIndex, Vec3 aimDirection, bool otherSurface);
    void fireProjectile(int muzzleIndex, Vec3 aimDirection, bool otherSurface);
    void aimLobbedProjectile(const Ref<projectileSystem>& projectile);
    void handOverShot(const Ref<projectileSystem>& projectile, int muzzleIndex);
    void hitByRay(const Ref<projectileSystem>& projectile, int muzzleIndex, Vec3 aimDirection, bool otherSurface,
                  Quat spread);
    float spreadAmount() const;
    void lockOnTargets();
    void endLockOn();
    void continueBurst();
    void returnFireAnimation();
    void createShells();
    void playOutOfAmmoClick();
    void playOnOwnSource(const Asset<SoundClip>& clip);
    Sequence enableMuzzleFlashRoutine();

    Asset<SoundClip> lastShellDropSound;
    SequenceHandle reloadRoutine;
    SequenceHandle muzzleFlahsRoutine;
};

} // namespace game
