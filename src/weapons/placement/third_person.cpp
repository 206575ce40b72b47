// Third person: the weapon travels between holster and hands along its path while the hands hold it.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem, METHODS(checkWeaponSidePosition, drawOrKeepWeaponThirdPerson, placeWeaponDirectlyOnDrawHand,
                                aimOrDrawWeaponThirdPerson, quickDrawWeaponThirdPerson, quickDrawWeaponThirdPersonAction,
                                quickKeepWeaponThirdPerson, quickKeepWeaponThirdPersonAction, checkDeactivateIKIfNotAiming));

void IKWeaponSystem::checkWeaponSidePosition() {
    notBuilt("IKWeaponSystem::checkWeaponSidePosition");
}

void IKWeaponSystem::drawOrKeepWeaponThirdPerson(bool /*state*/) {
    notBuilt("IKWeaponSystem::drawOrKeepWeaponThirdPerson");
}

void IKWeaponSystem::placeWeaponDirectlyOnDrawHand(bool /*state*/) {
    notBuilt("IKWeaponSystem::placeWeaponDirectlyOnDrawHand");
}

void IKWeaponSystem::aimOrDrawWeaponThirdPerson(bool /*state*/) {
    notBuilt("IKWeaponSystem::aimOrDrawWeaponThirdPerson");
}

void IKWeaponSystem::quickDrawWeaponThirdPerson() {
    notBuilt("IKWeaponSystem::quickDrawWeaponThirdPerson");
}

void IKWeaponSystem::quickKeepWeaponThirdPerson() {
    notBuilt("IKWeaponSystem::quickKeepWeaponThirdPerson");
}

void IKWeaponSystem::quickKeepWeaponThirdPersonAction() {
    notBuilt("IKWeaponSystem::quickKeepWeaponThirdPersonAction");
}

void IKWeaponSystem::checkDeactivateIKIfNotAiming() {
    notBuilt("IKWeaponSystem::checkDeactivateIKIfNotAiming");
}

bool IKWeaponSystem::isWeaponHandsOnPositionToAim() const {
    notBuilt("IKWeaponSystem::isWeaponHandsOnPositionToAim"); return false;
}

bool IKWeaponSystem::isRightWeaponHandOnPositionToAim() const {
    notBuilt("IKWeaponSystem::isRightWeaponHandOnPositionToAim"); return false;
}

bool IKWeaponSystem::isLeftWeaponHandOnPositionToAim() const {
    notBuilt("IKWeaponSystem::isLeftWeaponHandOnPositionToAim"); return false;
}

} // namespace game
