/*
 * Each frame the sight is turned, its beam is cast from the new pose, the result is compared with
 * what the camera sees, and the line is drawn anew. The comparison's outcome, sameObjectFound, is
 * kept for the next frame, where it decides whether the sight may turn toward the aim. Drawing has
 * to come last, because the comparison can overrule the beam's hit.
 */
#include "weapons/beams/laser_attachment.h"

#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

COMPONENT(laserAttachment, BASE(laser),
          FIELDS(layer, weaponsManager, weaponManager, IkWeaponManager, sendMessageOnContact, contantFunctions,
                 laserEnabled, (laserRotationSpeed, "1/s", 0), alwaysLookInCameraDirection),
          STATE(hit, hitPointPosition, (rayDistance, "m", 0), hittingSurface, lastObjectDetected, targetRotation,
                direction, objectDetectedByCamera, objectDetectedByLaser, sameObjectFound, hitPointCameraDirection),
          CODE_ONLY(mainCameraTransform), METHODS(setLaserEnabledState));

namespace {

/// A sight that meets nothing is drawn this far, in metres.
constexpr float openBeamLength = 1000;

} // namespace

void laserAttachment::onStart() {
    startSequence(laserAnimation());
    rayDistance = infinity;
}

// The local rotation goes back to the one that turnToRest() heads for, so the sight starts from
// rest at each switch.
void laserAttachment::setLaserEnabledState(bool state) {
    laserEnabled = state;
    lRenderer->setEnabled(state);
    object->setLocalRotation({});
}

void laserAttachment::onFrame() {
    if (!laserEnabled) return;
    if (!mainCameraTransform) {
        mainCameraTransform = weaponManager->getMainCameraTransform();
    } else if (weaponIsAimed()) {
        followTheAim();
    } else {
        // When the last comparison failed, the turn back is left to checkAgreement(), which makes
        // it whenever the objects differ.
        if (sameObjectFound) turnToRest();
        objectDetectedByCamera = {};
    }
    castTheBeam();
    checkAgreement();
    lRenderer->points.clear();
    lRenderer->points.add(object->position());
    if (!hittingSurface) laserDistance = openBeamLength;
    lRenderer->points.add(hittingSurface ? hitPointPosition : object->position() + object->forward() * openBeamLength);
}

// The attachment editor is asked only if weaponsManager is set; weaponManager and IkWeaponManager
// must be present. Of all these conditions, alwaysLookInCameraDirection lifts just the one on
// recoil.
bool laserAttachment::weaponIsAimed() const {
    if (weaponManager->weaponIsMoving()) return false;
    if (!weaponManager->aimingInThirdPerson && !weaponManager->carryingWeaponInFirstPerson) return false;
    if (weaponsManager && weaponsManager->isEditinWeaponAttachments()) return false;
    if (weaponManager->isWeaponOnRecoil() && !alwaysLookInCameraDirection) return false;
    return !IkWeaponManager->isWeaponSurfaceDetected() && !IkWeaponManager->isWeaponInRunPosition() &&
           !IkWeaponManager->isMeleeAtacking();
}

void laserAttachment::followTheAim() {
    const Vec3 eye = mainCameraTransform->position();
    hit = Physics::castRay(eye, mainCameraTransform->forward(), rayDistance, layer);
    if (hit) {
        // The direction runs from the sight, not from the eye, to make up for the distance between
        // them. With the eye at the origin, a hit 10 m ahead and the sight 0.5 m to the side, the
        // sight turns inward by about 3 degrees.
        direction = (hit.point - object->position()).normalized();
        targetRotation = Quat::look(direction);
        objectDetectedByCamera = hit.object;
        hitPointCameraDirection = (hit.point - eye).normalized();
    } else {
        targetRotation = Quat::look(mainCameraTransform->forward());
        objectDetectedByCamera = {};
        hitPointCameraDirection = mainCameraTransform->forward();
    }
    // The share turned is frame time times speed: at 20 per second and 1/60 s, a third of the
    // remaining angle each frame.
    if (sameObjectFound)
        object->setRotation(slerp(object->rotation(), targetRotation, Clock::frameTime() * laserRotationSpeed));
}

void laserAttachment::turnToRest() {
    object->setLocalRotation(slerp(object->localRotation(), Quat{}, Clock::frameTime() * laserRotationSpeed));
}

void laserAttachment::castTheBeam() {
    const RayHit beam = Physics::castRay(object->position(), object->forward(), infinity, layer);
    hittingSurface = static_cast<bool>(beam);
    // A miss leaves hitPointPosition at its old value, which is read only while hittingSurface is
    // true.
    if (!beam) return;
    hitPointPosition = beam.point;
    // Touching nothing in between does not count as leaving: only another object runs the list again.
    if (beam.object == lastObjectDetected) return;
    // The object is remembered even while messages are off, so switching them on does not report
    // what the beam already touches.
    lastObjectDetected = beam.object;
    if (sendMessageOnContact && contantFunctions.wiredCount() > 0) contantFunctions();
}

void laserAttachment::checkAgreement() {
    // The ray takes the camera's direction instead of the sight's own, so the answer does not
    // depend on how far the sight has turned, and agreement can return while it rests. Two empty
    // results count as agreement too.
    const RayHit seen = Physics::castRay(object->position(), hitPointCameraDirection, infinity, layer);
    objectDetectedByLaser = seen.object;
    sameObjectFound = objectDetectedByLaser == objectDetectedByCamera;
    if (sameObjectFound) return;
    // Something stands between the sight and what the camera sees: the sight would point past it.
    hittingSurface = false;
    turnToRest();
}

} // namespace game
