// The clip and the reserve: spending, the timed reload, the sounds of both, and ammunition from pickups.

#include "vehicles/weapons/vehicle_weapon_system.h"

#include "platform/audio/sound_source.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "weapons/firing/shot_steps.h"

namespace game {

// Takes one round with no check at zero, so the caller makes sure first that the clip holds one.
void vehicleWeaponSystem::useAmmo() {
    --currentWeapon->clipSize;
    updateAmmo();
}

void vehicleWeaponSystem::updateAmmo() {
    const vehicleWeapons& weapon = *currentWeapon;
    hudManager->useAmmo(weapon.clipSize, weapon.infiniteAmmo ? "Inf" : std::to_string(weapon.remainAmmo));
}

void vehicleWeaponSystem::autoReload() {
    changeWeaponLaserState(false);
    // An empty beam asks for a reload in each frame; without this test the wait would begin again
    // each time and never end.
    if (!reloading) restart(reloadRoutine, waitToReload(currentWeapon->reloadTime));
}

Sequence vehicleWeaponSystem::waitToReload(float amount) {
    // With nothing in reserve, reloading stays false and only the empty click is asked for.
    if (currentWeapon->remainAmmo <= 0 && !currentWeapon->infiniteAmmo) {
        playWeaponSoundEffect(false);
        co_return;
    }
    reloading = true;
    if (currentWeapon->reloadSoundEffect) weaponsEffectsSource->playOnce(currentWeapon->reloadSoundEffect);
    co_await seconds(amount);
    // Whichever weapon is chosen now is the one refilled.
    checkRemainAmmo();
    reloading = false;
    updateAmmo();
}

void vehicleWeaponSystem::checkRemainAmmo() {
    vehicleWeapons& weapon = *currentWeapon;
    shot::refillClip(weapon.clipSize, weapon.remainAmmo, weapon.ammoPerClip, weapon.infiniteAmmo,
                     weapon.removePreviousAmmoOnClip);
    // Comes after the refill, so that the reserved count takes the reserve as the refill left it.
    weapon.auxRemainAmmo = weapon.remainAmmo;
}

void vehicleWeaponSystem::playWeaponSoundEffect(bool hasAmmo) {
    if (hasAmmo) {
        if (!currentWeapon->shootSoundEffect) return;
        weaponsEffectsSource->clip = currentWeapon->shootSoundEffect;
        weaponsEffectsSource->play();
        return;
    }
    // The empty click repeats no faster than the weapon fires.
    if (Clock::now() <= lastShoot + currentWeapon->fireRate) return;
    weaponsEffectsSource->playOnce(outOfAmmo);
    // lastShoot is shared with the shots: with a fireRate of 0.5, a click at 10 silences the next
    // one up to 10.5 and holds back the beam's sound as long.
    lastShoot = Clock::now();
    checkIfEnableWeaponCursor();
}

void vehicleWeaponSystem::getAmmo(const std::string& ammoName, int amount) {
    if (!hasWeapon()) return;
    const Shared<vehicleWeapons> weapon =
        weapons.find([&](const Shared<vehicleWeapons>& each) { return each->Name == ammoName; });
    if (!weapon) return;
    // Must be read before the amount is added, or an empty weapon would no longer be seen as
    // empty.
    const bool wasEmpty = weapon->remainAmmo == 0 && weapon->clipSize == 0;
    weapon->remainAmmo += amount;
    weaponChanged();
    if (wasEmpty && weapon->autoReloadWhenClipEmpty) autoReload();
    weapon->auxRemainAmmo = weapon->remainAmmo;
}

} // namespace game
