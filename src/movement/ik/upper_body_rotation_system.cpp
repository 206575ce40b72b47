/*
 * Turns spine and chest toward a followed object, and tilts weapon pivots to match a pitch.
 * onFrame measures the aim in the space of the spine's parent, eases two angles toward it and
 * builds finalLookRotation; onLateFrame then lays that rotation over the bones. onStart has to run
 * first, because the angles are measured against the reference directions it takes. Switching
 * works through maxBendingAngle, which limits both angles, so easing it to 0 unbends the body.
 */
#include "movement/ik/upper_body_rotation_system.h"

#include "common/references.h"
#include "foundation/motor/player_controller.h"

namespace game {
namespace {

constexpr float upEasingSpeed = 5;

/// The turn from one direction to another as seen along `axis`.
float angleAround(Vec3 from, Vec3 to, Vec3 axis) {
    return signedAngle(projectOnPlane(from, axis), projectOnPlane(to, axis), axis);
}

/// How much of `angle` the body follows.
float bendFor(float angle, float threshold, float multiplier, float maxLag, float limit) {
    const float beyondThreshold = std::max(0.0f, std::abs(angle) - threshold);
    // The lag rule takes over when the multiplier alone would leave the body too far behind. With
    // an angle of 170, a threshold of 5, a multiplier of 0.25 and a maxLag of 90, 165 * 0.25 =
    // 41.25 loses to 170 - 90 = 80.
    const float size = std::max(beyondThreshold * std::abs(multiplier), std::abs(angle) - maxLag);
    return clamp(size * sign(angle) * sign(multiplier), -limit, limit);
}

// Divides, so a larger setting tilts less: a pitch of 30 with a divisor of 2 gives 15, or 10 under
// a limit of 10. A divisor of 0 means no tilt.
float tiltFor(float pitch, float divisor, bool limited, float limit) {
    const float tilt = divisor == 0 ? 0 : pitch / divisor;
    return limited ? clamp(tilt, 0, limit) : tilt;
}

} // namespace

COMPONENT(upperBodyRotationSystem,
          FIELDS(playerControllerManager, spineTransform, chestTransform, objectToFollow, headLookVector, headUpVector,
                 horizontalThresholdAngleDifference, verticalThresholdAngleDifference, horizontalBendingMultiplier,
                 verticalBendingMultiplier, horizontalMaxAngleDifference, verticalMaxAngleDifference, maxBendingAngle,
                 horizontalResponsiveness, verticalResponsiveness, upperBodyRotationSpeed, rotationSpeed,
                 shakeUpperBodyEnabled, chestUpVector, weaponRotationPointToFollow),
          STATE(IKUpperBodyEnabled, (angleH, "degrees"), (angleV, "degrees"), (currentExtraRotation, "degrees"),
                usingWeaponRotationPoint, usingDualWeapon),
          METHODS(enableOrDisableIKUpperBody, updateComponent, setNewChestUpVectorValue, setCurrentBodyRotation,
                  stopShakeUpperBodyRotation, setUsingWeaponRotationPointState, setUsingDualWeaponState));

void upperBodyRotationSystem::onStart() {
    fillFrom(object, playerControllerManager);
    // Carries directions from the object's axes to those of the spine's parent, where bend works.
    const Quat toParent = spineTransform->parent()->rotation().inverse() * object->rotation();
    referenceLookDir = toParent * headLookVector.normalized();
    dirUp = referenceUpDir = toParent * headUpVector.normalized();
    originalAngleDifference = maxBendingAngle;
}

void upperBodyRotationSystem::onFrame() {
    if (IKUpperBodyEnabled) bend();
    if (usingWeaponRotationPoint) tiltWeapons();
}

void upperBodyRotationSystem::onLateFrame() {
    if (!IKUpperBodyEnabled || playerControllerManager->isPlayerDead()) return;
    // Each bone gets half of the turn. Where the chest hangs below the spine it also inherits the
    // spine's half, so a turn of 40 degrees moves the spine by 20 and the chest by 40.
    const Quat half = slerp(Quat::identity, finalLookRotation, 0.5f);
    chestTransform->setRotation(half * chestTransform->rotation());
    spineTransform->setRotation(half * spineTransform->rotation());
    // The twist adds to the current angles, as the bend does, so both rely on the animation
    // writing a fresh pose each frame; otherwise they would pile up.
    chestTransform->setLocalEulerAngles(chestTransform->localEulerAngles() + chestUpVector * currentExtraRotation);
}

void upperBodyRotationSystem::easeAngles(Vec3 lookDirGoal) {
    const float yaw = angleAround(referenceLookDir, lookDirGoal, referenceUpDir);
    const float pitch =
        angleAround(projectOnPlane(lookDirGoal, referenceUpDir), lookDirGoal, cross(referenceUpDir, lookDirGoal));
    const float hAngle = bendFor(yaw, horizontalThresholdAngleDifference, horizontalBendingMultiplier,
                                 horizontalMaxAngleDifference, maxBendingAngle);
    const float vAngle = bendFor(pitch, verticalThresholdAngleDifference, verticalBendingMultiplier,
                                 verticalMaxAngleDifference, maxBendingAngle);
    angleH = lerp(angleH, hAngle, Clock::frameTime() * horizontalResponsiveness);
    angleV = lerp(angleV, vAngle, Clock::frameTime() * verticalResponsiveness);
}

void upperBodyRotationSystem::bend() {
    const Quat parentRot = spineTransform->parent()->rotation();
    easeAngles(parentRot.inverse() * (objectToFollow->position() - chestTransform->position()).normalized());

    const Vec3 lookDir = Quat::angleAxis(angleH, referenceUpDir) *
                         Quat::angleAxis(angleV, cross(referenceUpDir, referenceLookDir)) * referenceLookDir;
    const auto squareToLook = [&](Vec3 up) { return projectOnPlane(up, lookDir).normalized(); };
    // Easing leaves dirUp slightly off square to the new lookDir, hence the second projection.
    dirUp = squareToLook(slerp(dirUp, squareToLook(referenceUpDir), Clock::frameTime() * upEasingSpeed));

    // The new orientation times the inverse of the reference one leaves the world turn between
    // them, which is identity when the two agree.
    const Quat lookRot =
        parentRot * Quat::look(lookDir, dirUp) * (parentRot * Quat::look(referenceLookDir, referenceUpDir)).inverse();
    finalLookRotation = upperBodyRotationSpeed > 0
                            ? slerp(finalLookRotation, lookRot, Clock::frameTime() * upperBodyRotationSpeed)
                            : lookRot;
}

void upperBodyRotationSystem::enableOrDisableIKUpperBody(bool value) {
    // Switching on takes effect at once so that the growing bend shows; switching off waits for
    // blend to clear the flag.
    if (value) IKUpperBodyEnabled = true;
    restart(switching, blend(value));
}

Sequence upperBodyRotationSystem::blend(bool on) {
    co_await ease(rotationSpeed,
                  [&](float t) { maxBendingAngle = lerp(maxBendingAngle, on ? originalAngleDifference : 0, t); });
    if (!on) IKUpperBodyEnabled = false;
}

void upperBodyRotationSystem::checkShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue) {
    if (shakeUpperBodyEnabled && IKUpperBodyEnabled) restart(shake, shakeChest(extraAngleValue, speedValue));
}

