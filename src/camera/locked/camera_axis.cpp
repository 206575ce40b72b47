/*
 * Registers the names under which a locked camera's nodes and start settings are stored as fields,
 * and the poses remembered at run time as state. The inherited settings are not in this list, so a
 * new one belongs elsewhere.
 */
#include "camera/locked/camera_axis.h"

#include "camera/locked/camera_axis_components_info.h"

namespace game {

ENUM(cameraAxis::numberOfAimDirection, eight, four, two);

RECORD(cameraAxis,
       FIELDS(name, cameraParentTransform, lockedCameraPivot, axis, cameraPosition, cameraTriggerParentTransform,
              triggerTransform, startGameWithThisView, playerForView, useMultiplePlayers, playerForViewList,
              smoothTransitionAtStart),
       STATE((originalPivotRotationY, "degrees"), (originalCameraRotationX, "degrees"), originalCameraAxisLocalPosition,
             originalLockedCameraPivotPosition, previoslyUseSmoohtTransitionState));

COMPONENT(cameraAxisComponentsInfo, FIELDS(cameraAxisInfo));

} // namespace game
