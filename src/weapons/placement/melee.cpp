// A blow with the weapon: a swing to the melee marker, a hit test at its end, and the way back.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem, METHODS(walkOrMeleeAttackWeaponPosition, checkMeleeAttackDamage, checkMeleeAttackShakeInfo,
                                isMeleeAtacking));

void IKWeaponSystem::walkOrMeleeAttackWeaponPosition() {
    notBuilt("IKWeaponSystem::walkOrMeleeAttackWeaponPosition");
}

Sequence IKWeaponSystem::weaponStartMeleeAttack(float /*movementSpeed*/, float /*delayEndMeleeAttack*/) {
    notBuilt("IKWeaponSystem::weaponStartMeleeAttack"); co_return;
}

void IKWeaponSystem::checkMeleeAttackDamage() {
    notBuilt("IKWeaponSystem::checkMeleeAttackDamage");
}

void IKWeaponSystem::checkMeleeAttackShakeInfo() {
    notBuilt("IKWeaponSystem::checkMeleeAttackShakeInfo");
}

} // namespace game
