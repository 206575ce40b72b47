#include "vehicles/ik_driving_system.h"

namespace game {

COMPONENT(IKDrivingSystem, FIELDS(vehicle, HUDManager, canBeDrivenRemotely));
RECORD(IKDrivingSystem::IKDrivingPositions, FIELDS(limb, position));
RECORD(IKDrivingSystem::IKDrivingKneePositions, FIELDS(knee, position));
RECORD(IKDrivingSystem::seatInfo, FIELDS(seatTransform));
RECORD(IKDrivingSystem::IKDrivingInformation,
       FIELDS(IKDrivingPos, IKDrivingKneePos, useSteerDirection, steerDirecion, useHeadLookDirection, headLookDirection,
              useHeadLookPosition, headLookPosition, vehicleSeatInfo, shakePlayerBodyOnCollision, playerBodyParent,
              stabilitySpeed, shakeSpeed, shakeFadeSpeed, forceDirectionMinClamp, forceDirectionMaxClamp,
              forceDirection));

} // namespace game
