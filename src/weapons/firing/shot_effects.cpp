#include "weapons/firing/player_weapon_system.h"

#include "platform/audio/sound_clip.h"
#include "platform/render/light.h"

namespace game {

CONCERN(playerWeaponSystem::weaponInfo,
        FIELDS(projectilePosition, shell, shellPosition, shellEjectionForce, shellDropSoundList, useShellDelay,
               (shellDelayThirdPerson, "s", 0), (shellDelayFirsPerson, "s", 0), createShellsOnReload, weaponMesh,
               weaponParent, useFireAnimation, animation, animationSpeed, useReloadAnimation, reloadAnimationName,
               reloadAnimationSpeed, playAnimationBackward, reloadSoundEffect, cockSound, shootSoundEffect,
               silencerShootEffect, useSoundsPool, (maxSoundsPoolAmount, "", 0), weaponEffectSourceTemplate,
               weaponEffectSourceParent, shootParticles, useSoundOnDrawKeepWeapon, drawWeaponSound, keepWeaponSound,
               useMuzzleFlash, muzzleFlahsLight, (muzzleFlahsDuration, "s", 0)),
        FIELDS(useNoise, (noiseRadius, "m", 0), noiseExpandSpeed, useNoiseDetection, noiseDetectionLayer,
               showNoiseDetectionGizmo));
CONCERN(playerWeaponSystem, STATE(animationForwardPlayed, animationBackPlayed, weaponHasAnimation),
        CODE_ONLY(newMuzzleParticlesClone, weaponEffectsSource, currentWeaponEffectsSource, weaponEffectsSourceList,
                  currentAudioSource),
        METHODS(checkWeaponCameraShake, checkMeleeAttackShakeInfo));

} // namespace game

namespace game {

void playerWeaponSystem::playWeaponSoundEffect(bool) { notBuilt("playerWeaponSystem::playWeaponSoundEffect"); }
void playerWeaponSystem::playSound(Asset<SoundClip>) { notBuilt("playerWeaponSystem::playSound"); }
void playerWeaponSystem::checkWeaponCameraShake() { notBuilt("playerWeaponSystem::checkWeaponCameraShake"); }
void playerWeaponSystem::checkMeleeAttackShakeInfo() { notBuilt("playerWeaponSystem::checkMeleeAttackShakeInfo"); }

} // namespace game
