#include "vehicles/driving/controller_steps.h"

#include "platform/scene/log.h"

namespace game::vehicleSteps {

void throwFromJumpPad(const SceneObject& vehicle, RigidBody& body, Vec3 velocity) {
    logInfo(
        fmt::format("{} jumps with a velocity of ({}, {}, {})", vehicle.path(), velocity.x, velocity.y, velocity.z));
    body.addForce(velocity, ForceMode::velocityChange);
}

} // namespace game::vehicleSteps