Sequence upperBodyRotationSystem::shakeChest(float angle, float speed) {
    // Measured from the twist at rest, not the current one, so rapid shakes do not add up: at rest
    // 10 with an angle of 5, the peak is 15 even when a shake restarts at 13.
    const float peak = auxCurrentExtraRotation + angle;
    co_await ease(speed, [&](float t) { currentExtraRotation = lerp(currentExtraRotation, peak, t); });
    co_await ease(speed,
                  [&](float t) { currentExtraRotation = lerp(currentExtraRotation, auxCurrentExtraRotation, t); });
}

void upperBodyRotationSystem::tiltWeapons() {
    const auto pivots = usingDualWeapon ? List<WeaponPivot>{rightWeapon, leftWeapon} : List<WeaponPivot>{singleWeapon};
    if (IKUpperBodyEnabled && weaponRotationPointToFollow) {
        for (const WeaponPivot& pivot : pivots)
            pivot.follow(weaponRotationPointToFollow->localEulerAngles().x);
        return;
    }
    // Cleared first and set again while a pivot still turns, so levelling ends by itself once none
    // does.
    usingWeaponRotationPoint = false;
    for (const WeaponPivot& pivot : pivots)
        if (pivot.level()) usingWeaponRotationPoint = true;
}

void upperBodyRotationSystem::WeaponPivot::follow(float pitch) const {
    if (!point) return;
    // Angles here run from 0 to 360, so 330 is a pitch of 30 the other way: with a divisor of 2 it
    // tilts by -15, while a pitch of 20 tilts by 10.
    const float tilt = pitch > 180 ? -tiltFor(360 - pitch, info.rotationUpPointAmountMultiplier,
                                              info.useRotationUpClamp, info.rotationUpClampAmount)
                                   : tiltFor(pitch, info.rotationDownPointAmountMultiplier, info.useRotationDownClamp,
                                             info.rotationDownClamp);
    point->setLocalRotation(lerp(point->localRotation(), Quat::euler(tilt * direction, 0, 0),
                                 Clock::frameTime() * info.rotationPointSpeed));
}

bool upperBodyRotationSystem::WeaponPivot::level() const {
    if (!point || point->localRotation() == Quat::identity) return false;
    point->setLocalRotation(lerp(point->localRotation(), Quat::identity, Clock::frameTime() * info.rotationPointSpeed));
    return true;
}

} // namespace game
