// The view rig around the puzzle, turned by the movement axes, and the gizmo that shows it.

#include "devices/puzzles/puzzle_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "platform/render/debug_draw.h"

namespace game {

namespace {

/// Held within the limits when they are used; without them an angle past a full turn either way starts at 0.
float limitedAngle(float degrees, bool useLimit, Vec2 limit) {
    if (useLimit) return std::clamp(degrees, limit.x, limit.y);
    return degrees > 360 || degrees < -360 ? 0 : degrees;
}

} // namespace

/// Per frame, not scaled by frame time.
void puzzleSystem::turnViewRig() {
    const Vec2 axis = playerInput->getPlayerMovementAxis("keys");
    lookAngle.x -= axis.x * rotateAroundPointSpeed;
    lookAngle.y += axis.y * rotateAroundPointSpeed;
    lookAngle.y = limitedAngle(lookAngle.y, useVerticalRotationLimit, verticalRotationLimit);
    lookAngle.x = limitedAngle(lookAngle.x, useHorizontalRotationLimit, horizontalRotationLimit);
    rotationPointPivot->setLocalRotation(Quat::euler(0, lookAngle.x, 0));
    rotationPointCamera->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
}

void puzzleSystem::resetViewRig() {
    rotationPointPivot->setLocalRotation(originalRotationPointPivotRotation);
    rotationPointCamera->setLocalRotation(oriinalRotationPointCameraRotation);
    lookAngle = Vec2::zero;
}

void puzzleSystem::drawGizmo() const {
    if (!showGizmo) return;
    const Vec3 pivot = rotationPointPivot->position();
    DebugDraw::line(object->position(), pivot, gizmoColor);
    DebugDraw::line(pivot, rotationPointCamera->position(), gizmoColor);
    for (const Vec3 place : {object->position(), pivot, rotationPointCamera->position()})
        DebugDraw::sphere(place, gizmoRadius, gizmoColor);
    if (!cameraPosition) return;
    DebugDraw::line(pivot, cameraPosition->position(), gizmoColor);
    DebugDraw::sphere(cameraPosition->position(), gizmoRadius, gizmoColor);
    KRV_Utils::drawGizmoArrow(cameraPosition->position(), cameraPosition->forward() * gizmoArrowLineLenght,
                              gizmoArrowColor, gizmoArrowLenght, gizmoArrowAngle);
}

} // namespace game
