#pragma once

#include "game.h"
#include "platform/animation/humanoid.h"

namespace game {

/// One elbow's hint while its hand holds a weapon.
struct IKWeaponsPositionElbow {
    std::string Name;
    IKHint elbow{};
    Ref<Transform> position;
    float elbowIKWeight = 0;
    float targetValue = 0; ///< What the weight moves toward.
};

/// One hand's goal on a weapon.
struct IKWeaponsPosition {
    std::string Name;
    Ref<Transform> handTransform; ///< The bone.
    IKGoal limb{};
    Ref<Transform> position; ///< The grip.
    float HandIKWeight = 0;
    float targetValue = 0;       ///< What the weight moves toward.
    float handMovementSpeed = 2; ///< Metres a second along `wayPoints`.
    Ref<Transform> waypointFollower;
    List<Ref<Transform>> wayPoints; ///< From the hand's rest to the grip.
    bool handInPositionToAim = false;
    Ref<Transform> transformFollowByHand; ///< The follower or the grip.
    bool usedToDrawWeapon = false;
    IKWeaponsPositionElbow elbowInfo;
    SequenceHandle handMovementRoutine;
    bool handUsedInWeapon = true;
    bool ignoreIKWeight = false; ///< The weights only ease toward 0.
};

/// A weapon's hand when it is one of a pair.
struct dualWeaponInfo {
    List<Shared<IKWeaponsPosition>> handsInfo;
    bool handsInPosition = false;
};

/// How the camera's pitch turns an aimed weapon about its rotation point. Angles are in degrees.
struct weaponRotationPointInfo {
    float rotationUpPointAmountMultiplier = 1.5f;
    float rotationDownPointAmountMultiplier = 1.5f;
    float rotationPointSpeed = 20;
    bool useRotationUpClamp = true;
    float rotationUpClampAmount = 50;
    bool useRotationDownClamp = true;
    float rotationDownClamp = 31;
};

/// How a weapon is held in one view. Held as `Shared`: the weapon and the body IK both write to it.
struct IKWeaponInfo {
    bool deactivateIKIfNotAiming = false;
    bool useQuickDrawKeepWeapon = false;
    List<Shared<IKWeaponsPosition>> handsInfo;
    bool handsInPosition = false;
    weaponRotationPointInfo rotationPointInfo;

    bool dualWeaponActive = false;
    bool usedOnRightHand = false;
    dualWeaponInfo rightHandDualWeaopnInfo;
    dualWeaponInfo leftHandDualWeaponInfo;
    bool usingWeaponAsOneHandWield = false;
};

} // namespace game
