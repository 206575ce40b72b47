#include "camera/locked/camera_axis.h"

#include "camera/locked/camera_axis_components_info.h"

namespace game {

ENUM(cameraAxis::numberOfAimDirection, eight, four, two);

RECORD(cameraAxis,
       FIELDS(name, cameraParentTransform, lockedCameraPivot, axis, cameraPosition, cameraTriggerParentTransform,
              triggerTransform, originalPivotRotationY, originalCameraRotationX, originalCameraAxisLocalPosition,
              originalLockedCameraPivotPosition, smoothCameraTransition, cameraTransitionSpeed, useZeroCameraTransition,
              useDifferentCameraFov, fovValue, useTransparetSurfaceSystem, useWiredEvent, useWiredEventOnEnter,
              wiredEventOnEnter, useWiredEventOnExit, wiredEventOnExit, startGameWithThisView, playerForView,
              useMultiplePlayers, playerForViewList, smoothTransitionAtStart, previoslyUseSmoohtTransitionState,
              useTankControls, useRelativeMovementToLockedCamera, changeRootMotionActive, useRootMotionActive,
              usePointAndClickSystem, followPlayerPosition, followPlayerPositionSmoothly, followPlayerPositionSpeed,
              useLerpToFollowPlayerPosition, useSeparatedVerticalHorizontalSpeed, verticalFollowPlayerPositionSpeed,
              horizontalFollowPlayerPositionSpeed, useBoundToFollowPlayer, heightBoundTop, widthBoundRight,
              widthBoundLeft, depthBoundFront, depthBoundBackward, boundOffset, useWaypoints,
              useRaycastToPlaceWaypoints, waypointCameraRotationSpeed, useNextWaypointDirection, waypointList,
              waypointParentTransform, useHorizontalOffsetOnFaceSide, horizontalOffsetOnFaceSide,
              inputToleranceOnFaceSide, horizontalOffsetOnFaceSideSpeed, useHorizontalOffsetOnFaceSideOnMoving,
              horizontalOffsetOnFaceSideOnMoving, inputToleranceOnFaceSideOnMoving,
              horizontalOffsetOnFaceSideOnMovingSpeed, use2_5dVerticalOffsetOnMove, verticalTopOffsetOnMove,
              verticalBottomOffsetOnMove, verticalOffsetOnMoveSpeed, lookAtPlayerPosition, lookAtPlayerPositionSpeed,
              useRotationLimits, rotationLimitsX, rotationLimitsY, usePositionOffset, positionOffset, cameraCanRotate,
              rangeAngleX, rangeAngleY, smoothRotation, rotationSpeed, useSpringRotation, springRotationDelay,
              canRotateCameraHorizontally, horizontalCameraRotationSpeed, canMoveCamera, moveCameraSpeed,
              moveCameraLimitsX, moveCameraLimitsY, smoothCameraMovement, smoothCameraSpeed, useSpringMovement,
              springMovementDelay, canUseZoom, zoomValue, use2_5dView, pivot2_5d, lookDirection2_5d,
              useDefaultZValue2_5d, moveInXAxisOn2_5d, moveCameraLimitsX2_5d, moveCameraLimitsY2_5d, clampAimDirections,
              numberOfAimDirections, useTopDownView, topDownPivot, topDownLookDirection, extraTopDownYRotation,
              moveCameraLimitsXTopDown, moveCameraLimitsYTopDown, use8DiagonalAim, checkPossibleTargetsBelowCursor,
              moveCameraCursorSpeed, useAimAssist, lookOnlyIfTargetOnScreen, lookOnlyIfTargetVisible));

COMPONENT(cameraAxisComponentsInfo, FIELDS(cameraAxisInfo));

} // namespace game
