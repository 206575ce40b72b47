// A rider on a vehicle's seat.

#include "common/poses.h"
#include "movement/ik/ik_system.h"
#include "platform/animation/animator.h"

namespace game {

// A seat.
CONCERN(IKSystem, FIELDS(settings), STATE(driving, drivingBodyRotation), CODE_ONLY(IKDrivingSettings));

// The seat's targets only bend the limbs; the rider's animator sits the body down while it drives.
void IKSystem::setDrivingState(bool state, Shared<IKDrivingSystem::IKDrivingInformation> IKPositions) {
    // The flag and the seat change together, since onLateFrame reads the seat on the strength of
    // the flag alone. Passing true therefore needs a seat.
    driving = state;
    IKDrivingSettings = state ? IKPositions : nullptr;
    if (animator) animator->setBool("Driving", state);
}

// Needs a seat to be set. The limbs take full weight at once, with no easing in.
void IKSystem::poseRider() {
    const auto& seat = *IKDrivingSettings;
    for (const auto& goal : seat.IKDrivingPos)
        setGoalAt(*animator, goal.limb, goal.position, 1);
    for (const auto& hint : seat.IKDrivingKneePos)
        animator->setIKHint(hint.knee, hint.position->position(), 1);

    const Ref<Transform> place = seat.vehicleSeatInfo.seatTransform;
    // Repeated on each call, so the rider keeps to the seat as the vehicle moves.
    copyPose(object, place);

    if (seat.useSteerDirection && seat.steerDirecion) {
        // A point one unit ahead of the node, which turns its direction into a position to look
        // at.
        animator->setLookAtPosition(seat.steerDirecion->position() + seat.steerDirecion->forward());
        animator->setLookAtWeights(settings.weight, settings.bodyWeight, settings.headWeight, settings.eyesWeight,
                                   settings.clampWeight);
    }
    if (seat.shakePlayerBodyOnCollision) swayRider();
    // Comes after the steering look and replaces both its weights and its point when a seat uses
    // the two.
    if (seat.useHeadLookPosition && seat.headLookPosition) {
        animator->setLookAtWeights(1, 0, 1);
        animator->setLookAtPosition(seat.headLookPosition->position());
    }
}

void IKSystem::swayRider() {
    auto& seat = *IKDrivingSettings;
    // The shake dies away by a fraction of itself: 10 with a fade speed of 5 and a frame of 0.02 s
    // becomes 9.
    seat.currentSeatShake = lerp(seat.currentSeatShake, Vec3::zero, Clock::frameTime() * seat.shakeFadeSpeed);

    const float phase = Clock::now() * seat.shakeSpeed;
    // The y part swings against x at twice its size, and z runs a quarter turn apart. At phase 0
    // the wave is (0.5, -1, 0).
    const Vec3 wave{0.5f * std::cos(phase), -std::cos(phase), -0.5f * std::sin(phase)};
    // Both products go axis by axis, so a shake of (4, 0, 2) at phase 0 adds (2, 0, 0).
    const Vec3 tilt = scaled(seat.currentAngularDirection, seat.forceDirection) + scaled(wave, seat.currentSeatShake);

    // The limits go by the direction of the lean: leaning along z is a turn about x.
    const Vec3 low = seat.forceDirectionMinClamp;
    const Vec3 high = seat.forceDirectionMaxClamp;
    // With a high limit of 15 in z, a tilt of 30 about x is cut to 15.
    drivingBodyRotation = {clamp(tilt.x, low.z, high.z), clamp(tilt.y, low.y, high.y), clamp(tilt.z, low.x, high.x)};
    seat.currentSeatUpRotation = drivingBodyRotation;
    // Eases toward the clamped tilt, so a sudden change of the force does not snap the body over.
    seat.playerBodyParent->setLocalRotation(lerp(seat.playerBodyParent->localRotation(),
                                                 Quat::euler(drivingBodyRotation),
                                                 Clock::frameTime() * seat.stabilitySpeed));
}

void IKSystem::onLateFrame() {
    if (!driving || !IKDrivingSettings->useHeadLookDirection || !IKDrivingSettings->headLookDirection) return;
    // The first call only finds the bone; the turn starts with the next.
    if (!playerHead) {
        playerHead = animator->bone(HumanBone::Head);
        return;
    }
    // Measured in the head's own space before its angles are replaced, since the result depends on
    // where the head points now.
    const Vec3 look = playerHead->directionToLocal(IKDrivingSettings->headLookDirection->forward());
    playerHead->setLocalEulerAngles(-Quat::fromTo(look, Vec3::forward).eulerAngles());
}

} // namespace game
