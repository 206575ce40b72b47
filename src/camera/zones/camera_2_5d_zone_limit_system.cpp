/*
 * Sends a set of limits, measured from this object's position, to the camera of a player, and can
 * draw them as debug shapes. setCurrentPlayer finds the camera and setCameraLimitOnPlayer then
 * writes the limits to it, so they have to run in that order. At the start the zone can go through
 * both steps by itself, for one player or a list. The drawing in onFrame reads the same fields and
 * doesn't touch the camera.
 */
#include "camera/zones/camera_2_5d_zone_limit_system.h"

#include "camera/rig/player_camera.h"
#include "platform/render/debug_draw.h"

namespace game {

COMPONENT(camera2_5dZoneLimitSystem,
          FIELDS(useCameraLimit, useWidthLimit, (widthLimitRight, "m"), (widthLimitLeft, "m"), useHeightLimit,
                 (heightLimitUpper, "m"), (heightLimitLower, "m"), useDepthLimit, (depthLimitFront, "m"),
                 (depthLimitBackward, "m"), setCameraForwardPosition, (cameraForwardPosition, "m"),
                 startGameWithThisLimit, playerForView, useMultiplePlayers, playerForViewList, showGizmo,
                 useMoveInXAxisOn2_5d, gizmoColor, (gizmoRadius, "m", 0), depthGizmoColor),
          STATE(currentPlayer, playerControlerManager, playerCameraManager),
          METHODS(setCurrentPlayer, setCameraLimitOnPlayer, setConfigurationToPlayer));

void camera2_5dZoneLimitSystem::onStart() {
    if (!startGameWithThisLimit) return;
    const List<Ref<SceneObject>> players = useMultiplePlayers ? playerForViewList : List{playerForView};
    for (const Ref<SceneObject> player : players) {
        // The zone remembers one camera at a time, so the limits must go out before the next
        // player replaces it.
        setCurrentPlayer(player);
        setCameraLimitOnPlayer();
    }
}

void camera2_5dZoneLimitSystem::setCameraLimitOnPlayer() {
    if (!currentPlayer || !playerCameraManager) return;
    playerCameraManager->setCameraLimit(useCameraLimit, useWidthLimit, widthLimitRight, widthLimitLeft, useHeightLimit,
                                        heightLimitUpper, heightLimitLower, object->position(), useDepthLimit,
                                        depthLimitFront, depthLimitBackward);
    if (setCameraForwardPosition) playerCameraManager->setNewCameraForwardPosition(cameraForwardPosition);
}

void camera2_5dZoneLimitSystem::onFrame() {
    if (!showGizmo) return;
    DebugDraw::box(Bounds::around(object->position(), Vec3::one * gizmoRadius), gizmoColor);
    if (useWidthLimit) {
        // Left and lower limits are distances, not coordinates, hence the minus signs: 5 to the
        // right and 3 to the left give a line from -3 to 5.
        for (const float height : {heightLimitUpper, -heightLimitLower})
            DebugDraw::line(gizmoPoint(-widthLimitLeft, height, 0), gizmoPoint(widthLimitRight, height, 0), gizmoColor);
    }
    if (useHeightLimit) {
        for (const float side : {widthLimitRight, -widthLimitLeft})
            DebugDraw::line(gizmoPoint(side, -heightLimitLower, 0), gizmoPoint(side, heightLimitUpper, 0), gizmoColor);
    }
    if (useDepthLimit) {
        drawDepthBox(depthLimitFront);
        drawDepthBox(-depthLimitBackward);
    }
}

Vec3 camera2_5dZoneLimitSystem::gizmoPoint(float along, float height, float across) const {
    // Swaps x and z, so that the callers can think in width and depth whichever way the level
    // runs.
    return object->position() + (useMoveInXAxisOn2_5d ? Vec3{along, height, across} : Vec3{across, height, along});
}

void camera2_5dZoneLimitSystem::drawDepthBox(float depth) const {
    // The backward limit arrives as a negative depth, which would put this corner past the
    // opposite one. Sorting the two by component gives proper bounds: a backward limit of 2 spans
    // -2 to 0.
    const Vec3 corner = gizmoPoint(-widthLimitLeft, -heightLimitLower, 0);
    const Vec3 opposite = gizmoPoint(widthLimitRight, heightLimitUpper, depth);
    DebugDraw::box({minEach(corner, opposite), maxEach(corner, opposite)}, depthGizmoColor);
}

} // namespace game
