#pragma once

#include "game.h"
#include "platform/animation/humanoid.h"
#include "platform/physics/ray_hit.h"
#include "weapons/firing/projectile_info.h"
#include "weapons/firing/weapon_settings.h"

namespace platform {
class Animator;
class Camera;
class ClipPlayer;
class Collider;
class RigidBody;
class SoundClip;
class SoundSource;
struct Texture;
} // namespace platform

namespace game {

class IKWeaponSystem;
class decalManager;
class gravitySystem;
class headBob;
class launchTrayectory;
class noiseMeshSystem;
class playerCamera;
class playerScreenObjectivesSystem;
class playerWeaponsManager;
class projectileSystem;

/// A firearm's firing side: its record, the shot, the ammunition and reload, the casings, and what follows the
/// manager's draw, put-away and aim. It sits on a child of the weapon's placement component and is driven by the
/// character's weapons manager, which finds it by the record's `Name`.
class playerWeaponSystem : public Component {
public:
    /// Every setting of one weapon, and its ammunition in play.
    struct weaponInfo : ShotSettings,
                        firing::IdentitySettings,
                        firing::AmmoSettings,
                        firing::ActionSettings,
                        firing::FireSettings,
                        firing::LookSettings,
                        firing::HudSettings,
                        firing::TargetSettings,
                        firing::NoiseSettings {
        weaponInfo();
    };

    // Settings.

    Ref<SceneObject> playerControllerSceneObject; ///< The character; the manager sets it.
    Ref<SceneObject> playerCameraSceneObject;     ///< Its camera rig.
    weaponInfo weaponSettings;
    Asset<SoundClip> outOfAmmo;        ///< The click of an empty weapon.
    Ref<SceneObject> weaponProjectile; ///< The template fired; it carries a `projectileSystem`.
    LayerMask layer;                   ///< What the shot's rays meet.
    // The surface handed to each shot, chosen from the scene's impact table.
    List<std::string> impactDecalList;
    int impactDecalIndex = 0;
    std::string impactDecalName;
    bool getImpactListEveryFrame = false;
    Ref<decalManager> impactDecalManager;
    bool useHumanBodyBonesEnum = false; ///< Hang it from `weaponParentBone` of the character's skeleton.
    HumanBone weaponParentBone = HumanBone::RightHand;
    // Marking targets with this weapon; the manager does it.
    bool canMarkTargets = false;
    List<std::string> tagListToMarkTargets;
    LayerMask markTargetsLayer;
    std::string markTargetName;
    float maxDistanceToMarkTargets = 0; ///< Metres.
    bool canMarkTargetsOnFirstPerson = false;
    bool canMarkTargetsOnThirdPerson = false;
    bool aimOnFirstPersonToMarkTarget = false;
    bool useMarkTargetSound = false;
    Asset<SoundClip> markTargetSound;
    // A dual pair.
    bool useEventOnSetDualWeapon = false;
    EventList eventOnSetRightWeapon;
    EventList eventOnSetLeftWeapon;
    bool useEventOnSetSingleWeapon = false;
    EventList eventOnSetSingleWeapon;

    // The shot.

    /// The manager's fire input: true when the button goes down, and each frame it is held for an automatic weapon
    /// without burst; false when it is released.
    void shootWeapon(bool isThirdPersonView, bool shootAtKeyDown);
    bool isShootingBurst() const { return shootingBurst; }
    void checkWeaponAbilityHoldButton();
    void activateSecondaryAction();
    void activateSecondaryActionOnDownPress();
    void activateSecondaryActionOnUpPress();
    void activateSecondaryActionOnUpHold();
    /// The shot's sound, or the click of an empty weapon.
    void playWeaponSoundEffect(bool hasAmmo);
    /// Once, on the weapon's own source, at the pitch of the time scale.
    void playSound(Asset<SoundClip> clip);
    void checkWeaponCameraShake();
    void checkMeleeAttackShakeInfo();
    /// Takes the locked targets' markers away and forgets them.
    void removeLocatedEnemiesIcons();

    // Ammunition.

