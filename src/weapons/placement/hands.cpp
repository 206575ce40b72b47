// The hand and elbow goals that the body IK reads.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

void IKWeaponSystem::setHandsIKTargetValue(float /*leftValue*/, float /*rightValue*/) {
    notBuilt("IKWeaponSystem::setHandsIKTargetValue");
}

void IKWeaponSystem::setElbowsIKTargetValue(float /*leftValue*/, float /*rightValue*/) {
    notBuilt("IKWeaponSystem::setElbowsIKTargetValue");
}

void IKWeaponSystem::setIKWeight(float /*leftValue*/, float /*rightValue*/) {
    notBuilt("IKWeaponSystem::setIKWeight");
}

void IKWeaponSystem::resetElbowIKPositions() {
    notBuilt("IKWeaponSystem::resetElbowIKPositions");
}

void IKWeaponSystem::setHandDeactivateIKStateToDisable() {
    notBuilt("IKWeaponSystem::setHandDeactivateIKStateToDisable");
}

} // namespace game
