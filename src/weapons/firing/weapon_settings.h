#pragma once

// A weapon's record, a settings record for each concern. `playerWeaponSystem::weaponInfo` derives from them all and
// from the shot's own settings, so that scenes keep the flat names, and each record is listed in the .cpp of its
// concern.

#include "game.h"

namespace platform {
class Light;
class SoundClip;
class Text;
struct Texture;
} // namespace platform

namespace game::firing {

/// What the weapon is called and how the HUD, wheel and inventory show it. set_up.cpp.
struct IdentitySettings {
    std::string Name;          ///< The key by which the manager, inventory, wheel, pickups and saves find it.
    int numberKey = 0;         ///< Its selection key.
    Asset<Texture> weaponIcon; ///< On the wheel and in the inventory.
    Asset<Texture> weaponInventorySlotIcon;
    Asset<Texture> weaponIConHUD;
    bool showWeaponNameInHUD = true;
    bool showWeaponIconInHUD = true;
    bool showWeaponAmmoSliderInHUD = true;
    bool showWeaponAmmoTextInHUD = true;
    bool useCustomReticle = false;
    Asset<Texture> regularCustomReticle;
    bool useAimCustomReticle = false;
    Asset<Texture> aimCustomReticle;
};

/// The clip, the reserve and the reload's props. ammunition.cpp.
struct AmmoSettings {
    bool weaponUsesAmmo = true;
    int ammoPerClip = 0;                   ///< Capacity; set from `clipSize` before the first frame.
    bool removePreviousAmmoOnClip = false; ///< A reload throws away what is left in the clip.
    bool infiniteAmmo = false;             ///< The reserve never runs out.
    int remainAmmo = 0;                    ///< Rounds outside the clip.
    int clipSize =
        0; ///< In a scene, the capacity; in play, the rounds in the clip, which several muzzles take below 0.
    bool dropClipWhenReload = false;
    Ref<Transform> positionToDropClip;
    Ref<SceneObject> clipModel; ///< The empty clip that falls at each reload.
    bool startWithEmptyClip = false;
    bool autoReloadWhenClipEmpty = true;
    bool useAmmoLimit = false;
    int ammoLimit = 0;     ///< Most rounds that pickups fill the reserve to.
    int auxRemainAmmo = 0; ///< The reserve with the rounds that pickups have promised.
};

/// What the fire button and the draw and aim changes run besides the shot. set_up.cpp.
struct ActionSettings {
    bool shootAProjectile = false;  ///< A shot makes the character visible to AI.
    bool weaponWithAbility = false; ///< The fire button drives the three lists below.
    bool useDownButton = false;
    EventList downButtonAction;
    bool useHoldButton = false;
    EventList holdButtonAction;
    bool useUpButton = false;
    EventList upButtonAction;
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
    bool showDrawAimFunctionSettings = false; ///< For the editor only.
    bool useSecondaryAction = false;
    EventList secondaryAction;
    bool useSecondaryActionOnDownPress = false;
    EventList secondaryActionOnDownPress;
    bool useSecondaryActionOnUpPress = false;
    EventList secondaryActionOnUpPress;
    bool useSecondaryActionOnHoldPress = false;
    EventList secondaryActionOnHoldPress;
};

/// Fire mode, reload timing, spread, where rays start and the push on the shooter. shot.cpp.
struct FireSettings {
    bool automatic = false; ///< Fires while the button is held.
    bool useBurst = false;
    int burstAmount = 0;             ///< Shots of one press.
    float fireRate = 0;              ///< Least seconds between shots.
    float reloadTimeThirdPerson = 1; ///< Seconds of the reload's main wait.
    float reloadTimeFirstPerson = 1;
    bool useReloadDelayThirdPerson = false;
    float reloadDelayThirdPerson = 0; ///< Seconds between the reload movement and its animation and sound.
    bool useReloadDelayFirstPerson = false;
    float reloadDelayFirstPerson = 0;
    bool usePreReloadDelayThirdPerson = false;
    float preReloadDelayThirdPerson = 0; ///< Seconds before the reload begins.
    bool usePreReloadDelayFirstPerson = false;
    float preReloadDelayFirstPerson = 0;
    int projectilesPerShoot = 0; ///< Projectiles from each muzzle at each shot.
    bool useProjectileSpread = false;
    float spreadAmount = 0; ///< Degrees each way, in first person.
    bool sameSpreadInThirdPerson = false;
    float thirdPersonSpreadAmount = 0;
    bool useSpreadAming = false; ///< Aiming in first person spreads at all.
    bool useLowerSpreadAiming = false;
    float lowerSpreadAmount = 0;
    bool fireWeaponForward = false; ///< Ray hits start at the muzzle along the weapon's forward, not at the camera.
    bool applyForceAtShoot = false;
    Vec3 forceDirection; ///< In the camera's axes: right, up, forward.
    float forceAmount = 0;
};

/// Muzzles, casings, the model and its clips, sounds, flash and particles. shot_effects.cpp.
struct LookSettings {
    List<Ref<Transform>> projectilePosition; ///< The muzzles, in firing order.
    Ref<SceneObject> shell;                  ///< Carries a `weaponShellSystem`.
    List<Ref<Transform>> shellPosition;      ///< The shell ports.
    float shellEjectionForce = 100;
    List<Asset<SoundClip>> shellDropSoundList;
    bool useShellDelay = false;
    float shellDelayThirdPerson = 0; ///< Seconds.
    float shellDelayFirsPerson = 0;
    bool createShellsOnReload = false; ///< Casings come out at the reload instead of at the shot.
    Ref<SceneObject> weaponMesh;
    Ref<Transform> weaponParent; ///< What it hangs from while carried on the body.
    bool useFireAnimation = true;
    std::string animation; ///< The fire clip of the weapon's clip player.
    float animationSpeed = 1;
    bool useReloadAnimation = false;
    std::string reloadAnimationName;
    float reloadAnimationSpeed = 0;
    bool playAnimationBackward = true; ///< The fire clip plays back to its start after each shot.
    Asset<SoundClip> reloadSoundEffect;
    Asset<SoundClip> cockSound; ///< After the fire clip starts.
    Asset<SoundClip> shootSoundEffect;
    Asset<SoundClip> silencerShootEffect;
    bool useSoundsPool = false;
    int maxSoundsPoolAmount = 0;
    Ref<SceneObject> weaponEffectSourceTemplate; ///< A pooled audio source.
    Ref<Transform> weaponEffectSourceParent;
    Ref<SceneObject> shootParticles; ///< At each muzzle, for a second.
    bool useSoundOnDrawKeepWeapon = false;
    Asset<SoundClip> drawWeaponSound;
    Asset<SoundClip> keepWeaponSound;
    bool useMuzzleFlash = false;
    Ref<Light> muzzleFlahsLight;
    float muzzleFlahsDuration = 0; ///< Seconds.
};

/// The ammunition panel on the weapon. set_up.cpp.
struct HudSettings {
    bool useCanvasHUD = true; ///< The manager's screen HUD shows for it.
    Ref<Text> clipSizeText;
    Ref<Text> remainAmmoText;
    Ref<SceneObject> HUD;
    Ref<SceneObject> ammoInfoHUD;
    bool useHUD = false;
    bool changeHUDPosition = false;
    Ref<Transform> HUDTransformInThirdPerson;
    Ref<Transform> HUDTransformInFirstPerson;
    bool disableHUDInFirstPersonAim = false;
    bool useHUDDualWeaponThirdPerson = false;
    bool useHUDDualWeaponFirstPerson = false;
    bool changeHUDPositionDualWeapon = false;
    Ref<Transform> HUDRightHandTransformThirdPerson;
    Ref<Transform> HUDLeftHandTransformThirdPerson;
    Ref<Transform> HUDRightHandTransformFirstPerson;
    Ref<Transform> HUDLeftHandTransformFirstPerson;
};

/// Targets: automatic fire at tags, lock-on, the launch arc and the body's shake. lock_on.cpp.
struct TargetSettings {
    bool autoShootOnTag = false; ///< Read by the manager.
    LayerMask layerToAutoShoot;
    List<std::string> autoShootTagList;
    float maxDistanceToRaycast = 0; ///< Metres.
    bool shootAtLayerToo = false;
    std::string locatedEnemyIconName = "Homing Located Enemy"; ///< The screen marker of a locked target.
    List<std::string> tagToLocate;                             ///< What a homing or seeker weapon may target.
    bool activateLaunchParableThirdPerson = false;             ///< Shows the launch arc while aiming in that view.
    bool activateLaunchParableFirstPerson = false;
    bool useParableSpeed = false;             ///< Lobbed projectiles fly an arc to the aim point.
    Ref<Transform> parableDirectionTransform; ///< Its forward launches them without an aim point.
    bool shakeUpperBodyWhileShooting = false;
    float shakeAmount = 0; ///< Degrees.
    float shakeSpeed = 0;
    bool shakeUpperBodyShootingDualWeapons = false;
    float dualWeaponShakeAmount = 0;
    float dualWeaponShakeSpeed = 0;
};

/// The noise of a shot, which AI hears. shot_effects.cpp.
struct NoiseSettings {
    bool useNoise = false;
    float noiseRadius = 0; ///< Metres.
    float noiseExpandSpeed = 0;
    bool useNoiseDetection = false; ///< Alerts AI in the radius.
    LayerMask noiseDetectionLayer;
    bool showNoiseDetectionGizmo = false;
};

} // namespace game::firing
