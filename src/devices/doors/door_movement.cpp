#include "devices/doors/door_system.h"
#include "platform/animation/clip_player.h"

namespace game {

namespace {

/// A swinging leaf turns this many degrees a second for each unit of `openSpeed`.
constexpr float degreesPerSpeed = 10;
/// Seconds over which a later play of the clip blends from the pose of the last.
constexpr float clipBlend = 0.3f;

} // namespace

/// A door that starts opened stands so at once. An animation door has no markers, and a leaf without one stays.
void doorSystem::placeOpenedAtOnce() {
    for (const singleDoorInfo& leaf : doorsInfo) {
        if (!leafCanMove(leaf)) continue;
        if (movementType == doorMovementType::translate)
            leaf.doorMesh->setLocalPosition(leaf.openedPosition->localPosition());
        else
            leaf.doorMesh->setLocalRotation(leaf.rotatedPosition->localRotation());
    }
}

/// Swinging both ways, a leaf opens away from a user who stands on the door's forward side.
void doorSystem::aimLeavesOpened() {
    const bool mirrored = rotateInBothDirections && currentPlayerTransform && userInFront();
    for (singleDoorInfo& leaf : doorsInfo) {
        if (!leafCanMove(leaf)) continue;
        if (movementType == doorMovementType::rotate) {
            const Vec3 opened = leaf.rotatedPosition->localEulerAngles();
            leaf.currentTargetRotation = mirrored ? Quat::euler(-opened) : Quat::euler(opened);
        } else {
            leaf.currentTargetPosition = leaf.openedPosition->localPosition();
        }
    }
}

void doorSystem::aimLeavesClosed() {
    for (singleDoorInfo& leaf : doorsInfo) {
        if (!leafCanMove(leaf)) continue;
        if (movementType == doorMovementType::rotate)
            leaf.currentTargetRotation = leaf.originalRotation;
        else
            leaf.currentTargetPosition = leaf.originalPosition;
    }
}

bool doorSystem::userInFront() const {
    const Vec3 toUser = (currentPlayerTransform->position() - object->position()).normalized();
    return dot(object->forward(), toUser) > 0;
}

/// One frame of the leaves toward their targets; the movement ends once every leaf is there.
void doorSystem::moveLeaves() {
    if (movementType == doorMovementType::animation) {
        if (!mainAnimation || !mainAnimation->isPlaying(animationName)) setDoorState();
        return;
    }
    doorsInPosition = 0;
    const float step = Clock::frameTime() * openSpeed;
    for (const singleDoorInfo& leaf : doorsInfo) {
        const Ref<SceneObject> mesh = leaf.doorMesh;
        if (!leafCanMove(leaf)) {
            ++doorsInPosition;
        } else if (movementType == doorMovementType::rotate) {
            if (mesh->localRotation() == leaf.currentTargetRotation) {
                ++doorsInPosition;
                // A swinging leaf is closed at no turn from its parent, whatever it started at.
                if (exit) mesh->setLocalRotation(Quat());
            } else {
                mesh->setLocalRotation(
                    turnToward(mesh->localRotation(), leaf.currentTargetRotation, step * degreesPerSpeed));
            }
        } else if (mesh->localPosition() == leaf.currentTargetPosition) {
            mesh->setLocalPosition(leaf.currentTargetPosition);
            ++doorsInPosition;
        } else {
            mesh->setLocalPosition(moveToward(mesh->localPosition(), leaf.currentTargetPosition, step));
        }
    }
    if (doorsInPosition == doorsNumber) setDoorState();
}

void doorSystem::setDoorState() {
    if (enter) {
        doorState = doorCurrentState::opened;
        lastTimeOpened = Clock::now();
    }
    if (exit) doorState = doorCurrentState::closed;
    enter = false;
    exit = false;
    doorsInPosition = 0;
    moving = false;
}

/// Forward from the clip's start, backward from its end; only the very first play starts it without a blend.
void doorSystem::playDoorAnimation(bool forward) {
    if (!mainAnimation) return;
    mainAnimation->setNormalizedTime(animationName, forward ? 0 : 1);
    mainAnimation->setSpeed(animationName, forward ? 1 : -1);
    if (firstAnimationPlay) {
        mainAnimation->play(animationName);
        firstAnimationPlay = false;
    } else {
        mainAnimation->crossFade(animationName, clipBlend);
    }
}

} // namespace game
