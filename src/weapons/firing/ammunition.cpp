/*
 * The weapon's rounds live in two counts: clipSize, what is loaded, and remainAmmo, the reserve.
 * Shots lower the first, pickups raise the second, and a reload ends in checkRemainAmmo(), which
 * refills the clip. setUpAmmunition() has to run before the rest, since it derives the capacity,
 * ammoPerClip, that reloading compares with. Changes are shown through updateAmmoInfo() for the
 * weapon's own HUD and through weaponsManager, and auxRemainAmmo is set again after each change of
 * the reserve.
 */
#include "weapons/firing/player_weapon_system.h"

#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "weapons/firing/shot_steps.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(playerWeaponSystem::weaponInfo,
        FIELDS(weaponUsesAmmo, removePreviousAmmoOnClip, infiniteAmmo, remainAmmo, clipSize, dropClipWhenReload,
               positionToDropClip, clipModel, startWithEmptyClip, autoReloadWhenClipEmpty, useAmmoLimit,
               (ammoLimit, "", 0)),
        STATE(ammoPerClip, auxRemainAmmo));
CONCERN(playerWeaponSystem, STATE(reloading, originalClipSize),
        METHODS(reloadWeapon, manualReload, checkRemainAmmo, stopReloadRoutine, stopReloadAction, getAmmo,
                getAndUpdateAmmo, addAuxRemainAmmo, updateAmmoInfo, setMagazineSize, setOriginalMagazineSize),
        OVERLOAD(useAmmo, void), OVERLOAD(useAmmo, int));

// The caller must know that a round is loaded: unlike the form with an amount, this one does not
// stop at zero.
void playerWeaponSystem::useAmmo() {
    weaponSettings.clipSize--;
    updateAmmoInfo();
    weaponsManager->updateAmmo();
}

void playerWeaponSystem::useAmmo(int amount) {
    // Asking for more than is loaded empties the clip: 3 rounds less 5 gives 0, and the reserve is
    // not touched.
    weaponSettings.clipSize = std::max(0, weaponSettings.clipSize - amount);
    updateAmmoInfo();
    weaponsManager->updateAmmo();
}

void playerWeaponSystem::reloadWeapon() { restart(reloadRoutine, waitToReload()); }

void playerWeaponSystem::manualReload() {
    // A running reload, a weapon without ammunition and a full clip are turned away here; an empty
    // reserve is handled in waitToReload().
    if (!reloading && weaponSettings.weaponUsesAmmo && weaponSettings.clipSize < weaponSettings.ammoPerClip)
        reloadWeapon();
}

void playerWeaponSystem::checkRemainAmmo() {
    weaponInfo& ammo = weaponSettings;
    if (!ammo.weaponUsesAmmo) return;
    shot::refillClip(ammo.clipSize, ammo.remainAmmo, ammo.ammoPerClip, ammo.infiniteAmmo,
                     ammo.removePreviousAmmoOnClip);
    updateAmmoInfo();
    weaponsManager->updateAmmo();
    // Copied last, to take the reserve as the refill left it.
    ammo.auxRemainAmmo = ammo.remainAmmo;
}

Sequence playerWeaponSystem::waitToReload() {
    // This is a reference, not a copy, so settings changed during a wait count for the steps after
    // it.
    const weaponInfo& ammo = weaponSettings;
    shootingBurst = false;
    // With nothing to load, only the sound is played. `reloading` is never set, so a later attempt
    // is not blocked.
    if (ammo.remainAmmo <= 0 && !ammo.infiniteAmmo) {
        playWeaponSoundEffect(false);
        co_return;
    }
    // Set before the first wait, so that manualReload() cannot start a second reload during the
    // delays.
    reloading = true;
    // The view is read once. Changing it during the reload does not mix the delays of one view
    // with those of the other.
    const bool firstPerson = weaponsManager->isFirstPersonActive();
    if (firstPerson ? ammo.usePreReloadDelayFirstPerson : ammo.usePreReloadDelayThirdPerson)
        co_await seconds(firstPerson ? ammo.preReloadDelayFirstPerson : ammo.preReloadDelayThirdPerson);
    if (ammo.createShellsOnReload) createShells();
    if (firstPerson) IKWeaponManager->reloadWeaponFirstPerson();
    if (firstPerson ? ammo.useReloadDelayFirstPerson : ammo.useReloadDelayThirdPerson)
        co_await seconds(firstPerson ? ammo.reloadDelayFirstPerson : ammo.reloadDelayThirdPerson);
    if (ammo.useReloadAnimation && weaponAnimation) {
        weaponAnimation->setSpeed(ammo.reloadAnimationName, ammo.reloadAnimationSpeed);
        weaponAnimation->play(ammo.reloadAnimationName);
    }
    if (ammo.reloadSoundEffect) playSound(ammo.reloadSoundEffect);
    if (ammo.dropClipWhenReload && ammo.clipModel && ammo.positionToDropClip) dropClip();
    // The rounds arrive only after this last wait. With delays of 0.2 and 0.3 s and a reload time
    // of 1.5 s, the clip is refilled after about 2 s.
    co_await seconds(firstPerson ? ammo.reloadTimeFirstPerson : ammo.reloadTimeThirdPerson);
    checkRemainAmmo();
    reloading = false;
}

