#include "vehicles/weapons/vehicle_laser.h"

#include "damage/router/apply_damage.h"
#include "platform/render/line_renderer.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/weapons/past_own_vehicle.h"

namespace game {

COMPONENT(vehicleLaser, BASE(laser),
          FIELDS(layer, hitParticles, hitSparks, vehicle, vehicleCamera, (laserDamage, "hit points")),
          STATE(hit, working, mainCameraTransform, vehicleCameraManager, vehicleHUD, currentDriver, laserPosition),
          METHODS(changeLaserState));

namespace {

/// A beam that meets nothing reaches this far, in metres.
constexpr float openBeamLength = 1000;
/// The hit effect stands this share of the way back toward the beam, so that the surface does not cut it.
constexpr float effectLift = 0.02f;

} // namespace

void vehicleLaser::onStart() {
    vehicleHUD = vehicle->get<vehicleHUDManager>();
    vehicleCameraManager = vehicleCamera->get<vehicleCameraController>();
    changeLaserState(false);
}

void vehicleLaser::changeLaserState(bool state) {
    lRenderer->setEnabled(state);
    working = state;
    if (state)
        startSequence(laserAnimation());
    else
        showEffects(false);
    currentDriver = vehicleHUD->getCurrentDriver();
}

void vehicleLaser::showEffects(bool state) {
    hitSparks->setActive(state);
    hitParticles->setActive(state);
}

void vehicleLaser::onFrame() {
    if (!working) return;
    mainCameraTransform = vehicleCameraManager->getCurrentCameraTransform();
    // The beam passes through its own vehicle: it burns only what lies beyond.
    hit = castPastOwnVehicle(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer, vehicle);
    laserPosition = hit ? burn(hit) : shineIntoDistance();
    lRenderer->points = {object->position(), laserPosition};
    animateLaser();
}

Vec3 vehicleLaser::burn(const RayHit& target) {
    object->lookAt(target.point);
    applyDamage::checkHealth(object, target.object, laserDamage, -object->forward(), target.point - target.normal / 4,
                             currentDriver, true, true);
    laserDistance = target.distance;
    showEffects(true);
    hitParticles->setPose(target.point + (object->position() - target.point) * effectLift, Quat::identity);
    // The sparks fly where the beam burns, whichever object they hang from.
    hitSparks->setPose(target.point, Quat::look(target.normal, object->up()));
    return target.point;
}

Vec3 vehicleLaser::shineIntoDistance() {
    showEffects(false);
    laserDistance = openBeamLength;
    object->setRotation(Quat::look(mainCameraTransform->forward()));
    return object->position() + object->forward() * openBeamLength;
}

} // namespace game
