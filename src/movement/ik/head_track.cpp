/*
 * Each IK pass picks a point to look at, eases a direction and two weights toward it, and gives
 * the results to the animator. A visible target in range comes first, then the camera's point;
 * with neither, the weights fade. Targets join and leave the list from outside through
 * checkHeadTrackTarget and removeHeadTrackTarget, and the nearest is chosen at the end of one pass
 * for use in the next. Angles and sight lines start from a fixed head height, which onStart has to
 * measure first. Independently of the IK pass, the frame update turns the pivot for looking back.
 */
#include "movement/ik/head_track.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/head_track_target.h"
#include "movement/ik/ik_system.h"
#include "platform/animation/animator.h"
#include "platform/render/debug_draw.h"
#include "powers/controller/other_powers.h"

namespace game {

COMPONENT(headTrack,
          FIELDS(animator, playerControllerManager, playerCameraManager, IKManager, powersManager, head, rotationSpeed,
                 weightChangeSpeed, showGizmo, gizmoRadius, rangeAngleX, rangeAngleY, headWeight, bodyWeight,
                 useTimeToChangeTarget, timeToChangeTarget, obstacleLayer, useTargetsToIgnoreList, targetsToIgnoreList,
                 lookInCameraDirection, cameraTargetToLook, cameraRangeAngleX, cameraRangeAngleY, cameraHeadWeight,
                 cameraBodyWeight, cameraBodyWeightSpeed, lookInOppositeDirectionOutOfRange, oppositeCameraTargetToLook,
                 oppositeCameraTargetToLookParent, oppositeCameraParentRotationSpeed, lookBehindRotationSpeed,
                 lookBehindIfMoving, useDeadZone, deadZoneLookBehind, useHeadTrackTarget, headTrackTargeTransform),
          STATE(playerCanLookState, headTrackPaused, currentHeadWeight, currentbodyWeight, currentPositionToLook,
                positionToLookFound, lookTargetList, currentLookTarget, lookingInCameraDirection),
          METHODS(setHeadTransform, searchHead, updateComponent, checkHeadTrackTarget, removeHeadTrackTarget,
                  setCameraBodyWeightValue, setOriginalCameraBodyWeightValue));

void headTrack::onCreate() { fillFrom(object, animator, playerControllerManager, IKManager, powersManager); }

void headTrack::onStart() {
    // This waits for onStart because it needs the motor, which onCreate may only just have filled
    // in.
    if (!playerCameraManager) playerCameraManager = playerControllerManager->getPlayerCameraManager();
    searchHead();
    // Measured once, so headPosition() follows the character's root and up axis but not the
    // animated head. Turning the head therefore cannot feed back into the angles. Without a head
    // bone the height stays 0.
    if (head) headHeight = distance(object->position(), head->position());
    originalCameraBodyWeight = cameraBodyWeightTarget = cameraBodyWeight;
    if (useHeadTrackTarget) {
        originalHeadTrackTargetTransformPosition = headTrackTargeTransform->localPosition();
        headTrackTargetParent = headTrackTargeTransform->parent();
    }
}

void headTrack::searchHead() { head = (animator ? animator : object->get<Animator>())->bone(HumanBone::Head); }

// A target already in the list is not added twice, but registering it again still ends a pause.
void headTrack::checkHeadTrackTarget(Ref<headTrackTarget> target) {
    if (useTargetsToIgnoreList && targetsToIgnoreList.contains(target->object)) return;
    lookTargetList.addOnce(target);
    headTrackPaused = false;
}

void headTrack::onFrame() {
    if (lookInOppositeDirectionOutOfRange) turnBackPivot();
    if (showGizmo) DebugDraw::sphere(currentPositionToLook, gizmoRadius, Color::yellow);
}

void headTrack::onIK() {
    playerCanLookState = canLook();
    if (playerCanLookState && !headTrackPaused && !playerControllerManager->isPlayerOnFirstPerson()) {
        // These are the weights left by the previous pass; easeLookPosition() changes them only
        // afterwards.
        animator->setLookAtWeights(currentHeadWeight, currentbodyWeight);
        currentPositionToLook = easeLookPosition();
        animator->setLookAtPosition(currentPositionToLook);
        // With no target and no camera to follow, tracking goes on until the eased direction is
        // back at zero, and only then pauses.
        headTrackPaused = lookTargetList.empty() && currentDirectionToLook == Vec3::zero && !lookInCameraDirection;
    } else if (currentHeadWeight != 0 && currentbodyWeight != 0) {
        // The animator gets no look call here. The stored weights sink, so when looking resumes it
        // eases in from wherever they have got to.
        easeWeights(0, 0);
    }
}

bool headTrack::canLook() const {
    const playerController& motor = *playerControllerManager;
    // Searching for a teleport counts as free even though the player cannot move then.
    const bool free = motor.canPlayerMove() || (powersManager && powersManager->isSearchingForTeleport());
    if (!free || motor.isPlayerDriving() || motor.isUsingDevice()) return false;

    const bool headUnused = IKManager->getHeadWeight() == 0;
    if (motor.isCheckToKeepWeaponAfterAimingWeaponFromShooting()) return headUnused;
    // Either half is enough: when the motor does not demand the camera direction in free fire, the
    // head may turn even while aiming.
    return (headUnused && !motor.isPlayerAiming()) || !motor.hasToLookInCameraDirectionOnFreeFire();
}

// Angles are taken from the character's forward, not from where the head already points, and both
// pitch and yaw must pass.
bool headTrack::isInRange(Vec3 point, Vec2 pitchRange, Vec2 yawRange) const {
    const auto within = [&](Vec3 axis, Vec2 range) {
        const float angle = signedAngle(object->forward(), point - headPosition(), axis);
        return range.x <= angle && std::abs(angle) <= range.y;
    };
    return within(object->right(), pitchRange) && within(object->up(), yawRange);
}

std::optional<headTrack::Sight> headTrack::sightOfTarget() {
    // The target may be null, when the list was empty at the last choice, so that is tested before
    // it is asked anything.
    if (!currentLookTarget || !currentLookTarget->lookTargetVisible(headPosition(), obstacleLayer)) return {};
    const Vec3 point = currentLookTarget->getLookPositon();
    if (!isInRange(point, rangeAngleX, rangeAngleY)) return {};
    lookingInCameraDirection = false;
    return Sight{point, headWeight, bodyWeight};
}

std::optional<headTrack::Sight> headTrack::sightOfCamera() {
    if (!lookInCameraDirection || playerControllerManager->isLockedCameraStateActive() ||
        playerCameraManager->isMoveAwayCameraActive())
        return {};

    Sight sight{cameraTargetToLook->position(), cameraHeadWeight, cameraBodyWeight};
    // The body weight eases toward its set value only while the camera is being followed, and the
    // sight above still carries the value from before this step.
    cameraBodyWeight = lerp(cameraBodyWeight, cameraBodyWeightTarget, cameraBodyWeightSpeed * Clock::frameTime());
    if (!isInRange(sight.point, cameraRangeAngleX, cameraRangeAngleY)) {
        // Out of range, the opposite point replaces the camera's but keeps the camera's weights;
        // without that option there is no sight and the weights fade.
        if (!lookInOppositeDirectionOutOfRange) return {};
        sight.point = oppositeCameraTargetToLook->position();
    }
    lookingInCameraDirection = true;
    return sight;
}

Vec3 headTrack::easeLookPosition() {
    std::optional<Sight> sight = sightOfTarget();
    if (!sight) sight = sightOfCamera();
    positionToLookFound = sight.has_value();

    // Without a sight, a camera follower eases back to facing forward, while any other eases to
    // zero, which is what lets onIK pause.
    Vec3 wanted = lookInCameraDirection ? object->forward() : Vec3::zero;
    if (sight) {
        wanted = sight->point - headPosition();
        if (showGizmo) DebugDraw::ray(headPosition(), wanted, Color::black);
        easeWeights(sight->headWeight, sight->bodyWeight);
    } else {
        easeWeights(0, 0);
    }
    chooseClosestTarget();

    // Easing the direction rather than the point keeps the gaze moving along with the character.
    // At speed 3 and a frame of 0.02 s, 6% of the remaining gap closes.
    currentDirectionToLook = lerp(currentDirectionToLook, wanted, Clock::frameTime() * rotationSpeed);
    return headPosition() + currentDirectionToLook;
}

void headTrack::easeWeights(float headTarget, float bodyTarget) {
    // The share is of what remains, so the change slows down near its goal: at speed 2 and frames
    // of 0.02 s, a weight going from 0 to 1 passes 0.04, then 0.0784.
    const float share = weightChangeSpeed * Clock::frameTime();
    currentHeadWeight = lerp(currentHeadWeight, headTarget, share);
    currentbodyWeight = lerp(currentbodyWeight, bodyTarget, share);
}

void headTrack::chooseClosestTarget() {
    if (useTimeToChangeTarget && !lookTargetList.empty()) {
        // Until the time is up the current target stays, even if a nearer one has registered. An
        // empty list skips the wait, so the target is cleared at once.
        if (Clock::now() <= lastTimeTargetChanged + timeToChangeTarget) return;
        lastTimeTargetChanged = Clock::now();
    }

    // Null entries must go first, since the loop below calls into each target.
    lookTargetList.removeWhere([](const auto& target) { return !target; });
    currentLookTarget = nullptr;
    float nearest = infinity;
    for (const auto& target : lookTargetList) {
        const float away = distance(target->getLookPositon(), object->position());
        if (away >= nearest) continue;
        nearest = away;
        currentLookTarget = target;
    }
}

void headTrack::turnBackPivot() {
    const float cameraYaw =
        signedAngle(object->forward(), playerCameraManager->getCameraTransform()->forward(), object->up());
    const bool lookingAtRight = cameraYaw > 0;
    // Mirrors the camera's yaw about the character's side: a camera turned 150 gives 30, one
    // turned -150 gives -30, and one turned 180 gives 0.
    float yaw = (lookingAtRight ? 180 : -180) - cameraYaw;
    float speed = oppositeCameraParentRotationSpeed;

    // A yaw under 30 here means that the camera is turned more than 150 degrees from the
    // character's forward.
    const bool walkingAtCamera = playerControllerManager->getVerticalInput() < -0.5f && std::abs(yaw) < 30;
    if (lookBehindIfMoving && walkingAtCamera) {
        // With a dead zone of 10 and a range up to 90, a yaw of 20 jumps to 90 while a yaw of 5
        // stays, so the head does not flip between shoulders when the camera is almost straight
        // ahead.
        if (!useDeadZone || std::abs(yaw) > deadZoneLookBehind)
            yaw = lookingAtRight ? cameraRangeAngleY.y : cameraRangeAngleY.x;
        speed = lookBehindRotationSpeed;
    }

    const float pitch = playerCameraManager->getPivotCameraTransform()->localEulerAngles().x;
    const Ref<Transform> pivot = oppositeCameraTargetToLookParent;
    pivot->setLocalRotation(lerp(pivot->localRotation(), Quat::euler(pitch, yaw, 0), Clock::frameTime() * speed));
}

} // namespace game
