#pragma once

#include "game.h"

namespace game {

namespace lockedView {

// The settings of a locked camera, a record for each concern. `cameraAxis` derives from them all, so that scenes and
// callers keep the flat names; each record is listed in the .cpp that reads it.

/// Entering and leaving, and how the player moves meanwhile. camera/rig/locking.cpp.
struct EnterSettings {
    // Entering and leaving.
    bool smoothCameraTransition = false;
    float cameraTransitionSpeed = 0;      ///< Whole glides per second.
    bool useZeroCameraTransition = false; ///< The pivot starts on the player.
    bool useDifferentCameraFov = false;
    float fovValue = 0;
    bool useTransparetSurfaceSystem = false;
    bool useWiredEvent = false;
    bool useWiredEventOnEnter = false;
    EventList wiredEventOnEnter;
    bool useWiredEventOnExit = false;
    EventList wiredEventOnExit;

    // How the player moves meanwhile.
    bool useTankControls = false;
    bool useRelativeMovementToLockedCamera = true;
    bool changeRootMotionActive = false;
    bool useRootMotionActive = true;
    bool usePointAndClickSystem = false;
};

/// Following the player. camera/rig/locked_following.cpp.
struct FollowSettings {
    // Following. The "speeds" of smoothing are times in seconds.
    bool followPlayerPosition = false;
    bool followPlayerPositionSmoothly = false;
    float followPlayerPositionSpeed = 0;
    bool useLerpToFollowPlayerPosition = false; ///< Makes the field above a steady speed, in metres per second.
    bool useSeparatedVerticalHorizontalSpeed = false;
    float verticalFollowPlayerPositionSpeed = 0;
    float horizontalFollowPlayerPositionSpeed = 0;

    // Following a box around the player.
    bool useBoundToFollowPlayer = false;
    float heightBoundTop = 0; ///< From the player's feet.
    float widthBoundRight = 0;
    float widthBoundLeft = 0;
    float depthBoundFront = 0;
    float depthBoundBackward = 0;
    Vec3 boundOffset;

    // Following along a rail.
    bool useWaypoints = false;
    bool useRaycastToPlaceWaypoints = false; ///< A new one goes where the set stands, not onto the last.
    float waypointCameraRotationSpeed = 0;
    bool useNextWaypointDirection = false; ///< Faces along the rail, not as the waypoint does.
    List<Ref<Transform>> waypointList;
    Ref<Transform> waypointParentTransform;

    // Showing more of where the player faces, in side and top-down views.
    bool useHorizontalOffsetOnFaceSide = false;
    float horizontalOffsetOnFaceSide = 0;
    float inputToleranceOnFaceSide = 0;
    float horizontalOffsetOnFaceSideSpeed = 0;
    bool useHorizontalOffsetOnFaceSideOnMoving = false;
    float horizontalOffsetOnFaceSideOnMoving = 0;
    float inputToleranceOnFaceSideOnMoving = 0;
    float horizontalOffsetOnFaceSideOnMovingSpeed = 0;
    bool use2_5dVerticalOffsetOnMove = false;
    float verticalTopOffsetOnMove = 0;
    float verticalBottomOffsetOnMove = 0;
    float verticalOffsetOnMoveSpeed = 0;
};

/// Turning toward the player and by input, panning and zooming. camera/rig/locked_control.cpp.
struct ControlSettings {
    // Turning toward the player.
    bool lookAtPlayerPosition = false;
    float lookAtPlayerPositionSpeed = 0;
    bool useRotationLimits = false;
    Vec2 rotationLimitsX{-90, 90}; ///< Pitch.
    Vec2 rotationLimitsY{-90, 90}; ///< Yaw, from the pivot's.
    bool usePositionOffset = false;
    Vec3 positionOffset; ///< Of the eye from which the player is sighted, along the axis.

