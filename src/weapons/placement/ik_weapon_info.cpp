/*
 * Declares the placement records' members to the RECORD macro, sorted into fields, state and
 * code-only members; it holds no logic. Entries in brackets add a unit and limits to a member.
 */
#include "weapons/placement/ik_weapon_info.h"

namespace game {

// Both weights carry the limits 0 and 1, the same range the header gives them.
RECORD(IKWeaponsPositionElbow, FIELDS(Name, elbow, position),
       STATE((elbowIKWeight, "", 0, 1), (targetValue, "", 0, 1)));
RECORD(IKWeaponsPosition,
       FIELDS(Name, handTransform, limb, position, (handMovementSpeed, "m/s", 0), waypointFollower, wayPoints,
              usedToDrawWeapon, elbowInfo, handUsedInWeapon),
       STATE((HandIKWeight, "", 0, 1), (targetValue, "", 0, 1), handInPositionToAim, transformFollowByHand,
             ignoreIKWeight),
       CODE_ONLY(handMovementRoutine));
RECORD(dualWeaponInfo, FIELDS(handsInfo), STATE(handsInPosition));
RECORD(weaponRotationPointInfo, FIELDS(rotationUpPointAmountMultiplier, rotationDownPointAmountMultiplier,
                                       rotationPointSpeed, useRotationUpClamp, (rotationUpClampAmount, "degrees", 0),
                                       useRotationDownClamp, (rotationDownClamp, "degrees", 0)));
// Names only some of the record's members; the pose markers, for one, are not in these lists.
RECORD(IKWeaponInfo,
       FIELDS(deactivateIKIfNotAiming, useQuickDrawKeepWeapon, handsInfo, rotationPointInfo, usedOnRightHand,
              rightHandDualWeaopnInfo, leftHandDualWeaponInfo),
       STATE(handsInPosition, dualWeaponActive, usingWeaponAsOneHandWield));

} // namespace game