    /// One round leaves the clip.
    void useAmmo();
    /// Up to `amount` rounds leave the clip, never below 0: weapons that spend the clip as energy.
    void useAmmo(int amount);
    /// Stops a running reload and starts another.
    void reloadWeapon();
    /// Reloads a weapon whose clip is not full, unless it is reloading.
    void manualReload();
    /// Refills the clip from the reserve.
    void checkRemainAmmo();
    void stopReloadRoutine() { reloadRoutine.stop(); }
    /// Finishes a reload at once: the quick put-away.
    void stopReloadAction();
    /// Adds to the reserve, reloading an empty weapon in hand.
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount);
    bool canIncreaseRemainAmmo() const { return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit; }
    int ammoAmountToMaximumLimit() const { return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo; }
    void addAuxRemainAmmo(int amount) { weaponSettings.auxRemainAmmo += amount; }
    bool hasAmmoLimit() const { return weaponSettings.useAmmoLimit; }
    bool hasMaximumAmmoAmount() const;
    bool hasAnyAmmo() const;
    bool remainAmmoInClip() const { return weaponSettings.clipSize > 0; }
    int getWeaponClipSize() const { return weaponSettings.clipSize; }
    /// "12/40", or "12/Inf".
    std::string getCurrentAmmoText() const;
    void updateAmmoInfo();
    void setMagazineSize(int capacity);
    void setOriginalMagazineSize();

    // Set-up and hierarchy.

    void setCharacter(Ref<SceneObject> character, Ref<SceneObject> camera);
    void getWeaponComponents();
    void setWeaponParent(Ref<Transform> parent, Ref<Animator> animator);
    Ref<Transform> getWeaponsParent() const { return weaponSettings.weaponParent; }
    Ref<Transform> getWeaponParent() const { return originalParent; }

    // What the manager and the placement report.

