/*
 * Registers the seat component and its nested records, keeping what is set up apart from what
 * changes during a ride.
 */
#include "vehicles/ik_driving_system.h"

namespace game {

COMPONENT(IKDrivingSystem, FIELDS(vehicle, HUDManager, canBeDrivenRemotely), STATE(getDriverPosition, currentDriver));
RECORD(IKDrivingSystem::IKDrivingPositions, FIELDS(limb, position));
RECORD(IKDrivingSystem::IKDrivingKneePositions, FIELDS(knee, position));
RECORD(IKDrivingSystem::seatInfo, FIELDS(seatTransform));
// Each name has to match its member in the struct, the spelling of steerDirecion included, so
// rename both together.
RECORD(IKDrivingSystem::IKDrivingInformation,
       FIELDS(IKDrivingPos, IKDrivingKneePos, useSteerDirection, steerDirecion, useHeadLookDirection, headLookDirection,
              useHeadLookPosition, headLookPosition, vehicleSeatInfo, shakePlayerBodyOnCollision, playerBodyParent,
              stabilitySpeed, shakeSpeed, shakeFadeSpeed, (forceDirectionMinClamp, "degrees"),
              (forceDirectionMaxClamp, "degrees"), forceDirection),
       STATE(currentAngularDirection, currentSeatShake, (currentSeatUpRotation, "degrees")));

} // namespace game
