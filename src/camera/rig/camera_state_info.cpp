/*
 * Registers the fields of the two camera records with their units and bounds, such as fields of
 * view from 0 to 180 degrees.
 */
#include "camera/rig/camera_state_info.h"

namespace game {

// originalCamPositionOffset is listed as STATE, apart from the FIELDS that a designer fills in.
RECORD(cameraStateInfo,
       FIELDS(Name, camPositionOffset, pivotPositionOffset, pivotParentPossitionOffset, (yLimits, "degrees"),
              (initialFovValue, "degrees", 0, 180), (fovTransitionSpeed, "degrees/s", 0),
              (maxFovValue, "degrees", 0, 180), (minFovValue, "degrees", 0, 180), showGizmo, gizmoColor),
       STATE(originalCamPositionOffset));

RECORD(cameraMouseWheelStates,
       FIELDS(Name, (cameraDistanceRange, "m", 0), changeCameraIfDistanceChanged, (minCameraDistanceToChange, "m", 0),
              changeToAboveCameraState, changeCameraFromAboveStateWithName, changeCameraFromBelowStateWithName,
              isCurrentCameraState, eventFromAboveCameraState, eventFromBelowCameraState));

} // namespace game
