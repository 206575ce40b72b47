/*
 * Runs a light on the rounds of the weapon that carries it. While `isActivated` is set, each frame
 * aims the light and, unless energy is infinite, spends rounds. When these run out, `spendEnergy`
 * puts the light out and sets `reloading`, after which `onFrame` polls `comeBackOn` until there
 * are rounds again. A light switched off while `reloading` is false stays off.
 */
#include "devices/flashlight/flashlight.h"

#include "foundation/krv_utils.h"
#include "platform/audio/sound_source.h"
#include "platform/render/light.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

COMPONENT(flashlight,
          FIELDS(mainLight, mainFlashlight, (lightRotationSpeed, "1/s", 0), useHighIntentity, highIntensityAmount,
                 infiniteEnergy, (useEnergyRate, "s", 0), (amountEnergyUsed, "", 0), weaponsManager, weaponManager,
                 useSound, turnOnSound, turnOffSound, mainAudioSource),
          STATE(isActivated, reloading, highIntensityActivated, lastTimeUsed, mainCameraTransform, originalIntensity,
                targetRotation),
          METHODS(setFlashlightState, changeFlashLightState, turnOn, turnOff, setHighIntensity, setOriginalIntensity,
                  changeLightIntensity, playSound));

void flashlight::onStart() {
    if (!mainFlashlight) mainFlashlight = mainLight->get<Light>();
    if (!mainAudioSource) mainAudioSource = object->get<SoundSource>();
    if (!weaponManager) weaponManager = object->get<playerWeaponSystem>();
    // Recorded before the high intensity can overwrite it, since `changeLightIntensity` restores
    // this value.
    originalIntensity = mainFlashlight->intensity;
}

void flashlight::onFrame() {
    if (isActivated) {
        // The weapon learns its camera once it is held.
        if (!mainCameraTransform) {
            // The camera may still be unknown after this call, so aiming and spending wait for a
            // later frame.
            mainCameraTransform = weaponManager->getMainCameraTransform();
            return;
        }
        aimLight();
        if (!infiniteEnergy) spendEnergy();
    } else if (reloading) {
        comeBackOn();
    }
}

/// Along the camera while the weapon is held ready; back to rest while it moves or is lowered.
void flashlight::aimLight() {
    const bool heldReady = weaponManager->aimingInThirdPerson || weaponManager->carryingWeaponInFirstPerson;
    const bool editing = weaponsManager && weaponsManager->isEditinWeaponAttachments();
    // The share of the remaining turn made this frame: at speed 10 and a frame of 0.02 seconds, a
    // fifth of it.
    const float share = Clock::frameTime() * lightRotationSpeed;
    if (weaponManager->weaponIsMoving() || !heldReady || editing) {
        // Rest is a local rotation, in line with the parent, whereas the camera's direction below
        // is a world rotation. Each branch therefore reads and writes its own space.
        targetRotation = Quat::identity;
        mainLight->setLocalRotation(slerp(mainLight->localRotation(), targetRotation, share));
    } else {
        targetRotation = Quat::look(mainCameraTransform->forward());
        mainLight->setRotation(slerp(mainLight->rotation(), targetRotation, share));
    }
}

/// Rounds go at a fixed rate; an empty clip or a reload puts the light out until rounds are back.
void flashlight::spendEnergy() {
    // With a rate of 2 and a last use at second 10, nothing happens until just after second 12. An
    // empty clip or a reload is noticed only then, too.
    if (Clock::now() <= lastTimeUsed + useEnergyRate) return;
    if (weaponManager->remainAmmoInClip() && !weaponManager->reloading) {
        lastTimeUsed = Clock::now();
        weaponManager->useAmmo(amountEnergyUsed);
    }
    // Tested again and not as an else, because the use above may have emptied the clip. The light
    // then goes out in the same frame.
    if (!weaponManager->remainAmmoInClip() || weaponManager->reloading) {
        setFlashlightState(false);
        reloading = true;
    }
}

void flashlight::comeBackOn() {
    // The weapon must also be carried, so refilling one that is put away does not light it.
    if (weaponManager->remainAmmoInClip() && weaponManager->carryingWeapon() && !weaponManager->reloading) {
        setFlashlightState(true);
        reloading = false;
    }
}

void flashlight::setFlashlightState(bool state) {
    isActivated = state;
    playSound(state);
    // Switches the light's whole object, which `turnOn` and `turnOff` do not do.
    mainLight->setActive(state);
}

void flashlight::turnOn() {
    isActivated = true;
    playSound(true);
}

void flashlight::turnOff() {
    isActivated = false;
    playSound(false);
}

void flashlight::changeLightIntensity(bool state) {
    if (!useHighIntentity) return;
    highIntensityActivated = state;
    mainFlashlight->intensity = state ? highIntensityAmount : originalIntensity;
}

void flashlight::playSound(bool state) {
    if (!useSound || !mainAudioSource) return;
    KRV_Utils::checkAudioSourcePitch(mainAudioSource);
    mainAudioSource->playOnce(state ? turnOnSound : turnOffSound);
}

} // namespace game
