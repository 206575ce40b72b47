/*
 * Plays what a shot looks, sounds and feels like. playShotEffects is the entry: it runs camera
 * shake, recoil, upper body shake, noise, sound, muzzle flash and particles in turn, reading
 * weaponSettings and leaving the noise and particles to the shot functions. Sound splits on
 * ammunition: a shot plays through the source that shotSource picks, while the empty click goes
 * through playSound on weaponEffectsSource. Shake values come from the placement record and go to
 * headBobManager, for a melee attack as for a shot.
 */
#include "weapons/firing/player_weapon_system.h"

#include "foundation/feedback/head_bob.h"
#include "foundation/krv_utils.h"
#include "platform/audio/sound_source.h"
#include "weapons/firing/shot_steps.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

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

void playerWeaponSystem::playShotEffects(bool isThirdPersonView) {
    const weaponInfo& weapon = weaponSettings;
    checkWeaponCameraShake();
    IKWeaponManager->startRecoil(isThirdPersonView);
    IKWeaponManager->setLastTimeMoved();
    // A dual weapon whose dual shake is off still reaches the second test, so it may shake with
    // the single weapon's amount and speed.
    if (usingDualWeapon && weapon.shakeUpperBodyShootingDualWeapons)
        weaponsManager->checkDualWeaponShakeUpperBodyRotationRoutine(
            weapon.dualWeaponShakeAmount, weapon.dualWeaponShakeSpeed, usingRightHandDualWeapon);
    else if (weapon.shakeUpperBodyWhileShooting)
        weaponsManager->checkShakeUpperBodyRotationRoutine(weapon.shakeAmount, weapon.shakeSpeed);
    IKWeaponManager->setShotCameraNoise();
    checkWeaponShootNoise();
    playWeaponSoundEffect(true);
    // The routine is started through its handle, so that a quick second shot begins the flash anew
    // instead of leaving an older wait to switch the light off early. The light is tested here
    // because the routine uses it unchecked.
    if (weapon.useMuzzleFlash && weapon.muzzleFlahsLight) restart(muzzleFlahsRoutine, enableMuzzleFlashRoutine());
    if (weapon.shootParticles)
        newMuzzleParticlesClone = shot::muzzleParticles(weapon.shootParticles, weapon.projectilePosition);
}

void playerWeaponSystem::checkWeaponShootNoise() {
    const weaponInfo& weapon = weaponSettings;
    // A silencer drops both the signal to AI and the visible ring, whatever the noise settings
    // say.
    if (silencerActive || !weapon.useNoise) return;
    shot::makeNoise(playerControllerSceneObject, weapon.useNoiseDetection, weapon.noiseRadius, weapon.noiseExpandSpeed,
                    weapon.noiseDetectionLayer, weapon.showNoiseDetectionGizmo, noiseMeshManager);
}

// The empty click is held to the fire rate and the comparison is strict: with lastShoot at 10 and
// a fireRate of 0.5, a call at 10.5 stays silent and the next one after it clicks. A real shot is
// not timed here.
void playerWeaponSystem::playWeaponSoundEffect(bool hasAmmo) {
    const weaponInfo& weapon = weaponSettings;
    if (!hasAmmo) {
        // The click holds the next shot back as a shot does.
        if (!(Clock::now() > lastShoot + weapon.fireRate)) return;
        playSound(outOfAmmo);
        lastShoot = Clock::now();
        return;
    }
    if (!weapon.shootSoundEffect) return;
    currentWeaponEffectsSource = shotSource();
    if (!currentWeaponEffectsSource) return;
    currentWeaponEffectsSource->clip = silencerActive ? weapon.silencerShootEffect : weapon.shootSoundEffect;
    currentWeaponEffectsSource->pitch = weaponSpeed;
    currentWeaponEffectsSource->play();
}

// Gives the first idle source in list order. Without pooling, or without a template to copy, it is
// the weapon's own source, which may be empty, so the caller tests the result.
Ref<SoundSource> playerWeaponSystem::shotSource() {
    weaponInfo& weapon = weaponSettings;
    if (!weapon.useSoundsPool || !weapon.weaponEffectSourceTemplate) return weaponEffectsSource;
    for (const auto& source : weaponEffectsSourceList)
        if (!source->isPlaying()) return source;
    // Every pooled source is busy: the pool grows by one.
    if (weaponEffectsSourceList.size() >= weapon.maxSoundsPoolAmount) weapon.maxSoundsPoolAmount++;
    const auto added =
        clone(weapon.weaponEffectSourceTemplate, object->position(), Quat::identity, weapon.weaponEffectSourceParent)
            ->get<SoundSource>();
    weaponEffectsSourceList.add(added);
    return added;
}

void playerWeaponSystem::playSound(Asset<SoundClip> clip) {
    if (!weaponEffectsSource || !clip) return;
    KRV_Utils::checkAudioSourcePitch(weaponEffectsSource);
    weaponEffectsSource->playOnce(clip);
}

Sequence playerWeaponSystem::enableMuzzleFlashRoutine() {
    // The light is kept in a local, so the one switched on is the one switched off, even if the
    // setting changes during the wait.
    const Ref<Light> light = weaponSettings.muzzleFlahsLight;
    light->setEnabled(true);
    co_await seconds(weaponSettings.muzzleFlahsDuration);
    light->setEnabled(false);
}

void playerWeaponSystem::checkWeaponCameraShake() {
    if (!headBobManager) return;
    const IKWeaponSystem& placement = *IKWeaponManager;
    // Shared values come from the third person record and skip the per-view switches. Otherwise
    // the view carried must have its own switch on, or the camera does not shake.
    if (placement.sameValueBothViews) {
        headBobManager->setShotShakeState(placement.thirdPersonshotShakeInfo);
    } else if (weaponsManager->carryingWeaponInFirstPerson && placement.useShotShakeInFirstPerson) {
        headBobManager->setShotShakeState(placement.firstPersonshotShakeInfo);
    } else if (weaponsManager->carryingWeaponInThirdPerson && placement.useShotShakeInThirdPerson) {
        headBobManager->setShotShakeState(placement.thirdPersonshotShakeInfo);
    }
}

// Unlike a shot, a melee attack has no shared values: each view's weapon info decides for itself.
void playerWeaponSystem::checkMeleeAttackShakeInfo() {
    if (!headBobManager) return;
    const IKWeaponSystem& placement = *IKWeaponManager;
    if (weaponsManager->carryingWeaponInFirstPerson && placement.firstPersonWeaponInfo->useMeleeAttackShakeInfo)
        headBobManager->setShotShakeState(placement.firstPersonMeleeAttackShakeInfo);
    else if (weaponsManager->carryingWeaponInThirdPerson && placement.thirdPersonWeaponInfo->useMeleeAttackShakeInfo)
        headBobManager->setShotShakeState(placement.thirdPersonMeleeAttackShakeInfo);
}

} // namespace game
