// Every physics step: the pose that follows the character's state, and the movement there.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem, METHODS(walkOrSurfaceCollision, walkOrRunWeaponPosition, setCrouchStatetWeaponPosition));

void IKWeaponSystem::onStep() { notBuilt("IKWeaponSystem::onStep"); }

void IKWeaponSystem::walkOrSurfaceCollision(bool /*detected*/) {
    notBuilt("IKWeaponSystem::walkOrSurfaceCollision");
}

void IKWeaponSystem::walkOrRunWeaponPosition(bool /*run*/) {
    notBuilt("IKWeaponSystem::walkOrRunWeaponPosition");
}

void IKWeaponSystem::setJumpStatetWeaponPosition(bool /*isJumpStart*/, bool /*isJumpEnd*/) {
    notBuilt("IKWeaponSystem::setJumpStatetWeaponPosition");
}

void IKWeaponSystem::setCrouchStatetWeaponPosition(bool /*crouch*/) {
    notBuilt("IKWeaponSystem::setCrouchStatetWeaponPosition");
}

Sequence IKWeaponSystem::moveWeaponToPositionRoutine(float /*movementSpeed*/) {
    notBuilt("IKWeaponSystem::moveWeaponToPositionRoutine"); co_return;
}

Sequence IKWeaponSystem::weaponEndJumpRoutine(float /*movementSpeed*/, float /*delayAtJumpEnd*/) {
    notBuilt("IKWeaponSystem::weaponEndJumpRoutine"); co_return;
}

} // namespace game
