/*
 * Puts the player into a vehicle cloned from newVehicleTemplate and takes them out again, both
 * through the device system. The first entry clones and prepares the vehicle over several frames;
 * later ones go straight to placing and showing it. Entering is a sequence that spans frames,
 * while leaving finishes in one call. The vehicle's active flag is the record of the current mode.
 */
#include "movement/sphere/player_sphere_mode_system.h"

#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/physics/collider.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

COMPONENT(playerSphereModeSystem,
          FIELDS(sphereModeEnabled, newVehicleTemplate, playerManager, gravityManager, usingDevicesManager,
                 playerCollider),
          METHODS(setSphereModeActiveState));

void playerSphereModeSystem::setSphereModeActiveState(bool state) {
    if (!sphereModeEnabled || !playerManager->canUseSphereMode) return;
    // Using the device toggles the seat, so a repeated request would do the opposite of what it asks.
    if (entering.isRunning() || state == (sphereVehicle && sphereVehicle->isActiveSelf())) return;
    // A missing vehicle counts as off in the check above, so leave() runs only with one that
    // exists and is active.
    if (state)
        entering = startSequence(enter());
    else
        leave();
}

Sequence playerSphereModeSystem::createSphere() {
    constexpr Vec3 outOfSight{1000, 1000, 1000};
    sphereVehicleParent = clone(newVehicleTemplate, outOfSight, Quat::identity);
    co_await nextFrame(); // Its components start.

    vehicleGravityManager = sphereVehicleParent->getInChildren<vehicleGravityControl>();
    vehicleManager = sphereVehicleParent->get<IKDrivingSystem>()->getHUDManager();
    sphereVehicle = vehicleManager->object;
    vehicleCamera = vehicleManager->getVehicleCameraController()->object;
    sphereVehicleCollider = sphereVehicle->get<Collider>();
    // The down force rests for the frame in which the vehicle is hidden and loses its collider.
    vehicleGravityManager->pauseDownForce(true);
    sphereVehicle->setActive(false);
    sphereVehicleCollider->setEnabled(false);
    co_await nextFrame();
    vehicleGravityManager->pauseDownForce(false);
    co_await nextFrame();
}

Sequence playerSphereModeSystem::enter() {
    if (!sphereVehicleParent) co_await createSphere();
    if (!sphereVehicle) co_return;

    // One unit along the player's own up, whichever way that points: from (0, 5, 0) with up (0, 1,
    // 0) it is (0, 6, 0).
    const Vec3 place = object->position() + object->up();
    vehicleGravityManager->setCustomNormal(gravityManager->getCurrentNormal());
    sphereVehicle->setPosition(place);
    vehicleCamera->setPosition(place);
    playerManager->enableOrDisableSphereMode(true);
    sphereVehicle->setActive(true);
    vehicleManager->onTriggerEnter(playerCollider);
    co_await nextFrame();

    // A frame has passed, and the vehicle may have been destroyed in it.
    if (!sphereVehicle) co_return;
    // The vehicle is listed and made current before useDevice(), which takes no argument and so
    // depends on what these calls have set.
    usingDevicesManager->addDeviceToList(sphereVehicle);
    usingDevicesManager->getclosestDevice();
    usingDevicesManager->setCurrentVehicle(sphereVehicle);
    usingDevicesManager->useDevice();
    usingDevicesManager->setUseDeviceButtonEnabledState(false);
}

void playerSphereModeSystem::leave() {
    sphereVehicle->setRotation(vehicleCamera->rotation());
    playerManager->enableOrDisableSphereMode(false);
    // The seat is a toggle, so this call gets the player out. It comes before the vehicle is
    // dropped from the devices and hidden.
    usingDevicesManager->useDevice();
    usingDevicesManager->checkTriggerInfo(sphereVehicleCollider, false);
    usingDevicesManager->removeCurrentVehicle(sphereVehicle);
    sphereVehicle->setActive(false);
    usingDevicesManager->setUseDeviceButtonEnabledState(true);
}

} // namespace game
