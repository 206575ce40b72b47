/*
 * Sends the projectiles in projectilesStored off in a given direction, naming armorOwner as the
 * one who returns them.
 */
#include "damage/health/armor_surface_system.h"

#include "weapons/firing/projectile_system.h"

namespace game {

COMPONENT(armorSurfaceSystem, FIELDS(armorActive, armorOwner), STATE(projectilesStored),
          METHODS(addProjectile, throwProjectilesStored));

void armorSurfaceSystem::onStart() {
    if (!armorOwner) armorOwner = object;
}

void armorSurfaceSystem::throwProjectilesStored(Vec3 throwDirection) {
    // Entries can outlive their projectiles, so empty ones are skipped.
    for (const auto projectile : projectilesStored)
        if (projectile) projectile->returnBullet(throwDirection, armorOwner);
}

} // namespace game
