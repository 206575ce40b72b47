#pragma once

// The settings of a character's gravity, a record for each concern. `gravitySystem` derives from them all, so callers
// keep the flat names that scenes spell, and each record is listed in the .cpp of its concern.

#include "game.h"

namespace platform {
class Renderer;
} // namespace platform

namespace game::gravity {

/// The up of regular gravity, what the rays hit, the tags of surfaces, the turns and the normal at the start.
/// gravity_system.cpp.
struct GeneralSettings {
    LayerMask layer;                             ///< What every gravity ray and sphere cast hits.
    bool usedByAI = false;                       ///< Driven by AI: the aiming cursor is never shown.
    std::string tagForCircumnavigate = "sphere"; ///< Surfaces that the character walks around.
    std::string tagForMovingObjects = "moving";  ///< Objects that the character rides as a child.
    Vec3 regularGravity = Vec3::up;
    float rotateToSurfaceSpeed = 2;        ///< Turns a second onto a new surface: a turn takes 1 / speed seconds.
    float rotateToRegularGravitySpeed = 2; ///< The same back to regular gravity.
    bool startWithNewGravity = false;
    bool usePlayerRotation = false;            ///< Start on the character's own up rather than `newGravityToStart`.
    bool adjustRotationToSurfaceFound = false; ///< Start on the normal of the surface below.
    Vec3 newGravityToStart;
};

/// The gravity power: lifting, hovering and the flight toward a surface. power.cpp.
struct PowerSettings {
    bool gravityPowerEnabled = false;
    bool liftToSearchEnabled = false;                     ///< Lift and hover first; otherwise one press launches.
    bool randomRotationOnAirEnabled = false;              ///< The body spins in the air also without the power.
    float searchSurfaceSpeed = 5;                         ///< Factor on the flight speed.
    float accelerateSpeed = 20;                           ///< Added along the flight while accelerating.
    float airControlSpeed = 5;                            ///< Steering during the flight.
    float highGravityMultiplier = 0;                      ///< The motor's gravity multiplier while accelerating.
    bool preserveVelocityWhenDisableGravityPower = false; ///< The flight's velocity comes back after the turn home.
    float hoverSpeed = 0;                                 ///< Radians a second of the bob.
    float hoverAmount = 0;                                ///< Factor on the bob's height.
    float hoverSmooth = 0;                                ///< The bob's top speed.
};

/// A fast fall on a surface that is not the regular one. power.cpp.
struct FallSettings {
    bool searchNewSurfaceOnHighFallSpeed = true; ///< Search straight down for a surface to land on.
    float minSpeedToSearchNewSurface = 15;       ///< Metres a second along the character's down.
    bool shakeCameraOnHighFallSpeed = true;
    float minSpeedToShakeCamera = 15; ///< Metres a second.
};

/// The cursor, the arrow and the colour of the power. looks.cpp.
struct LookSettings {
    Ref<SceneObject> cursor;                ///< Shown while choosing a direction.
    Ref<SceneObject> arrow;                 ///< Points along gravity.
    Ref<platform::Renderer> playerRenderer; ///< Whose materials take the power colour.
    List<bool> materialToChange;            ///< For each material of `playerRenderer`: it takes the colour.
    bool changeModelColor = false;
    Color powerColor = Color::clear;
};

/// Following the surface below, over ledges and onto faces in front. Speeds are shares of the remaining turn, a
/// second. following.cpp.
struct FollowSettings {
    float circumnavigateRotationSpeed = 10;
    bool circumnavigateCurrentSurfaceActive = false; ///< Follow also without the power.
    bool adhereAlwaysToSurfaceInFront = false;       ///< Take a face in front also from untagged ground.
    bool useLerpRotation = false;                    ///< Follow linearly rather than spherically.
    Ref<Transform> gravityAdherenceRaycastParent;    ///< Carries the ledge and front rays.
    bool checkSurfaceBelowLedge = false;
    float surfaceBelowLedgeRaycastDistance = 3;
    float belowLedgeRotationSpeed = 10;
    Ref<Transform> surfaceBelowRaycastTransform; ///< The ledge ray leaves along its forward.
    bool checkSurfaceInFront = false;
    float surfaceInFrontRaycastDistance = 0.5f;
    float surfaceInFrontRotationSpeed = 10;
    Ref<Transform> surfaceInFrontRaycastTransform; ///< The front ray leaves along its forward.
    bool checkCircumnavigateSurfaceOnZeroGravity = true;
};

/// Riding objects tagged as moving. riding.cpp.
struct RideSettings {
    bool checkSurfaceBelowOnRegularState = false; ///< Ride moving objects in regular gravity too.
    float timeToSetNullParentOnAir = 0.5f;        ///< In the air after the last ridden object was found.
};

/// Zero gravity, free floating and the short teleport to a surface in front. floating.cpp.
struct FloatSettings {
    bool startWithZeroGravityMode = false;
    bool canResetRotationOnZeroGravityMode = false;
    bool canAdjustToForwardSurface = false;
    Ref<Transform> forwardSurfaceRayPosition; ///< The ray to a surface in front leaves along its forward.
    float maxDistanceToAdjust = 0;
    float resetRotationZeroGravitySpeed = 0;
    float adjustToForwardSurfaceSpeed = 0;
    bool canActivateFreeFloatingMode = false;
    bool useEventsOnFreeFloatingModeStateChange = false;
    EventList evenOnFreeFloatingModeStateEnabled;
    EventList eventOnFreeFloatingModeStateDisabled;
};

} // namespace game::gravity
