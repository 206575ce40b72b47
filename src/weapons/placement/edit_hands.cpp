// While attachments are edited: the weapon at its edit pose, and its left hand off the weapon.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem, STATE(editingAttachments, mainWeaponAttachmentSystem), CODE_ONLY(handAttachmentRoutine),
        METHODS(enableOrDisableEditAttachment, quickEnableOrDisableEditAttachment, stopEditAttachment,
                moveHandForAttachment, setUsingSecondPositionHandState, setNewSecondPositionHandTransformFirstPerson,
                setNewSecondPositionHandTransformThirdPerson, checkHandsPosition, pickupAttachment,
                checkAttachmentsHUD, enableAllAttachments));

void IKWeaponSystem::enableOrDisableEditAttachment(bool /*state*/) {
    notBuilt("IKWeaponSystem::enableOrDisableEditAttachment");
}

void IKWeaponSystem::quickEnableOrDisableEditAttachment(bool /*state*/) {
    notBuilt("IKWeaponSystem::quickEnableOrDisableEditAttachment");
}

void IKWeaponSystem::stopEditAttachment() {
    notBuilt("IKWeaponSystem::stopEditAttachment");
}

void IKWeaponSystem::moveHandForAttachment() {
    notBuilt("IKWeaponSystem::moveHandForAttachment");
}

bool IKWeaponSystem::checkIfIKHandsIsActive() const {
    notBuilt("IKWeaponSystem::checkIfIKHandsIsActive"); return false;
}

void IKWeaponSystem::setUsingSecondPositionHandState(bool /*state*/) {
    notBuilt("IKWeaponSystem::setUsingSecondPositionHandState");
}

void IKWeaponSystem::setNewSecondPositionHandTransformFirstPerson(Ref<Transform> /*newTransform*/) {
    notBuilt("IKWeaponSystem::setNewSecondPositionHandTransformFirstPerson");
}

void IKWeaponSystem::setNewSecondPositionHandTransformThirdPerson(Ref<Transform> /*newTransform*/) {
    notBuilt("IKWeaponSystem::setNewSecondPositionHandTransformThirdPerson");
}

void IKWeaponSystem::checkHandsPosition() {
    notBuilt("IKWeaponSystem::checkHandsPosition");
}

Ref<Transform> IKWeaponSystem::getThirdPersonAttachmentCameraPosition() const {
    notBuilt("IKWeaponSystem::getThirdPersonAttachmentCameraPosition"); return {};
}

bool IKWeaponSystem::pickupAttachment(const std::string& /*attachmentName*/) {
    notBuilt("IKWeaponSystem::pickupAttachment"); return false;
}

bool IKWeaponSystem::checkAttachmentsHUD() {
    notBuilt("IKWeaponSystem::checkAttachmentsHUD"); return false;
}

void IKWeaponSystem::enableAllAttachments() {
    notBuilt("IKWeaponSystem::enableAllAttachments");
}

} // namespace game
