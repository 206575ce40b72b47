#include "camera/rig/camera_state_info.h"

namespace game {

RECORD(cameraStateInfo,
       FIELDS(Name, camPositionOffset, pivotPositionOffset, pivotParentPossitionOffset, yLimits, initialFovValue,
              fovTransitionSpeed, maxFovValue, minFovValue, showGizmo, gizmoColor, originalCamPositionOffset));

RECORD(cameraMouseWheelStates,
       FIELDS(Name, cameraDistanceRange, changeCameraIfDistanceChanged, minCameraDistanceToChange,
              changeToAboveCameraState, changeCameraFromAboveStateWithName, changeCameraFromBelowStateWithName,
              isCurrentCameraState, eventFromAboveCameraState, eventFromBelowCameraState));

} // namespace game
