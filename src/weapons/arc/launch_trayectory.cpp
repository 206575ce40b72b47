#include "weapons/arc/launch_trayectory.h"

#include "camera/rig/player_camera.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"
#include "platform/render/line_renderer.h"
#include "vehicles/camera/vehicle_camera_controller.h"

namespace game {

COMPONENT(launchTrayectory,
          FIELDS(layer, shootPosition, (width, "m", 0), (numberOfPoints, "", 0), animationSpeed,
                 (tillingOffset, "per 5 m"), animateTexture, textureColor, character, characterCamera, showGizmo),
          STATE(currentAnimationOffset, a, b, rayPoint, hit, rayColliding, parableEnabled, (hitDistance, "m", 0)),
          CODE_ONLY(lineRenderer, mainCameraTransform, vehicleCameraManager, playerCameraManager),
          METHODS(changeParableState));

namespace {

/// An arc of 65 m bows as high at its middle as gravity is strong: 9.81 m under the usual pull.
constexpr float lengthPerGravity = 65;
/// The heights of the two ends count as equal within this, in metres.
constexpr float levelTolerance = 0.1f;

} // namespace

void launchTrayectory::onStart() {
    lineRenderer = object->get<LineRenderer>();
    changeParableState(false);
    if (!characterCamera) return;
    vehicleCameraManager = characterCamera->get<vehicleCameraController>();
    playerCameraManager = characterCamera->get<playerCamera>();
}

void launchTrayectory::changeParableState(bool state) {
    parableEnabled = state;
    if (lineRenderer) lineRenderer->setEnabled(state);
}

int launchTrayectory::segmentCount() const {
    // A fraction would ask for one point more than the line holds, and 0 for a division by 0.
    return std::max(1, static_cast<int>(numberOfPoints));
}

void launchTrayectory::onFrame() {
    if (!parableEnabled) return;
    a = shootPosition->position();
    takeCamera();
    castAimRay();
    if (rayColliding) b = rayPoint;
    // The switch works on an object without a line too; the arc is then only worked out, for the gizmo.
    if (rayColliding && lineRenderer) {
        drawArc();
        if (animateTexture) animateLine();
    }
    if (showGizmo) drawGizmo();
}

void launchTrayectory::takeCamera() {
    if (vehicleCameraManager && !playerCameraManager)
        mainCameraTransform = vehicleCameraManager->getCurrentCameraTransform();
    if (playerCameraManager) mainCameraTransform = playerCameraManager->getCameraTransform();
}

void launchTrayectory::castAimRay() {
    hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer);
    rayColliding = static_cast<bool>(hit);
    if (rayColliding) {
        hitDistance = hit.distance;
        rayPoint = hit.point;
    }
    if (lineRenderer) lineRenderer->setEnabled(rayColliding);
}

void launchTrayectory::drawArc() {
    const int segments = segmentCount();
    lineRenderer->points.clear();
    for (int i = 0; i <= segments; ++i)
        lineRenderer->points.add(getParablePoint(a, b, static_cast<float>(i) / static_cast<float>(segments)));
    lineRenderer->setWidth(width);
}

void launchTrayectory::animateLine() {
    currentAnimationOffset += animationSpeed * Clock::frameTime() * hitDistance * -0.05f;
    const Asset<Material> material = lineRenderer->ownMaterial();
    material->tiling = {tillingOffset * hitDistance * 0.2f, 1};
    material->offset.x = currentAnimationOffset;
    if (material->has("_Color")) material->color = textureColor;
}

Vec3 launchTrayectory::getParablePoint(Vec3 start, Vec3 end, float t) const {
    const float height = distance(start, end) / lengthPerGravity * Physics::gravity().length();
    const float bow = height * std::sin(t * pi);
    const float ys = object->directionToLocal(start).y;
    const float ye = object->directionToLocal(end).y;
    const Vec3 up = character->up();
    if (std::abs(ys - ye) < levelTolerance) return start + t * (end - start) + bow * up;

    // Bow away from the straight line, within the plane that it shares with the level line at the end's height.
    const Vec3 along = end - start;
    const Vec3 levelStart = start - ys * up + ye * up;
    const Vec3 level = end - levelStart;
    Vec3 side = cross(cross(along, level), level);
    if (ye > ys) side = -side;
    return start + t * along + bow * side.normalized();
}

void launchTrayectory::drawGizmo() const {
    DebugDraw::line(a, b, Color::red);
    const int segments = segmentCount();
    Vec3 previous = a;
    for (int i = 0; i <= segments; ++i) {
        const Vec3 next = getParablePoint(a, b, static_cast<float>(i) / static_cast<float>(segments));
        DebugDraw::line(previous, next, i % 2 == 0 ? Color::blue : Color::green);
        previous = next;
    }
}

} // namespace game