    void setWeaponCarryStateAtOnce(bool state);
    void setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry);
    void setWeaponAimState(bool thirdPersonAim, bool firstPersonAim);
    /// The next carry change plays no sound.
    void setPauseDrawKeepWeaponSound() { pauseDrawKeepWeaponSounds = true; }
    void setUsingDualWeaponState(bool state);
    void setUsingRightHandDualWeaponState(bool state);
    void enableHUD(bool state);
    void enableHUDTemporarily(bool state);
    void changeHUDPosition(bool thirdPerson);
    /// Shows the launch arc from the first muzzle, in a view that asks for it, for a lobbing weapon.
    void checkParableTrayectory(bool thirdPerson, bool firstPerson);

    // Queries.

    std::string getWeaponSystemName() const { return weaponSettings.Name; }
    int getWeaponNumberKey() const { return weaponSettings.numberKey; }
    int getOriginalWeaponNumberKey() const { return originalNumberKey; }
    /// The first change keeps the old key in `originalNumberKey`.
    void setNumberKey(int key);
    Asset<Texture> getWeaponIcon() const { return weaponSettings.weaponIcon; }
    Asset<Texture> getWeaponInventorySlotIcon() const { return weaponSettings.weaponInventorySlotIcon; }
    bool useCustomReticleEnabled() const { return weaponSettings.useCustomReticle; }
    Asset<Texture> getRegularCustomReticle() const { return weaponSettings.regularCustomReticle; }
    bool useAimCustomReticleEnabled() const { return weaponSettings.useAimCustomReticle; }
    Asset<Texture> getAimCustomReticle() const { return weaponSettings.aimCustomReticle; }
    Ref<IKWeaponSystem> getIKWeaponSystem() const { return IKWeaponManager; }
    Ref<playerWeaponsManager> getPlayerWeaponsManger() const { return weaponsManager; }
    Ref<Transform> getMainCameraTransform() const { return mainCameraTransform; }
    bool weaponIsMoving() const;
    bool isWeaponOnRecoil() const;
    bool isAimingWeapon() const { return aimingInThirdPerson || aimingInFirstPerson; }
    bool carryingWeapon() const { return carryingWeaponInThirdPerson || carryingWeaponInFirstPerson; }
    bool isUsingSight() const { return usingSight; }
    /// Authoring: the names of the scene's impact table.
    void getImpactListInfo();
    /// The editor's drawing: outside play, with `getImpactListEveryFrame`, the names are read anew.
    void drawGizmos();

    // Modifiers, from attachments and scene wiring, each with the twin that restores the value of the set-up.

    void setSilencerState(bool state) { silencerActive = state; }
    void setUsingSightState(bool state) { usingSight = state; }
    void setAutomaticFireMode(bool state) { weaponSettings.automatic = state; }
    void setOriginalAutomaticFireMode() { weaponSettings.automatic = originalAutomaticMode; }
    void setFireRate(float seconds) { weaponSettings.fireRate = seconds; }
    void setOriginalFireRate() { weaponSettings.fireRate = originalFireRate; }
    void setProjectileDamage(float amount) { weaponSettings.projectileDamage = amount; }
    void setOriginalProjectileDamage() { weaponSettings.projectileDamage = originalProjectileDamage; }
    /// Of the damage of the set-up, so multipliers do not compound.
    void setProjectileDamageMultiplier(float multiplier);
    /// A burst is automatic; without one the saved mode returns.
    void setBurstModeState(bool state);
    void setOriginalBurstMode() { setBurstModeState(orignalUseBurst); }
    void setSpreadState(bool state) { weaponSettings.useProjectileSpread = state; }
    void setOriginalSpreadState() { weaponSettings.useProjectileSpread = originalSpreadState; }
    void setKillOneShotState(bool state) { weaponSettings.killInOneShot = state; }
    void setExplosiveAmmoState(bool state) { weaponSettings.isExplosive = state; }
    void setOriginalExplosiveAmmoState() { weaponSettings.isExplosive = originalIsExplosiveState; }
    void setDamageOverTimeAmmoState(bool state) { weaponSettings.damageTargetOverTime = state; }
    void setOriginalDamageOverTimeAmmoState() {
        weaponSettings.damageTargetOverTime = originalDamageTargetOverTimeState;
    }
    void setRemoveDamageOverTimeAmmoState(bool state);
    void setOriginalRemoveDamageOverTimeAmmoState() {
        setRemoveDamageOverTimeAmmoState(originalRemoveDamageTargetOverTimeState);
    }
    void setSedateAmmoState(bool state);
    void setOriginalSedateAmmoState() { setSedateAmmoState(originalSedateCharactersState); }
    void setPushCharacterState(bool state) { weaponSettings.pushCharacter = state; }
    void setOriginalPushCharacterState() { weaponSettings.pushCharacter = originalPushCharacterState; }
    void setNewWeaponProjectile(Ref<SceneObject> projectile) { weaponProjectile = projectile; }
    void setOriginalWeaponProjectile() { weaponProjectile = originalWeaponProjectile; }
    void setProjectileWithAbilityState(bool state) { weaponSettings.projectileWithAbility = state; }
    void setOriginalProjectileWithAbilityValue() {
        weaponSettings.projectileWithAbility = originalProjectileWithAbilityState;
    }
    /// True makes the rounds harmless; false gives back the damage, explosion and damage over time of the set-up.
    void resetAmmoState(bool state);
    /// The slow-down messages: the shot sound's pitch follows.
    void setReducedVelocity(float factor) { weaponSpeed *= factor; }
    void setNormalVelocity() { weaponSpeed = originalWeaponSpeed; }

    // State: ammunition and the carrying character.

    bool reloading = false;
    int originalClipSize = 0; ///< Capacity at the set-up.
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool carryingWeaponPreviously = false;
    bool usingDualWeapon = false;
    bool usingRightHandDualWeapon = false;
    bool usingSight = false;
    bool pauseDrawKeepWeaponSounds = false;
    Ref<Transform> originalParent;
    int originalNumberKey = -1;
    // Values of the set-up, which the modifiers restore.
    float originalFireRate = 0;
    float originalProjectileDamage = 0;
    bool originalAutomaticMode = false;
    bool orignalUseBurst = false;
    bool originalSpreadState = false;
    bool originalIsExplosiveState = false;
    bool originalDamageTargetOverTimeState = false;
    bool originalRemoveDamageTargetOverTimeState = false;
    bool originalSedateCharactersState = false;
    bool originalPushCharacterState = false;
    bool originalProjectileWithAbilityState = false;
    Ref<SceneObject> originalWeaponProjectile;
    float originalWeaponSpeed = 1;

    // State: the shot.

    float lastShoot = 0; ///< Scaled seconds of the last shot or click.
    bool shootingBurst = false;
    int currentBurstAmount = 0;            ///< Shots of the burst still to come.
    bool aimingHommingProjectile = false;  ///< A homing weapon is locking on.
    List<Ref<SceneObject>> locatedEnemies; ///< Locked targets, in lock order.
    Ref<SceneObject> closestEnemy;
    bool surfaceFound = false;
    RayHit surfaceFoundHit;
    RayHit hit;
    RayHit hitCamera;
    RayHit hitWeapon;
    Vec3 aimedZone; ///< Where a lobbed projectile flies.
    bool objectiveFound = false;
    Ref<SceneObject> newProjectileSceneObject;
    projectileInfo newProjectileInfo;
    Ref<RigidBody> currentProjectileRigidbody;
    Vec3 forceDirection; ///< The last push handed to the character.
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool weaponHasAnimation = false;
    bool silencerActive = false;
    float weaponSpeed = 1; ///< The shot sound's pitch.
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    Ref<SceneObject> newMuzzleParticlesClone;
    Ref<SoundSource> weaponEffectsSource;
    Ref<SoundSource> currentWeaponEffectsSource;
    List<Ref<SoundSource>> weaponEffectsSourceList; ///< The pool.
    Ref<SoundSource> currentAudioSource;

    // State: casings.

    List<Ref<SceneObject>> shells; ///< Oldest first; at most 15.
    float destroyShellsTimer = 0;  ///< Seconds since the last shot, while casings lie about.
    bool shellCreated = false;     ///< The last shot's casings are out.
    Ref<SceneObject> newShellClone;
    Ref<SceneObject> currentShellToRemove;
    Asset<SoundClip> newClipToShell; ///< The drop sound chosen last.

    // Collaborators, found at the set-up.

    Ref<Collider> playerCollider;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<IKWeaponSystem> IKWeaponManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerCamera> playerCameraManager;
    Ref<gravitySystem> gravitySystemManager;
    Ref<headBob> headBobManager;
    Ref<ClipPlayer> weaponAnimation;
    Ref<launchTrayectory> parable;
    Ref<noiseMeshSystem> noiseMeshManager;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;

    // Casings.

    void createShells();
    void createShellsWithDelay();
    void createShellsAtOnce();

    void onStart() override;
    void onFrame() override;

