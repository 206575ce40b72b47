// What a shot shows and shakes: the beam, the muzzle flash and light, casings, the camera's shake, the launch arc
// and the weapon cursor.

#include "vehicles/weapons/vehicle_weapon_system.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/render/light.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/weapons/vehicle_laser.h"
#include "weapons/arc/launch_trayectory.h"
#include "weapons/firing/shot_steps.h"

namespace game {

// The beam.

void vehicleWeaponSystem::changeWeaponLaserState(bool state) {
    // Without a model or a beam in it nothing happens and usingLaser stays as it was, so
    // autoReload can call this for a weapon of either kind.
    const Ref<SceneObject> model = currentWeapon->weapon;
    if (!model) return;
    const Ref<vehicleLaser> beam = model->getInChildren<vehicleLaser>();
    if (!beam) return;
    beam->changeLaserState(state);
    usingLaser = state;
}

// Each call is one frame of the beam. Ammunition and shake go by the frame, while the sound waits
// for fireRate: with 0.2 and the last sound at 5.0, the next comes after 5.2.
void vehicleWeaponSystem::spendLaserAmmo() {
    vehicleWeapons& weapon = *currentWeapon;
    if (weapon.clipSize <= 0) {
        // An empty beam goes out, whether or not the weapon reloads itself.
        if (weapon.autoReloadWhenClipEmpty)
            autoReload();
        else
            changeWeaponLaserState(false);
        return;
    }
    if (weapon.weaponAnimation) weapon.weaponAnimation->play(weapon.animation);
    useAmmo(); // a unit a frame
    if (Clock::now() > lastShoot + weapon.fireRate) {
        playWeaponSoundEffect(true);
        lastShoot = Clock::now();
        checkIfEnableWeaponCursor();
    }
    checkShotShake();
}

// The muzzle.

void vehicleWeaponSystem::createMuzzleFlash() {
    const vehicleWeapons& weapon = *currentWeapon;
    if (!weapon.muzzleParticles) return;
    for (const Ref<Transform>& muzzle : weapon.projectilePosition) {
        const Ref<SceneObject> flash = shot::muzzleParticles(weapon.muzzleParticles, {muzzle});
        for (const Ref<ParticleEmitter>& emitter : flash->getAllInChildren<ParticleEmitter>())
            emitter->play();
    }
}

void vehicleWeaponSystem::enableMuzzleFlashLight() {
    // Restarted by each shot, so that rapid fire counts the duration from the latest one.
    if (hasWeapon() && currentWeapon->useMuzzleFlash) restart(muzzleFlahsRoutine, muzzleFlashLight());
}

Sequence vehicleWeaponSystem::muzzleFlashLight() {
    // Held across the wait, so that the same light goes out even if another weapon has been chosen
    // meanwhile.
    const Ref<SceneObject> light = currentWeapon->muzzleFlahsLight->object;
    light->setActive(true);
    co_await seconds(currentWeapon->muzzleFlahsDuration);
    light->setActive(false);
}

void vehicleWeaponSystem::createShells() {
    const vehicleWeapons& weapon = *currentWeapon;
    if (!weapon.ejectShellOnShot) return;
    Asset<SoundClip> dropSound;
    shot::ejectShells(weapon.shell, weapon.shellPosition, weapon.shellEjectionForce, weapon.shellDropSoundList,
                      dropSound, {}, shells, shot::DropSounds::all);
    destroyShellsTimer = 0;
}

// The camera's shake.

void vehicleWeaponSystem::checkShotShake() { playShotShake(currentWeapon->shootShakeInfo); }

void vehicleWeaponSystem::testWeaponShake(int weaponIndex) { playShotShake(weapons[weaponIndex]->shootShakeInfo); }

void vehicleWeaponSystem::playShotShake(const vehicleCameraController::shakeSettingsInfo& shake) {
    if (!shake.useDamageShake) return;
    // One shake for both views is the third-person one, and the two per-view switches are not
    // asked.
    if (shake.sameValueBothViews) return vehicleCameraManager->setCameraExternalShake(shake.thirdPersonDamageShake);
    if (vehicleCameraManager->currentState.firstPersonCamera) {
        if (shake.useDamageShakeInFirstPerson)
            vehicleCameraManager->setCameraExternalShake(shake.firstPersonDamageShake);
    } else if (shake.useDamageShakeInThirdPerson) {
        vehicleCameraManager->setCameraExternalShake(shake.thirdPersonDamageShake);
    }
}

// The launch arc.

void vehicleWeaponSystem::checkParableTrayectory(bool state) {
    const vehicleWeapons& weapon = *currentWeapon;
    if (!parable) return;
    // A true state is not enough: the weapon must also launch its projectile and have the arc
    // activated. In any other case the call hides the arc.
    if (!(weapon.activateLaunchParable && state && weapon.launchProjectile)) return parable->changeParableState(false);
    if (weapon.parableTrayectoryPosition)
        parableSceneObject->setPose(weapon.parableTrayectoryPosition->position(),
                                    weapon.parableTrayectoryPosition->rotation());
    // With several muzzles the arc starts from the first. It is placed before it is switched on,
    // so that it does not begin at its old place.
    if (!weapon.projectilePosition.empty()) parable->shootPosition = weapon.projectilePosition[0];
    parable->changeParableState(true);
}

// The weapon cursor.

void vehicleWeaponSystem::checkCurrentWeaponCustomReticle() {
    // getCameraInfo sets the image together with currentHUDElements, so past this line the default
    // look is there to restore.
    if (!weaponCursorImage) return;
    const vehicleWeapons& weapon = *currentWeapon;
    if (weapon.useCustomReticle) {
        weaponCursorImage->setTexture(weapon.customReticle);
        if (weapon.useCustomReticleColor) weaponCursorImage->setColor(weapon.customReticleColor);
        if (weapon.useCustomReticleSize) weaponCursor->setSize(weapon.customReticleSize);
        usingCustomReticle = true;
    } else if (usingCustomReticle) {
        // Reached only after a custom reticle has been put on, so that a weapon without one leaves
        // a default cursor untouched.
        weaponCursorImage->setTexture(currentHUDElements.defaultVehicleCursor);
        weaponCursorImage->setColor(currentHUDElements.defaultVehicleCursorColor);
        weaponCursor->setSize(currentHUDElements.defaultVehicleCursorSize);
    }
}

void vehicleWeaponSystem::showWeaponCursor(bool state) {
    // Kept even when there is no cursor object, as the two checks below go by this flag and not by
    // the widget.
    weaponCursorDisabled = !state;
    if (weaponCursor) weaponCursor->object->setActive(state);
}

// Counts as firing for the cursor: shows it if hidden and starts the delay anew. The empty click
// comes here too.
void vehicleWeaponSystem::checkIfEnableWeaponCursor() {
    if (!currentWeapon->disableWeaponCursorWhileNotShooting) return;
    if (weaponCursorDisabled) showWeaponCursor(true);
    lastTimeFired = Clock::now();
}

void vehicleWeaponSystem::checkIfDisableWeaponCursor() {
    const vehicleWeapons& weapon = *currentWeapon;
    // A weapon without the option brings back a cursor that an earlier weapon hid.
    if (!weapon.disableWeaponCursorWhileNotShooting) {
        if (weaponCursorDisabled) showWeaponCursor(true);
    } else if (!weaponCursorDisabled && Clock::now() > lastTimeFired + weapon.delayToDisableWeaponCursor) {
        // With a delay of 2 and the last shot at 10, this is reached after 12.
        showWeaponCursor(false);
    }
}

} // namespace game
