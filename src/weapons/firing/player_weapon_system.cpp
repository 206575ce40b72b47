/*
 * Lists the weapon component's settings, state, collaborators and methods for the component
 * system, and gives a weapon's settings record its starting values. The behaviour behind the
 * listed names is in the class and its other source files; here they are only sorted into groups.
 */
#include "weapons/firing/player_weapon_system.h"

#include "camera/rig/player_camera.h"
#include "devices/noise/noise_mesh_system.h"
#include "foundation/feedback/head_bob.h"
#include "hud/markers/player_screen_objectives_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "weapons/impacts/decal_manager.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// The names repeat the header's spelling exactly, `orignalUseBurst` included, so a member renamed
// there has to be renamed here too. Mind near twins: the method `setPauseDrawKeepWeaponSound` sets
// the state `pauseDrawKeepWeaponSounds`. STATE holds the saved `original...` values that the
// restoring modifiers read, while the live values they restore mostly sit inside `weaponSettings`,
// under FIELDS. CODE_ONLY names the references that the set-up finds.
COMPONENT(playerWeaponSystem,
          FIELDS(playerControllerSceneObject, playerCameraSceneObject, weaponSettings, outOfAmmo, weaponProjectile,
                 layer, impactDecalList, (impactDecalIndex, "", -2), impactDecalName, getImpactListEveryFrame,
                 impactDecalManager, useHumanBodyBonesEnum, weaponParentBone, canMarkTargets, tagListToMarkTargets,
                 markTargetsLayer, markTargetName, (maxDistanceToMarkTargets, "m", 0), canMarkTargetsOnFirstPerson,
                 canMarkTargetsOnThirdPerson, aimOnFirstPersonToMarkTarget, useMarkTargetSound, markTargetSound,
                 useEventOnSetDualWeapon, eventOnSetRightWeapon, eventOnSetLeftWeapon, useEventOnSetSingleWeapon,
                 eventOnSetSingleWeapon),
          STATE(carryingWeaponInThirdPerson, carryingWeaponInFirstPerson, aimingInThirdPerson, aimingInFirstPerson,
                carryingWeaponPreviously, usingDualWeapon, usingRightHandDualWeapon, usingSight,
                pauseDrawKeepWeaponSounds, originalParent, originalNumberKey, originalFireRate,
                originalProjectileDamage, originalAutomaticMode, orignalUseBurst, originalSpreadState,
                originalIsExplosiveState, originalDamageTargetOverTimeState, originalRemoveDamageTargetOverTimeState,
                originalSedateCharactersState, originalPushCharacterState, originalProjectileWithAbilityState,
                originalWeaponProjectile, originalWeaponSpeed, silencerActive, weaponSpeed),
          CODE_ONLY(playerCollider, mainCamera, mainCameraTransform, IKWeaponManager, weaponsManager,
                    playerCameraManager, gravitySystemManager, headBobManager, weaponAnimation, parable,
                    noiseMeshManager, playerScreenObjectivesManager),
          METHODS(setPauseDrawKeepWeaponSound, setUsingDualWeaponState, setUsingRightHandDualWeaponState, enableHUD,
                  enableHUDTemporarily, changeHUDPosition, setNumberKey, getImpactListInfo, drawGizmos,
                  setSilencerState, setUsingSightState, setAutomaticFireMode, setOriginalAutomaticFireMode, setFireRate,
                  setOriginalFireRate, setProjectileDamage, setOriginalProjectileDamage, setProjectileDamageMultiplier,
                  setBurstModeState, setOriginalBurstMode, setSpreadState, setOriginalSpreadState, setKillOneShotState,
                  setExplosiveAmmoState, setOriginalExplosiveAmmoState, setDamageOverTimeAmmoState,
                  setOriginalDamageOverTimeAmmoState, setRemoveDamageOverTimeAmmoState,
                  setOriginalRemoveDamageOverTimeAmmoState, setSedateAmmoState, setOriginalSedateAmmoState,
                  setPushCharacterState, setOriginalPushCharacterState, setNewWeaponProjectile,
                  setOriginalWeaponProjectile, setProjectileWithAbilityState, setOriginalProjectileWithAbilityValue,
                  resetAmmoState, setReducedVelocity, setNormalVelocity));
// Other fields of the same record are listed elsewhere by concern: those for targeting, lobbing
// and shaking are in the CONCERN list of lock_on.cpp.
RECORD(playerWeaponSystem::weaponInfo, BASE(ShotSettings));

// The body runs after the constructors of all the bases, so these four values replace whatever a
// base has set for the same fields.
playerWeaponSystem::weaponInfo::weaponInfo() {
    // A weapon's shots differ here from an empty shot record.
    canDamageProjectileOwner = true;
    applyExplosionForceToVehicles = true;
    // A blast projectile hands its own fields of these names to applyDamage::setExplosion(), apart
    // from the multiplier for direct hits below.
    explosionForceToVehiclesMultiplier = 0.2f;
    // A factor of 1 leaves a direct hit on a vehicle as strong as on another body: in pushBody() a
    // force of 30 stays 30, where 0.5 would make it 15.
    impactForceToVehiclesMultiplier = 1;
}

} // namespace game