private:
    // The shot's steps, shot.cpp.
    bool passesGates(bool shootAtKeyDown);
    void playShotEffects(bool isThirdPersonView);
    bool muzzleSeesOtherSurface(bool isThirdPersonView);
    void fireMuzzle(int muzzleIndex, Vec3 aimDirection, bool otherSurface);
    void fireProjectile(int muzzleIndex, Ref<Transform> muzzle, Vec3 aimDirection, bool otherSurface);
    void resolveRayHit(Ref<projectileSystem> projectile, Ref<Transform> muzzle, Vec3 aimDirection, Quat spread,
                       bool otherSurface);
    projectileInfo shotRecord(Vec3 aimDirection) const;
    void pushShooter();
    Quat setProjectileSpread() const;

    // Lobbing and targets, lock_on.cpp.
    void findAimPoint(Vec3 aimDirection);
    void launchCurrentProjectile(Ref<SceneObject> projectile);
    Vec3 getParableSpeed(Vec3 origin, Vec3 target) const;
    void setSeekerProjectileInfo(Ref<projectileSystem> projectile, Ref<Transform> muzzle);
    void lockOnTargets();
    void continueBurst();
    void returnFireAnimation();

    // Effects, shot_effects.cpp.
    void checkWeaponShootNoise();
    Ref<SoundSource> shotSource();
    Sequence enableMuzzleFlashRoutine();

    // The frame, ammunition.cpp and shells.cpp.
    void setUpAmmunition();
    void dropClip();
    Sequence waitToReload();
    Sequence createShellsWithDelayRoutine();

    // Set-up, set_up.cpp.
    void nameAfterRecord();
    void hangOnHolster();
    void gatherKeepPositions();
    void checkWeaponClips();
    void saveOriginalValues();
    void runDrawActions();
    void runAimActions();
    void playDrawKeepSound();

    SequenceHandle reloadRoutine;
    SequenceHandle muzzleFlahsRoutine;
    SequenceHandle shellRoutine;
};

} // namespace game