    // Turning by the look input or by buttons.
    bool cameraCanRotate = false;
    Vec2 rangeAngleX{-90, 90}; ///< Pitch.
    Vec2 rangeAngleY{-90, 90}; ///< Yaw.
    bool smoothRotation = false;
    float rotationSpeed = 0;
    bool useSpringRotation = false; ///< Needs `smoothRotation`.
    float springRotationDelay = 0;
    bool canRotateCameraHorizontally = false;
    float horizontalCameraRotationSpeed = 0;

    // Panning by the look input, and zooming.
    bool canMoveCamera = false;
    float moveCameraSpeed = 0;
    Vec2 moveCameraLimitsX{-2, 2};
    Vec2 moveCameraLimitsY{-2, 2};
    bool smoothCameraMovement = false;
    float smoothCameraSpeed = 0;
    bool useSpringMovement = false; ///< Needs `smoothCameraMovement`.
    float springMovementDelay = 0;
    bool canUseZoom = false;
    float zoomValue = 0;
};

/// Side and top-down views. camera/rig/locking.cpp.
struct ViewKindSettings {
    enum class numberOfAimDirection { eight = 8, four = 4, two = 2 };

    // The side view, which keeps the player on a line.
    bool use2_5dView = false;
    Ref<Transform> pivot2_5d;
    Ref<Transform> lookDirection2_5d;
    bool useDefaultZValue2_5d = false; ///< Entering puts the player onto the line.
    bool moveInXAxisOn2_5d = false;    ///< The line runs along world x, not z.
    Vec2 moveCameraLimitsX2_5d{-3, 3}; ///< Of the aim point, along the line.
    Vec2 moveCameraLimitsY2_5d{-3, 3};
    bool clampAimDirections = false;
    numberOfAimDirection numberOfAimDirections = numberOfAimDirection::eight;

    // The top-down view.
    bool useTopDownView = false;
    Ref<Transform> topDownPivot;
    Ref<Transform> topDownLookDirection;
    Vec2 moveCameraLimitsXTopDown{-4, 4};
    Vec2 moveCameraLimitsYTopDown{-3, 3};
};

/// Aiming in side and top-down views. camera/rig/locked_aiming.cpp.
struct CursorAimSettings {
    float extraTopDownYRotation = 0;
    bool use8DiagonalAim = false;
    bool checkPossibleTargetsBelowCursor = true;
    // Aiming with the cursor.
    float moveCameraCursorSpeed = 0.1f;
    bool useAimAssist = true;
    bool lookOnlyIfTargetOnScreen = false;
    bool lookOnlyIfTargetVisible = false;
};

} // namespace lockedView

/// Everything about one locked camera. Angles are in degrees, and a pair of limits is (lowest, highest).
struct cameraAxis : lockedView::EnterSettings,
                    lockedView::FollowSettings,
                    lockedView::ControlSettings,
                    lockedView::ViewKindSettings,
                    lockedView::CursorAimSettings {
    std::string name;

    // Its nodes: parent > pivot > axis > camera position.
    Ref<Transform> cameraParentTransform;
    Ref<Transform> lockedCameraPivot; ///< Optional; it is what follows the player.
    Ref<Transform> axis;              ///< Its yaw is the frame in which the player moves.
    Ref<Transform> cameraPosition;    ///< Also identifies the camera to its trigger boxes.
    Ref<Transform> cameraTriggerParentTransform;
    List<Ref<Transform>> triggerTransform;

    // The nodes as designed, taken at start.
    float originalPivotRotationY = 0;
    float originalCameraRotationX = 0;
    Vec3 originalCameraAxisLocalPosition;
    Vec3 originalLockedCameraPivotPosition;

    // As the first view of a scene.
    bool startGameWithThisView = false;
    Ref<SceneObject> playerForView;
    bool useMultiplePlayers = false;
    List<Ref<SceneObject>> playerForViewList;
    bool smoothTransitionAtStart = false;
    bool previoslyUseSmoohtTransitionState = false;
};

} // namespace game
