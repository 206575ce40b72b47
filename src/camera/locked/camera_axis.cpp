#include "camera/locked/camera_axis.h"

#include "camera/locked/camera_axis_components_info.h"

namespace game {

ENUM(cameraAxis::numberOfAimDirection, eight, four, two);

RECORD(cameraAxis,
       FIELDS(name, cameraParentTransform, lockedCameraPivot, axis, cameraPosition, cameraTriggerParentTransform,
              triggerTransform, smoothCameraTransition, (cameraTransitionSpeed, "1/s", 0), useZeroCameraTransition,
              useDifferentCameraFov, (fovValue, "degrees", 0, 180), useTransparetSurfaceSystem, useWiredEvent,
              useWiredEventOnEnter, wiredEventOnEnter, useWiredEventOnExit, wiredEventOnExit, startGameWithThisView,
              playerForView, useMultiplePlayers, playerForViewList, smoothTransitionAtStart, useTankControls,
              useRelativeMovementToLockedCamera, changeRootMotionActive, useRootMotionActive, usePointAndClickSystem,
              followPlayerPosition, followPlayerPositionSmoothly, followPlayerPositionSpeed,
              useLerpToFollowPlayerPosition, useSeparatedVerticalHorizontalSpeed, verticalFollowPlayerPositionSpeed,
              horizontalFollowPlayerPositionSpeed, useBoundToFollowPlayer, (heightBoundTop, "m", 0),
              (widthBoundRight, "m", 0), (widthBoundLeft, "m", 0), (depthBoundFront, "m", 0),
              (depthBoundBackward, "m", 0), boundOffset, useWaypoints, useRaycastToPlaceWaypoints,
              waypointCameraRotationSpeed, useNextWaypointDirection, waypointList, waypointParentTransform,
              useHorizontalOffsetOnFaceSide, horizontalOffsetOnFaceSide, inputToleranceOnFaceSide,
              horizontalOffsetOnFaceSideSpeed, useHorizontalOffsetOnFaceSideOnMoving,
              horizontalOffsetOnFaceSideOnMoving, inputToleranceOnFaceSideOnMoving,
              horizontalOffsetOnFaceSideOnMovingSpeed, use2_5dVerticalOffsetOnMove, verticalTopOffsetOnMove,
              verticalBottomOffsetOnMove, verticalOffsetOnMoveSpeed, lookAtPlayerPosition, lookAtPlayerPositionSpeed,
              useRotationLimits, (rotationLimitsX, "degrees"), (rotationLimitsY, "degrees"), usePositionOffset,
              positionOffset, cameraCanRotate, (rangeAngleX, "degrees"), (rangeAngleY, "degrees"), smoothRotation,
              rotationSpeed, useSpringRotation, (springRotationDelay, "s", 0), canRotateCameraHorizontally,
              horizontalCameraRotationSpeed, canMoveCamera, moveCameraSpeed, moveCameraLimitsX, moveCameraLimitsY,
              smoothCameraMovement, smoothCameraSpeed, useSpringMovement, (springMovementDelay, "s", 0), canUseZoom,
              (zoomValue, "degrees", 0, 180), use2_5dView, pivot2_5d, lookDirection2_5d, useDefaultZValue2_5d,
              moveInXAxisOn2_5d, moveCameraLimitsX2_5d, moveCameraLimitsY2_5d, clampAimDirections,
              numberOfAimDirections, useTopDownView, topDownPivot, topDownLookDirection, extraTopDownYRotation,
              moveCameraLimitsXTopDown, moveCameraLimitsYTopDown, use8DiagonalAim, checkPossibleTargetsBelowCursor,
              moveCameraCursorSpeed, useAimAssist, lookOnlyIfTargetOnScreen, lookOnlyIfTargetVisible),
       STATE((originalPivotRotationY, "degrees"), (originalCameraRotationX, "degrees"), originalCameraAxisLocalPosition,
             originalLockedCameraPivotPosition, previoslyUseSmoohtTransitionState));

COMPONENT(cameraAxisComponentsInfo, FIELDS(cameraAxisInfo));

} // namespace game
