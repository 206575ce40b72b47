/*
 * Gives the attachment operations bodies that do nothing but pass their own qualified name to
 * notBuilt. Their parameters are unnamed because no argument is read, and no member state changes
 * here.
 */
#include "weapons/attachments/weapon_attachment_system.h"

namespace game {

void weaponAttachmentSystem::setAttachmentState(bool, int, int, const std::string&) {
    // The name is a plain string literal, so renaming a method means changing its literal by hand
    // as well.
    notBuilt("weaponAttachmentSystem::setAttachmentState");
}
void weaponAttachmentSystem::checkPressedAttachmentButton(Ref<Button>) {
    notBuilt("weaponAttachmentSystem::checkPressedAttachmentButton");
}
void weaponAttachmentSystem::setAttachmentsState(bool, bool) { notBuilt("weaponAttachmentSystem::setAttachmentsState"); }
void weaponAttachmentSystem::checkAttachmentsHUD() { notBuilt("weaponAttachmentSystem::checkAttachmentsHUD"); }
bool weaponAttachmentSystem::pickupAttachment(const std::string&) {
    notBuilt("weaponAttachmentSystem::pickupAttachment");
    // The answer is false for any name passed in, so a caller that branches on it takes its path
    // for an attachment that was not picked up.
    return false;
}
void weaponAttachmentSystem::enableAllAttachments() { notBuilt("weaponAttachmentSystem::enableAllAttachments"); }
void weaponAttachmentSystem::enableOrDisableAllAttachmentPlaces(bool) {
    notBuilt("weaponAttachmentSystem::enableOrDisableAllAttachmentPlaces");
}
void weaponAttachmentSystem::enableOrDisableAllAttachment(bool, int) {
    notBuilt("weaponAttachmentSystem::enableOrDisableAllAttachment");
}
void weaponAttachmentSystem::useEventOnPress() { notBuilt("weaponAttachmentSystem::useEventOnPress"); }
void weaponAttachmentSystem::useEventOnPressDown() { notBuilt("weaponAttachmentSystem::useEventOnPressDown"); }
void weaponAttachmentSystem::useEventOnPressUp() { notBuilt("weaponAttachmentSystem::useEventOnPressUp"); }
void weaponAttachmentSystem::openOrCloseWeaponAttachmentEditor(bool) {
    notBuilt("weaponAttachmentSystem::openOrCloseWeaponAttachmentEditor");
}
void weaponAttachmentSystem::cancelWeaponAttachmentEditor() {
    notBuilt("weaponAttachmentSystem::cancelWeaponAttachmentEditor");
}
// Both hooks are empty: the component sets up nothing at start and does no work on a frame.
void weaponAttachmentSystem::onStart() {}
void weaponAttachmentSystem::onFrame() {}

} // namespace game
