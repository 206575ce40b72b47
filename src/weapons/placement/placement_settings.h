#pragma once

// The placement's settings, a record for each concern. `IKWeaponSystem` derives from them all, so callers keep the
// flat names that scenes spell, and each record is listed in the .cpp of its concern.

#include "game.h"
#include "weapons/placement/ik_weapon_info.h"

namespace game {
class playerWeaponSystem;
} // namespace game

namespace game::placement {

/// The camera shake of one shot or blow, played by the head bob.
struct weaponShotShakeInfo {
    float shotForce = 0; ///< Wave speed on every axis.
    float shakeSmooth = 0;
    float shakeDuration = 0; ///< Seconds.
    Vec3 shakePosition;      ///< Amplitudes, first person only.
    Vec3 shakeRotation;      ///< Amplitudes in degrees.
};

/// What the weapon is, where its views' records are, and the poses that follow the character's state. placement.cpp.
struct PlacementSettings {
    Shared<IKWeaponInfo> thirdPersonWeaponInfo = Shared<IKWeaponInfo>::make();
    Shared<IKWeaponInfo> firstPersonWeaponInfo = Shared<IKWeaponInfo>::make();
    Ref<SceneObject> weaponTemplateModel;            ///< Thrown out when the weapon is dropped.
    Ref<SceneObject> inventoryWeaponTemplateObject;  ///< Likewise, its inventory pickup.
    Ref<SceneObject> weaponSceneObject;              ///< The object moved; it carries the firing side.
    bool headLookWhenAiming = false;                 ///< Third person: the head turns to the aim.
    float headLookSpeed = 0;                         ///< Of the look weight, per second.
    Ref<Transform> headLookTarget;
    bool canAimInFirstPerson = false;
    float extraRotation = 0; ///< Degrees that the manager turns the body while this weapon is current.
    float aimFovValue = 0;   ///< Degrees, aiming in first person.
    float aimFovSpeed = 0;
    // A slower camera while aiming, in degrees a second.
    bool useLowerRotationSpeedAimed = false;
    float verticalRotationSpeedAimedInFirstPerson = 4;
    float horizontalRotationSpeedAimedInFirstPerson = 4;
    bool useLowerRotationSpeedAimedThirdPerson = false;
    float verticalRotationSpeedAimedInThirdPerson = 4;
    float horizontalRotationSpeedAimedInThirdPerson = 4;
    Ref<SceneObject> player;          ///< The owner, filled by the manager's weapon list.
    std::string relativePathInventory = "content/templates/weapons"; ///< For authoring only.
    Ref<SceneObject> emtpyWeaponTemplate;                            ///< For authoring only.
    LayerMask layer;                   ///< What the surface and melee rays hit.
    bool hideWeaponIfKeptInThirdPerson = false;
    bool canBeDropped = true;
    bool canUnlockCursor = false;
    float timeToCheckSurfaceCollision = 0.4f; ///< Seconds after a shot before first-person surface checks.
    float timeToCheckRunPosition = 0.4f;      ///< Seconds after a shot before run checks.
};

/// Sway, bob and idle motion of the mesh. sway.cpp.
struct SwaySettings {
    weaponSwayInfo firstPersonSwayInfo;
    weaponSwayInfo runFirstPersonSwayInfo;
    weaponSwayInfo thirdPersonSwayInfo;
    weaponSwayInfo runThirdPersonSwayInfo;
    bool useWeaponIdle = false;
    float timeToActiveWeaponIdle = 3; ///< Seconds standing still.
    Vec3 idlePositionAmount;          ///< Metres.
    Vec3 idleRotationAmount;          ///< Degrees.
    Vec3 idleSpeed;                   ///< Radians a second.
    bool showIdleSettings = false;
};

/// The camera's shake and kick on a shot or a blow. recoil.cpp.
struct ShakeSettings {
    bool useShotShakeInFirstPerson = false;
    bool useShotShakeInThirdPerson = false;
    bool sameValueBothViews = false; ///< The third-person record serves both views.
    weaponShotShakeInfo thirdPersonshotShakeInfo;
    weaponShotShakeInfo firstPersonshotShakeInfo;
    weaponShotShakeInfo thirdPersonMeleeAttackShakeInfo;
    weaponShotShakeInfo firstPersonMeleeAttackShakeInfo;
    bool useShotCameraNoise = false;
    Vec2 verticalShotCameraNoiseAmount;   ///< (minimum, maximum) of the look input.
    Vec2 horizontalShotCameraNoiseAmount; ///< Likewise.
};

/// Pairs, and the first-person arms. dual_wield.cpp.
struct DualSettings {
    Ref<SceneObject> firstPersonArms;
    bool weaponConfiguredAsDualWepaon = false;
    std::string linkedDualWeaponName; ///< The other half of the pair.
};

/// What the editor draws. No effect in play. gizmos.cpp.
struct GizmoSettings {
    bool showThirdPersonGizmo = false;
    bool showFirstPersonGizmo = false;
    Color gizmoLabelColor = Color::white;
    bool showHandsWaypointGizmo = true;
    bool showWeaponWaypointGizmo = true;
    bool showPositionGizmo = true;
    bool showThirdPersonSettings = false;
    bool showFirstPersonSettings = false;
    bool showShotShakeettings = false;
    bool showSettings = false;
    bool showElementSettings = false;
    bool showSwaySettings = false;
    bool showWalkSwaySettings = false;
    bool showRunSwaySettings = false;
};

} // namespace game::placement