void playerWeaponSystem::dropClip() {
    const Ref<Transform> from = weaponSettings.positionToDropClip;
    const auto clip = clone(weaponSettings.clipModel, from->position(), from->rotation());
    // The empty clip falls past the character instead of landing on it.
    if (const auto clipCollider = clip->getInChildren<Collider>(); clipCollider && playerCollider)
        clipCollider->ignore(playerCollider);
}

// The reload is completed early, not called off: the clip is refilled at once and the animation
// goes back to its start.
void playerWeaponSystem::stopReloadAction() {
    checkRemainAmmo();
    reloading = false;
    if (weaponSettings.useReloadAnimation && weaponAnimation)
        weaponAnimation->setTime(weaponSettings.reloadAnimationName, 0);
}

void playerWeaponSystem::getAmmo(int amount) {
    weaponInfo& ammo = weaponSettings;
    // Read before the amount is added, because only a weapon that had run dry reloads by itself.
    const bool reserveWasEmpty = ammo.remainAmmo == 0;
    ammo.remainAmmo += amount;
    const bool inHand = carryingWeaponInFirstPerson || aimingInThirdPerson;
    // The reserve must already hold the new rounds, or waitToReload() would find it empty and give
    // up.
    if (reserveWasEmpty && ammo.clipSize == 0 && inHand && ammo.autoReloadWhenClipEmpty) manualReload();
    ammo.auxRemainAmmo = ammo.remainAmmo;
    updateAmmoInfo();
}

void playerWeaponSystem::getAndUpdateAmmo(int amount) {
    getAmmo(amount);
    weaponsManager->updateAmmo();
}

bool playerWeaponSystem::hasMaximumAmmoAmount() const {
    // Only the reserve counts toward the limit: with a limit of 90, a reserve of 89 and a full
    // clip is still below it.
    return weaponSettings.useAmmoLimit && weaponSettings.remainAmmo >= weaponSettings.ammoLimit;
}

bool playerWeaponSystem::hasAnyAmmo() const {
    const weaponInfo& ammo = weaponSettings;
    return ammo.remainAmmo > 0 || ammo.clipSize > 0 || ammo.infiniteAmmo || !ammo.weaponUsesAmmo;
}

std::string playerWeaponSystem::getCurrentAmmoText() const {
    const weaponInfo& ammo = weaponSettings;
    // Gives for example "12/90", or "12/Inf" when the reserve is unlimited.
    return fmt::format("{}/{}", ammo.clipSize, ammo.infiniteAmmo ? "Inf" : std::to_string(ammo.remainAmmo));
}

void playerWeaponSystem::updateAmmoInfo() {
    const weaponInfo& ammo = weaponSettings;
    if (!ammo.HUD) return;
    if (ammo.clipSizeText) ammo.clipSizeText->setText(std::to_string(ammo.clipSize));
    if (ammo.remainAmmoText) ammo.remainAmmoText->setText(ammo.infiniteAmmo ? "Inf" : std::to_string(ammo.remainAmmo));
}

void playerWeaponSystem::setMagazineSize(int capacity) {
    // Only the capacity changes; the loaded rounds stay. Going from 30 to 50 with 30 loaded makes
    // manualReload() possible again.
    weaponSettings.ammoPerClip = capacity;
    weaponsManager->updateAmmo();
    updateAmmoInfo();
}

void playerWeaponSystem::setOriginalMagazineSize() {
    weaponInfo& ammo = weaponSettings;
    // Rounds beyond the original capacity return to the reserve and are not lost: with 30 as the
    // original, 45 loaded and 60 in reserve become 30 and 75.
    if (ammo.clipSize > originalClipSize) {
        ammo.remainAmmo += ammo.clipSize - originalClipSize;
        ammo.clipSize = originalClipSize;
        ammo.auxRemainAmmo = ammo.remainAmmo;
    }
    setMagazineSize(originalClipSize);
}

void playerWeaponSystem::setUpAmmunition() {
    weaponInfo& ammo = weaponSettings;
    // In the scene the clip's size is its capacity; from here on it counts the rounds in it.
    ammo.ammoPerClip = ammo.clipSize;
    // Both capacities must be taken before the clip may be emptied below. A second call would
    // mistake the rounds then loaded for the capacity.
    originalClipSize = ammo.ammoPerClip;
    if (ammo.startWithEmptyClip) ammo.clipSize = 0;
    ammo.auxRemainAmmo = ammo.remainAmmo;
}

} // namespace game
