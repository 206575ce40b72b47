#include "weapons/beams/laser_attachment.h"

namespace game {

COMPONENT(laserAttachment, BASE(laser),
          FIELDS(layer, weaponsManager, weaponManager, IkWeaponManager, sendMessageOnContact, contantFunctions,
                 laserEnabled, (laserRotationSpeed, "1/s", 0), alwaysLookInCameraDirection),
          STATE(hit, hitPointPosition, (rayDistance, "m", 0), hittingSurface, lastObjectDetected, targetRotation,
                direction, objectDetectedByCamera, objectDetectedByLaser, sameObjectFound, hitPointCameraDirection),
          CODE_ONLY(mainCameraTransform), METHODS(setLaserEnabledState));

void laserAttachment::setLaserEnabledState(bool) { notBuilt("laserAttachment::setLaserEnabledState"); }
void laserAttachment::onStart() { notBuilt("laserAttachment::onStart"); }
void laserAttachment::onFrame() {}

} // namespace game
