/*
 * Throws out a weapon's casings, at once or after a delay that depends on the view. The casings
 * are collected in shells, the list that onFrame hands to the removal step.
 */
#include "weapons/firing/player_weapon_system.h"

#include "weapons/firing/shot_steps.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(playerWeaponSystem, STATE(shells, (destroyShellsTimer, "s"), shellCreated),
        CODE_ONLY(newShellClone, currentShellToRemove, newClipToShell),
        METHODS(createShells, createShellsWithDelay, createShellsAtOnce));

void playerWeaponSystem::createShells() {
    // Set before the delay, not after it: onFrame calls this while the flag is false, and would
    // otherwise ask again on every frame of the wait.
    shellCreated = true;
    if (weaponSettings.useShellDelay)
        createShellsWithDelay();
    else
        createShellsAtOnce();
}

void playerWeaponSystem::createShellsWithDelay() { restart(shellRoutine, createShellsWithDelayRoutine()); }

Sequence playerWeaponSystem::createShellsWithDelayRoutine() {
    const weaponInfo& weapon = weaponSettings;
    // The view is read once, when the wait begins; changing it meanwhile does not alter the delay.
    co_await seconds(weaponsManager->isFirstPersonActive() ? weapon.shellDelayFirsPerson
                                                           : weapon.shellDelayThirdPerson);
    createShellsAtOnce();
}

void playerWeaponSystem::createShellsAtOnce() {
    const weaponInfo& weapon = weaponSettings;
    shot::ejectShells(weapon.shell, weapon.shellPosition, weapon.shellEjectionForce, weapon.shellDropSoundList,
                      newClipToShell, playerCollider, shells);
}

} // namespace game
