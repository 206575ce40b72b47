#include "vehicles/camera/vehicle_camera_shake.h"

namespace game {

COMPONENT(vehicleCameraShake, FIELDS(bobStatesList, headBobEnabled, (ResetSpeed, "/s", 0), externalForceStateName),
          STATE(shakingActive, playerBobState, externalShake, mainCamera, (externalShakeDuration, "s"),
                (eulTargetX, "degrees"), (eulTargetY, "degrees"), (eulTargetZ, "degrees"), (eulTarget, "degrees")),
          METHODS(startShake, stopShake, setExternalShakeDuration, getCurrentCameraTransform));
RECORD(vehicleCameraShake::bobStates,
       FIELDS(Name, (eulAmount, "degrees"), (eulSpeed, "radians/s"), (eulSmooth, "/s", 0), stateEnabled),
       STATE(isCurrentState));

void vehicleCameraShake::startShake(const std::string&) { notBuilt("vehicleCameraShake::startShake"); }
void vehicleCameraShake::stopShake() { notBuilt("vehicleCameraShake::stopShake"); }
void vehicleCameraShake::setExternalShakeState(externalShakeInfo) {
    notBuilt("vehicleCameraShake::setExternalShakeState");
}
void vehicleCameraShake::setExternalShakeDuration() { notBuilt("vehicleCameraShake::setExternalShakeDuration"); }
void vehicleCameraShake::onFrame() {}

} // namespace game
