#include "weapons/firing/player_weapon_system.h"

namespace game {

CONCERN(playerWeaponSystem, STATE(shells, (destroyShellsTimer, "s"), shellCreated),
        CODE_ONLY(newShellClone, currentShellToRemove, newClipToShell),
        METHODS(createShells, createShellsWithDelay, createShellsAtOnce));

} // namespace game

namespace game {

void playerWeaponSystem::createShells() { notBuilt("playerWeaponSystem::createShells"); }
void playerWeaponSystem::createShellsWithDelay() { notBuilt("playerWeaponSystem::createShellsWithDelay"); }
void playerWeaponSystem::createShellsAtOnce() { notBuilt("playerWeaponSystem::createShellsAtOnce"); }

} // namespace game
