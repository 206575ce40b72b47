/*
 * Casts a ray from the camera and turns gravity toward the fixed surface it meets. The primary use
 * changes the world's gravity, while the secondary use hands the surface normal to whichever of
 * world, character, vehicles and other motors are switched on. Both go through shoot, and an empty
 * hit from it ends either use without effect.
 */
#include "movement/gravity/zones/change_global_gravity_power.h"

#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/surfaces.h"
#include "platform/physics/physics.h"
#include "powers/controller/other_powers.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {

COMPONENT(changeGlobalGravityPower,
          FIELDS(powerEnabled, powersManager, mainCameraTransform, gravityManager, layer,
                 changeGlobalGravityOnSecondaryPowerActive, changeGravityOnVehicles, changeGravityOnCharacter, pushNPCS,
                 messageNameToSend, ignoreTagList),
          METHODS(activatePower, activateSecondaryPower));

namespace {

// A ceiling with normal (0, -1, 0) gives (0, 9.8, 0), so things fall upward onto it.
void makeFloorOf(const RayHit& surface) { Physics::setGravity(surface.normal * -9.8f); }

} // namespace

RayHit changeGlobalGravityPower::shoot() {
    if (!powerEnabled) return {};
    const RayHit hit =
        Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer);
    if (!isFixedSurface(hit)) return {};
    // Reached only with a valid surface, so a miss shows no particles.
    powersManager->createShootParticles();
    return hit;
}

void changeGlobalGravityPower::activatePower() {
    if (const RayHit hit = shoot()) makeFloorOf(hit);
}

void changeGlobalGravityPower::activateSecondaryPower() {
    const RayHit hit = shoot();
    if (!hit) return;
    if (changeGlobalGravityOnSecondaryPowerActive) makeFloorOf(hit);
    if (changeGravityOnCharacter) gravityManager->changeGravityDirectionDirectly(hit.normal, true);
    if (changeGravityOnVehicles)
        for (const Ref<vehicleGravityControl>& vehicle : findAllComponents<vehicleGravityControl>())
            vehicle->rotateVehicleToLandSurface(hit.normal);
    if (!pushNPCS) return;
    // Motors are told by message name, so each object's own handler decides what the normal does
    // to it.
    for (const Ref<playerController>& motor : findAllComponents<playerController>())
        if (!ignoreTagList.contains(motor->object->tag())) motor->object->send(messageNameToSend, hit.normal);
}

} // namespace game
