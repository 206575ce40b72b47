#include "weapons/attachments/weapon_system.h"

#include "foundation/feedback/head_bob.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"

namespace game {

COMPONENT(weaponSystem,
          FIELDS(playerControllerSceneObject, playerCameraSceneObject, weaponSettings, outOfAmmo, weaponProjectile,
                 layer, showSettings, impactDecalList, impactDecalIndex, impactDecalName, getImpactListEveryFrame,
                 IKWeaponManager, canMarkTargets, tagListToMarkTargets, markTargetsLayer, markTargetName,
                 (maxDistanceToMarkTargets, "m", 0), canMarkTargetsOnFirstPerson, canMarkTargetsOnThirdPerson,
                 aimOnFirstPersonToMarkTarget, useMarkTargetSound, markTargetSound, (weaponSpeed, "", 0)),
          STATE(reloading, carryingWeaponInThirdPerson, carryingWeaponInFirstPerson, aimingInThirdPerson,
                aimingInFirstPerson, usingWeapon, shells, (destroyShellsTimer, "s"), (lastShoot, "s"),
                animationForwardPlayed, animationBackPlayed, shellCreated, weaponHasAnimation, forceDirection,
                aimingHommingProjectile, locatedEnemies, originalWeaponSpeed, aimedZone, objectiveFound, usingSight,
                shootingBurst, currentBurstAmount),
          CODE_ONLY(hit, hitCamera, hitWeapon, closestEnemy, usingScreenSpaceCamera, targetOnScreen, screenPoint,
                    impactDecalManager, mainCameraTransform, weaponsEffectsSource, weaponsManager, mainCamera,
                    headBobManager, weaponAnimation, playerControllerManager, playerCameraManager, parable,
                    gravitySystemManager, playerCollider, playerScreenObjectivesManager, noiseMeshManager),
          METHODS(inputShootWeaponOnPressDown, inputShootWeaponOnPress, inputShootWeaponOnPressUp, setUsingWeaponState,
                  checkCarryAndAimStates, reloadWeapon, manualReload, checkRemainAmmo, getAmmo, getAndUpdateAmmo,
                  setReducedVelocity, setNormalVelocity, getImpactListInfo, updateComponent),
          OVERLOAD(useAmmo, void), OVERLOAD(useAmmo, int));
RECORD(weaponSystem::weaponInfo, BASE(ShotSettings),
       FIELDS(Name, weaponIconHUD, showWeaponNameInHUD, showWeaponIconInHUD, showWeaponAmmoSliderInHUD,
              showWeaponAmmoTextInHUD, clipSizeText, fireWeaponForward, (ammoPerClip, "", 0), removePreviousAmmoOnClip,
              infiniteAmmo, (remainAmmo, "", 0), clipSize, dropClipWhenReload, positionToDropClip, clipModel,
              startWithEmptyClip, autoReloadWhenClipEmpty, useAmmoLimit, (ammoLimit, "", 0), shootAProjectile,
              weaponWithAbility, useDownButton, downButtonAction, useHoldButton, holdButtonAction, useUpButton,
              upButtonAction, useStartDrawAction, startDrawAction, useStopDrawAction, stopDrawAction,
              useStartDrawActionThirdPerson, startDrawActionThirdPerson, useStopDrawActionThirdPerson,
              stopDrawActionThirdPerson, useStartDrawActionFirstPerson, startDrawActionFirstPerson,
              useStopDrawActionFirstPerson, stopDrawActionFirstPerson, useStartAimActionThirdPerson,
              startAimActionThirdPerson, useStopAimActionThirdPerson, stopAimActionThirdPerson,
              useStartAimActionFirstPerson, startAimActionFirstPerson, useStopAimActionFirstPerson,
              stopAimActionFirstPerson, showDrawAimFunctionSettings, automatic, useBurst, (burstAmount, "", 0),
              (fireRate, "s", 0), (reloadTime, "s", 0), (projectilesPerShoot, "", 0), useProjectileSpread,
              (spreadAmount, "degrees", 0), sameSpreadInThirdPerson, (thirdPersonSpreadAmount, "degrees", 0),
              useSpreadAming, useLowerSpreadAiming, (lowerSpreadAmount, "degrees", 0), projectilePosition, shell,
              shellPosition, shellEjectionForce, shellDropSoundList, weaponMesh, animation, animationSpeed,
              playAnimationBackward, autoShootOnTag, layerToAutoShoot, autoShootTagList, (maxDistanceToRaycast, "m", 0),
              shootAtLayerToo, applyForceAtShoot, forceDirection, forceAmount, reloadSoundEffect, cockSound,
              shootSoundEffect, shootParticles, locatedEnemyIconName, tagToLocate, activateLaunchParableThirdPerson,
              activateLaunchParableFirstPerson, useParableSpeed, parableDirectionTransform, shakeUpperBodyWhileShooting,
              shakeAmount, shakeSpeed, useMuzzleFlash, muzzleFlahsLight, (muzzleFlahsDuration, "s", 0), useNoise,
              (noiseRadius, "m", 0), noiseExpandSpeed, useNoiseDetection, noiseDetectionLayer, showNoiseDetectionGizmo),
       STATE(auxRemainAmmo));

void weaponSystem::inputShootWeaponOnPressDown() { notBuilt("weaponSystem::inputShootWeaponOnPressDown"); }
void weaponSystem::inputShootWeaponOnPress() { notBuilt("weaponSystem::inputShootWeaponOnPress"); }
void weaponSystem::inputShootWeaponOnPressUp() { notBuilt("weaponSystem::inputShootWeaponOnPressUp"); }
void weaponSystem::shootWeapon(bool) { notBuilt("weaponSystem::shootWeapon"); }
void weaponSystem::shootWeapon(bool, bool) { notBuilt("weaponSystem::shootWeapon"); }
void weaponSystem::setUsingWeaponState(bool) { notBuilt("weaponSystem::setUsingWeaponState"); }
void weaponSystem::setWeaponCarryState(bool, bool) { notBuilt("weaponSystem::setWeaponCarryState"); }
void weaponSystem::setWeaponAimState(bool, bool) { notBuilt("weaponSystem::setWeaponAimState"); }
void weaponSystem::checkCarryAndAimStates() { notBuilt("weaponSystem::checkCarryAndAimStates"); }
void weaponSystem::reloadWeapon(float) { notBuilt("weaponSystem::reloadWeapon"); }
void weaponSystem::manualReload() { notBuilt("weaponSystem::manualReload"); }
void weaponSystem::useAmmo() { notBuilt("weaponSystem::useAmmo"); }
void weaponSystem::useAmmo(int) { notBuilt("weaponSystem::useAmmo"); }
void weaponSystem::checkRemainAmmo() { notBuilt("weaponSystem::checkRemainAmmo"); }
void weaponSystem::getAmmo(int) { notBuilt("weaponSystem::getAmmo"); }
void weaponSystem::getAndUpdateAmmo(int) { notBuilt("weaponSystem::getAndUpdateAmmo"); }
void weaponSystem::getImpactListInfo() { notBuilt("weaponSystem::getImpactListInfo"); }
void weaponSystem::onStart() {}
void weaponSystem::onFrame() {}

} // namespace game
