#pragma once

// The settings of climbing ledges, a record for each concern. `climbLedgeSystem` derives from them all, so callers
// keep the flat names that scenes spell, and each record is listed in the .cpp of its concern.

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace platform {
class Widget;
} // namespace platform

namespace game::ledge {

/// Catching a ledge in the air: the two rays that find a wall and its top. climb_ledge_system.cpp.
struct CatchSettings {
    LayerMask layerMaskToCheck;
    Ref<Transform> climbLedgeRayPosition;     ///< Looks for the wall.
    Ref<Transform> climbLedgeRayDownPosition; ///< Above and ahead; looks down for the wall's top.
    float climbLedgeRayForwardDistance = 1;
    float climbLedgeRayDownDistance = 1;
    bool onlyGrabLedgeIfMovingForward = false; ///< Despite its name, no ledge is caught while a direction is held.
    bool keepWeaponsOnLedgeDetected = false;
    bool drawWeaponsAfterClimbLedgeIfPreviouslyCarried = false;
    bool checkLedgeZoneDetectedByRaycast = false; ///< Also reads the zone of an object that a ray meets.
};

/// Clinging to any wall in the air. climb_ledge_system.cpp.
struct ClingSettings {
    bool canGrabAnySurfaceOnAir = false;
    bool useGrabSurfaceAmountLimit = false;
    int grabSurfaceAmountLimit = 0; ///< Tries between two landings.
};

/// Hanging from the ledge, and jumping off it. hanging.cpp.
struct HangSettings {
    Ref<Transform> holdLedgeZone; ///< Moved to where the feet hang.
    Vec3 holdOnLedgeOffset;       ///< From the edge to there.
    std::string holdOnLedgeActionName = "Hold On Ledge";
    float adjustToHoldOnLedgePositionSpeed = 3;
    float adjustToHoldOnLedgeRotationSpeed = 10;
    bool climbIfSurfaceFoundBelowPlayer = false;
    float raycastRadiusToCheckSurfaceBelowPlayer = 0;
    bool canJumpWhenHoldLedge = false;
    float jumpForceWhenHoldLedge = 10;
    ForceMode jumpForceMode = ForceMode::force;
};

/// Climbing onto the ledge: by a clip in third person, by moving the body in first. hanging.cpp.
struct ClimbSettings {
    Ref<Transform> climbLedgZone; ///< Moved to the top of the ledge.
    Vec3 climbLedgeTargetPositionOffsetThirdPerson;
    Vec3 climdLedgeTargetPositionOffsetFirstPerson;
    int climbLedgeActionID = 1;
    float timeToClimbLedgeThirdPerson = 2;
    float timeToClimbLedgeFirstPerson = 1;
    float climbLedgeSpeedFirstPerson = 1;
    float handOffset = 0.2f;   ///< How far past the climb zone the right hand lands.
    float matchStartValue = 0; ///< The share of the clip over which it is steered there.
    float matchEndValue = 0;
    Vec3 matchMaskValue;
    float matchMaskRotationValue = 0;
    int baseLayerIndex = 0;
};

/// Stepping down from a floor: the character is walked over the edge and back to the wall, where it catches
/// on. stepping_down.cpp.
struct StepDownSettings {
    bool checkForHangFromLedgeOnGround = false;
    Ref<Transform> hangFromLedgeOnGroundRaycastPosition; ///< Ahead of the feet, facing down.
    float checkForHangFromLedgeOnGroundRaycastDistance = 0;
    bool onlyHangFromLedgeIfPlayerIsNotMoving = false; ///< Waits for a tap toward the edge.
    float timeToCancelHangFromLedgeIfNotFound = 3;
    bool canCancelHangFromLedge = false;
    bool hasToLookAtLedgePositionOnFirstPerson = false;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0; ///< Canvas units.
    bool useHangFromLedgeIcon = false;
    Ref<SceneObject> hangFromLedgeIcon;
    Ref<Widget> hangFromLedgeIconRectTransform;
    bool useFixedDeviceIconPosition = false;
};

} // namespace game::ledge
