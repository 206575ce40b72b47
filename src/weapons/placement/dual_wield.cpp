// One of a pair, one hand or two, and the first-person arms.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem, FIELDS(firstPersonArms, weaponConfiguredAsDualWepaon, linkedDualWeaponName),
        STATE(usingDualWeapon, disablingDualWeapon, usingRightHandDualWeapon, usingWeaponAsOneHandWield,
              weaponConfiguredAsDualWeaponPreviously),
        METHODS(setUsingDualWeaponState, disableUsingDualWeaponState, setDisablingDualWeaponState,
                setUsingRightHandDualWeaponState, setCurrentWeaponState, setPlayerControllerMovementOriginalValues,
                setCurrentWeaponAsOneHandWield, setCurrentWeaponAsTwoHandsWield, enableOrDisableFirstPersonArms,
                quickKeepWeaponFirstPerson));

void IKWeaponSystem::setUsingDualWeaponState(bool /*state*/) {
    notBuilt("IKWeaponSystem::setUsingDualWeaponState");
}

void IKWeaponSystem::setUsingRightHandDualWeaponState(bool /*state*/) {
    notBuilt("IKWeaponSystem::setUsingRightHandDualWeaponState");
}

bool IKWeaponSystem::isQuickDrawKeepDualWeaponActive() const {
    notBuilt("IKWeaponSystem::isQuickDrawKeepDualWeaponActive"); return false;
}

void IKWeaponSystem::setWeaponConfiguredAsDualWepaonState(bool /*state*/, const std::string& /*newWeaponName*/) {
    notBuilt("IKWeaponSystem::setWeaponConfiguredAsDualWepaonState");
}

void IKWeaponSystem::setPlayerControllerMovementOriginalValues() {
    notBuilt("IKWeaponSystem::setPlayerControllerMovementOriginalValues");
}

void IKWeaponSystem::setCurrentWeaponAsOneHandWield() {
    notBuilt("IKWeaponSystem::setCurrentWeaponAsOneHandWield");
}

void IKWeaponSystem::setCurrentWeaponAsTwoHandsWield() {
    notBuilt("IKWeaponSystem::setCurrentWeaponAsTwoHandsWield");
}

void IKWeaponSystem::enableOrDisableFirstPersonArms(bool /*state*/) {
    notBuilt("IKWeaponSystem::enableOrDisableFirstPersonArms");
}

void IKWeaponSystem::setHandTransform(Ref<Transform> /*rightHand*/, Ref<Transform> /*leftHand*/) {
    notBuilt("IKWeaponSystem::setHandTransform");
}

void IKWeaponSystem::quickKeepWeaponFirstPerson() {
    notBuilt("IKWeaponSystem::quickKeepWeaponFirstPerson");
}

} // namespace game
