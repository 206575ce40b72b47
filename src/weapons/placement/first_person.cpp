// First person: the weapon and its arms slide between the holster, carry, aim and reload poses.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem, METHODS(drawOrKeepWeaponFirstPerson, resetWeaponPositionInFirstPerson, aimOrDrawWeaponFirstPerson,
                                reloadWeaponFirstPerson));

void IKWeaponSystem::drawOrKeepWeaponFirstPerson(bool /*state*/) {
    notBuilt("IKWeaponSystem::drawOrKeepWeaponFirstPerson");
}

void IKWeaponSystem::resetWeaponPositionInFirstPerson() {
    notBuilt("IKWeaponSystem::resetWeaponPositionInFirstPerson");
}

void IKWeaponSystem::aimOrDrawWeaponFirstPerson(bool /*state*/) {
    notBuilt("IKWeaponSystem::aimOrDrawWeaponFirstPerson");
}

void IKWeaponSystem::reloadWeaponFirstPerson() {
    notBuilt("IKWeaponSystem::reloadWeaponFirstPerson");
}

} // namespace game
