// Hard collisions: riders thrown out, damage to the vehicle and to what it hits, and shaken riders.

#include "damage/ragdoll/ragdoll_activator.h"
#include "damage/router/apply_damage.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

namespace {

constexpr float passengerCollidersSeconds = 1; ///< Thrown riders pass through the vehicle this long.

Ref<Collider> mainColliderOf(Ref<SceneObject> character) {
    const Ref<playerController> controller = character->get<playerController>();
    return controller ? controller->getMainCollider() : character->get<Collider>();
}

} // namespace

void vehicleHUDManager::onContactEnter(const Contact& contact) {
    if (contact.points.empty()) return;
    const Vec3 point = contact.points[0].point;
    const float speed = contact.relativeVelocity.length();
    const Vec3 fromBody = (point - object->position()).normalized();
    const bool aboard = !passengers().empty();

    if (aboard && launchDriverOnCollision && speed > minCollisionVelocityToLaunch) {
        const Vec3 offset = launchDirectionOffset == Vec3::zero
                                ? Vec3::zero
                                : object->right() * launchDirectionOffset.x + object->up() * launchDirectionOffset.y +
                                      object->forward() * launchDirectionOffset.z;
        Vec3 direction = (point + offset - object->position()).normalized();
        if (extraCollisionForce > 1) direction *= extraCollisionForce;
        launchCharacterOnVehicleCollision(direction, speed);
    }
    if (receiveDamageFromCollision && speed > minVelocityToDamageCollision) {
        const float base = useCurrentVelocityAsDamage ? speed : defaultDamageCollision;
        const float amount = collisionDamageMultiplier > 0 ? base * collisionDamageMultiplier : base;
        applyDamage::checkHealth(object, object, amount, fromBody, point, object, false, true);
    }
    if (damageObjectsOnCollision && mainRigidbody->velocity().length() > minVelocityToDamage)
        applyDamage::checkHealth(object, contact.object, speed * damageMultiplierOnCollision, contact.points[0].normal,
                                 point, object, false, true);
    if (aboard && IKDrivingManager->addCollisionForceDirectionToPassengers)
        IKDrivingManager->setCollisionForceDirectionToPassengers(fromBody * speed);
}

void vehicleHUDManager::launchCharacterOnVehicleCollision(Vec3 collisionDirection, float collisionVelocity) {
    const Ref<SceneObject> driver = IKDrivingManager->getcurrentDriver();
    const bool sparesDriver = IKDrivingManager->getCanBeDrivenRemotelyValue();
    for (const Ref<SceneObject>& character : passengers()) {
        if (sparesDriver && character == driver) continue;
        manualStartOrStopVehicle(false, character);
        if (!character) continue;

        // The ragdoll takes the throw; without one a trigger collider would drop the body through the world.
        if (character->get<ragdollActivator>()) mainColliderOf(character)->setTrigger(true);
        if (const Ref<usingDevicesSystem> devices = character->get<usingDevicesSystem>()) {
            devices->removeDeviceFromListExternalCall(object);
            devices->removeCurrentVehicle(object);
            devices->disableIcon();
        }
        if (ignoreRagdollCollider) character->send("ignoreCollisionWithBodyColliderList", colliderParts);
        character->send("pushFullCharacter", collisionDirection);
        if (applyDamageToDriver) {
            const float amount = useCollisionVelocityAsDamage ? collisionVelocity : collisionDamageAmount;
            applyDamage::checkHealth(object, character, amount, collisionDirection, character->position(), object,
                                     false, true);
        }
    }
}

void vehicleHUDManager::ejectFromVehicle() {
    announce(eventOnGetOff);
    disableUnlockedCursor();
    for (const Ref<SceneObject>& passenger : passengers())
        previousPassengerSceneObjectList.add(passenger);
    checkIgnorPassengersCollidersState();
    IKDrivingManager->ejectVehiclePassengersOnSelfDestruct(ejectPassengerFoce);
    passengerGettingOnOffEvent();
    passengersOnVehicle = false;
    if (isBeingDriven) toggleDrivenState();
}

void vehicleHUDManager::ejectFromVehicleWithFreeFloatingMode() {
    IKDrivingManager->setActivateFreeFloatingModeOnEjectEnabledState(true);
    ejectFromVehicle();
}

void vehicleHUDManager::checkIgnorPassengersCollidersState() {
    restart(CollidersStateRoutine, ignorePassengerCollidersForAWhile());
}

Sequence vehicleHUDManager::ignorePassengerCollidersForAWhile() {
    changeIgnorePassengerCollidersState(true);
    co_await seconds(passengerCollidersSeconds);
    changeIgnorePassengerCollidersState(false);
}

void vehicleHUDManager::changeIgnorePassengerCollidersState(bool state) {
    List<Ref<Collider>> riders;
    for (const Ref<SceneObject>& character : previousPassengerSceneObjectList)
        if (character)
            if (const Ref<Collider> collider = mainColliderOf(character)) riders.add(collider);
    for (const Ref<Collider>& part : colliderParts) {
        if (!checkNotChildOfPassenger(previousPassengerSceneObjectList, part->object)) continue;
        for (const Ref<Collider>& rider : riders)
            part->ignore(rider, state);
    }
}

} // namespace game
