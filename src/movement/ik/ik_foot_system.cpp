/*
 * Fits the legs to the ground in two stages. The IK pass casts rays down from knee height, eases
 * the hips' drop and sets a goal for each foot; the late frame then moves the hips bone. The late
 * frame also decides whether the system may run, so the IK pass acts on the decision of the frame
 * before.
 */
#include "movement/ik/ik_foot_system.h"

#include "common/references.h"
#include "foundation/motor/player_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"

namespace game {

RECORD(IKFootSystem::legInfo, FIELDS(Name, IKGoal, lowerLeg, foot, toes, offset, maxLegLength), STATE(IKWeight),
       CODE_ONLY(raycastDistance, surfaceDistance, surfacePoint, surfaceNormal));
COMPONENT(IKFootSystem,
          FIELDS(IKFootSystemEnabled, playerControllerManager, animator, layerMask, IKWeightEnabledSpeed,
                 IKWeightDisabledSpeed, hipsMovementSpeed, extraFootOffset, hipsPositionUpClampAmount,
                 hipsPositionDownClampAmount, hips, legInfoList),
          STATE(currentHipsOffset, canUseIkFoot), METHODS(updateComponent));

void IKFootSystem::setLegsInfo(Ref<Transform> newHips, Ref<Transform> rightLowerLeg, Ref<Transform> leftLowerLeg,
                               Ref<Transform> rightFoot, Ref<Transform> leftFoot, Ref<Transform> rightToes,
                               Ref<Transform> leftToes) {
    hips = newHips;
    for (legInfo& leg : legInfoList) {
        // Any goal other than the right foot gets the left leg's bones. The standing heights are
        // not measured again here.
        const bool right = leg.IKGoal == IKGoal::RightFoot;
        leg.lowerLeg = right ? rightLowerLeg : leftLowerLeg;
        leg.foot = right ? rightFoot : leftFoot;
        leg.toes = right ? rightToes : leftToes;
    }
}

void IKFootSystem::onStart() {
    fillFrom(object, playerControllerManager, animator);
    for (legInfo& leg : legInfoList) {
        // Both heights are read from the pose at this moment, so the character should be standing
        // on level ground.
        leg.offset = localPlaceOf(leg.foot).y;
        leg.maxLegLength = localPlaceOf(leg.lowerLeg).y;
    }
}

void IKFootSystem::onIK() {
    if (!IKFootSystemEnabled || !canUseIkFoot) return;

    const bool onGround = playerControllerManager->isPlayerOnGround();
    float newHipsOffset = onGround ? deepestGap() : 0;
    // With both limits at their default of 0, the hips of a moving character ease back to their
    // animated height.
    if (playerControllerManager->isPlayerMoving(0))
        newHipsOffset = clamp(newHipsOffset, hipsPositionDownClampAmount, hipsPositionUpClampAmount);
    currentHipsOffset = lerp(currentHipsOffset, newHipsOffset, easing(hipsMovementSpeed));
    hipsPosition = localPlaceOf(hips) + Vec3::down * currentHipsOffset;

    // Planting comes after the easing above because each foot goal adds the new hips offset.
    for (legInfo& leg : legInfoList)
        plant(leg, onGround);
}

void IKFootSystem::onLateFrame() {
    if (!IKFootSystemEnabled) return;

    const playerController& motor = *playerControllerManager;
    const bool usingIKFootPreviously = canUseIkFoot;
    canUseIkFoot = !motor.isPlayerDead() && !motor.isPlayerDriving() && !motor.isPlayerOnFirstPerson() &&
                   (motor.isPlayerOnGround() || !motor.isPlayerOnFFOrZeroGravityModeOn());
    if (!canUseIkFoot) return;

    // While the system was off, the IK pass left hipsPosition untouched. Taking the current place
    // keeps the hips from jumping to an old one.
    if (!usingIKFootPreviously) hipsPosition = localPlaceOf(hips);
    hips->setPosition(object->pointToWorld(hipsPosition));
    initialPositionAssigned = true;
}

float IKFootSystem::deepestGap() {
    float deepest = 0;
    for (legInfo& leg : legInfoList) {
        findSurface(leg);
        // With the knee at 0.5, the foot at 0.1 and ground 0.2 below the character's origin, the
        // gap is 0.7 - 0.4 - 0.1 = 0.2. Raised ground gives a negative gap, which the starting 0
        // discards, so the hips are not lifted.
        if (leg.surfaceDistance != infinity)
            deepest = std::max(deepest, leg.surfaceDistance - leg.raycastDistance - localPlaceOf(leg.foot).y);
    }
    return deepest;
}

void IKFootSystem::findSurface(legInfo& leg) const {
    leg.surfaceDistance = infinity;
    const float kneeHeight = localPlaceOf(leg.lowerLeg).y;
    for (const Ref<Transform>& bone : {leg.foot, leg.toes}) {
        const Vec3 place = localPlaceOf(bone);
        const float belowKnee = kneeHeight - place.y;
        // Starting at knee height lets the ray find a step above the foot. With a knee at 0.5 and
        // an ankle at 0.1, both as when standing, it is 0.99 long and ends 0.49 below the origin.
        const RayHit hit = Physics::castRay(object->pointToWorld(place.withY(kneeHeight)), -object->up(),
                                            belowKnee + leg.offset + leg.maxLegLength - 2 * extraFootOffset, layerMask);
        // The toes only catch the edge of a step; on a slope they would lift the heel off it.
        if (!hit || hit.distance >= leg.surfaceDistance || (bone == leg.toes && hit.normal != object->up())) continue;
        // The shorter hit wins, which is the higher surface, and its bone's own depth below the
        // knee is stored with it.
        leg.raycastDistance = belowKnee;
        leg.surfaceDistance = hit.distance;
        leg.surfacePoint = hit.point;
        leg.surfaceNormal = hit.normal;
    }
}

void IKFootSystem::plant(legInfo& leg, bool onGround) {
    Vec3 position = animator->ikPosition(leg.IKGoal);
    Quat rotation = animator->ikRotation(leg.IKGoal);
    const Vec3 ankle = object->pointToLocal(position);
    // The hips sink after the IK pass and take the foot with them, so its goal is that much higher.
    const float restHeight = object->pointToLocal(leg.surfacePoint).y + leg.offset + currentHipsOffset;

    // In the air no rays are cast and the surface data is old, so onGround has to hold too. A foot
    // that the animation lifts above its rest height is left free to swing.
    const bool pressing = onGround && leg.surfaceDistance != infinity && ankle.y < restHeight + extraFootOffset;
    if (pressing) {
        position = object->pointToWorld(ankle.withY(restHeight - extraFootOffset));
        // The cross product gives a forward that lies in the surface, so the sole tilts with the
        // slope and keeps its heading.
        rotation = Quat::look(cross(leg.surfaceNormal, rotation * Vec3::left), object->up());
    }
    // At the default speeds and steps of 0.02 s, a foot gains 0.2 a pass and loses 0.04, so it
    // grips in 5 passes and lets go in 25.
    const float change = pressing ? clamp01(easing(IKWeightEnabledSpeed)) : -clamp01(easing(IKWeightDisabledSpeed));
    leg.IKWeight = clamp01(leg.IKWeight + change);
    animator->setIKGoal(leg.IKGoal, position, rotation, leg.IKWeight);
}

} // namespace game
