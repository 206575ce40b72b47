#include "weapons/ik_weapon_info.h"

namespace game {

RECORD(IKWeaponsPositionElbow, FIELDS(Name, elbow, position, elbowIKWeight, targetValue));
RECORD(IKWeaponsPosition, FIELDS(Name, handTransform, limb, position, HandIKWeight, targetValue, handMovementSpeed,
                                 waypointFollower, wayPoints, handInPositionToAim, transformFollowByHand,
                                 usedToDrawWeapon, elbowInfo, handUsedInWeapon, ignoreIKWeight));
RECORD(dualWeaponInfo, FIELDS(handsInfo, handsInPosition));
RECORD(weaponRotationPointInfo,
       FIELDS(rotationUpPointAmountMultiplier, rotationDownPointAmountMultiplier, rotationPointSpeed,
              useRotationUpClamp, rotationUpClampAmount, useRotationDownClamp, rotationDownClamp));
RECORD(IKWeaponInfo, FIELDS(deactivateIKIfNotAiming, useQuickDrawKeepWeapon, handsInfo, handsInPosition,
                            rotationPointInfo, dualWeaponActive, usedOnRightHand, rightHandDualWeaopnInfo,
                            leftHandDualWeaponInfo, usingWeaponAsOneHandWield));

} // namespace game
