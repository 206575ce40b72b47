#pragma once

#include "game.h"

namespace game {

/// One named framing of the free camera. Angles are in degrees.
struct cameraStateInfo {
    std::string Name;
    Vec3 camPositionOffset;          ///< The camera under the pivot.
    Vec3 pivotPositionOffset;        ///< The pivot in the rig.
    Vec3 pivotParentPossitionOffset; ///< The rig from its target, along the rig's own axes.
    Vec2 yLimits;                    ///< Lowest and highest pitch.
    float initialFovValue = 0;
    float fovTransitionSpeed = 10; ///< Per second.
    float maxFovValue = 0;         ///< Widened by speed.
    float minFovValue = 17;        ///< Zoomed in.
    bool showGizmo = false;
    Color gizmoColor = Color::clear;
    Vec3 originalCamPositionOffset; ///< As designed, before any scrolling.
};

/// A band of camera distances, and what happens when scrolling enters it.
struct cameraMouseWheelStates {
    std::string Name; ///< Of the camera state to select.
    Vec2 cameraDistanceRange;
    bool changeCameraIfDistanceChanged = false; ///< Hands over to a neighbour from `minCameraDistanceToChange` on.
    float minCameraDistanceToChange = 0;
    bool changeToAboveCameraState = false; ///< That neighbour is the previous entry, not the next.
    bool changeCameraFromAboveStateWithName = false;
    bool changeCameraFromBelowStateWithName = false;
    bool isCurrentCameraState = false;
    EventList eventFromAboveCameraState;
    EventList eventFromBelowCameraState;
};

} // namespace game
