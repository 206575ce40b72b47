#pragma once

// The powers' settings, a record for each concern. `otherPowers` derives from them all, so callers keep the flat
// names that scenes spell, and each record is listed in the .cpp of its concern.

#include "game.h"
#include "weapons/placement/ik_weapon_info.h"

namespace platform {
class Widget;
} // namespace platform

namespace game::powers {

/// The energy's regeneration. other_powers.cpp.
struct EnergySettings {
    bool infinitePower = false; ///< Using a power costs nothing.
    bool regeneratePower = false;
    bool constantRegenerate = false; ///< Every frame, rather than in steps.
    float regenerateSpeed = 0;       ///< Energy a second, when constant.
    float regenerateTime = 0;        ///< Seconds after the last use; otherwise also between steps.
    float regenerateAmount = 0;      ///< Energy a step.
};

/// Aiming in third person, and the view input that swaps the shoulder. aiming.cpp.
struct AimingSettings {
    bool headLookWhenAiming = false;
    float headLookSpeed = 0;
    Ref<Transform> headLookTarget;
    bool usePowerRotationPoint = false; ///< The upper body turns about `powerRotationPoint` while aiming.
    Ref<Transform> powerRotationPoint;
    weaponRotationPointInfo rotationPointInfo;
    bool useAimAssistInThirdPerson = false;
    bool useAimAssistInLockedCamera = true;
    bool useMaxDistanceToCameraCenterAimAssist = false;
    float maxDistanceToCameraCenterAimAssist = 0; ///< Pixels from the screen's centre within which a target is helped.
    Ref<Widget> cursorRectTransform;
    bool useLowerRotationSpeedAimedThirdPerson = false; ///< A slower camera while aiming, at the two speeds below.
    float verticalRotationSpeedAimedInThirdPerson = 4;
    float horizontalRotationSpeedAimedInThirdPerson = 4;
    bool runWhenAimingPowerInThirdPerson = false;
    bool stopRunIfPreviouslyNotRunning = false; ///< Ending the aim ends a run that began with it.
    bool changeCameraSideActive = true;         ///< While aiming, the view input swaps the shoulder.
};

/// Firing without aiming first, in third person: the aim comes by itself and goes again a while after. free_fire.cpp.
struct FreeFireSettings {
    bool canFirePowersWithoutAiming = false;
    bool useAimCameraOnFreeFireMode = false; ///< The camera also moves to its aim state.
    float timeToStopAimAfterStopFiring = 0.85f; ///< Seconds after the last press.
};

/// Which inputs change the current power. power_list.cpp.
struct SelectionSettings {
    bool changePowersWithNumberKeysActive = true;
    bool changePowersWithMouseWheelActive = true;
    bool changePowersWithKeysActive = true;
};

/// Running, and the walk up a wall that holding the input turns it into. running.cpp.
struct RunSettings {
    bool wallWalkEnabled = false;                ///< Also the trails and the body's run material.
    float wallWalkRotationSpeed = 10;            ///< Of the turn to a wall.
    bool stopGravityAdherenceWhenStopRun = true; ///< Ending a wall walk turns back to the up of the run's start.
};

/// Holding an input aims a mark; letting go moves the character there. teleport.cpp.
struct TeleportSettings {
    bool teleportingEnabled = false;
    LayerMask teleportLayerMask;
    bool useBulletTimeOnTeleport = false;
    float bulletTimeScaleOnTeleport = 0.5f;
    float maxDistanceToTeleport = 100; ///< Metres of the aim ray.
    bool useTeleporIfSurfaceNotFound = false; ///< A point in the air will do.
    float maxDistanceToTeleportAir = 10;      ///< Metres ahead of the camera, for that point.
    float teleportSpeed = 10;                 ///< Metres a second of the move's nominal duration.
    bool useTeleportMark = false;
    Ref<SceneObject> teleportMark;
    float holdButtonTimeToActivateTeleport = 0.4f; ///< Seconds held before the aim starts.
    bool stopTeleportIfMoving = false;             ///< Movement input ends the aim and the move.
    bool addForceIfTeleportStops = false;
    float forceIfTeleportStops = 0;
    bool changeCameraFovOnTeleport = false;
    float cameraFovOnTeleport = 0; ///< Degrees.
    float cameraFovOnTeleportSpeed = 0;
    bool canTeleportOnZeroGravity = false;
};

} // namespace game::powers
