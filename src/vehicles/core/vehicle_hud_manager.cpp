/*
 * Sets up a vehicle's stats, regenerates them frame by frame, and gives the rest of the class its
 * small helpers for the driven state, events and seats. onStart turns the authored amounts into
 * maxima; onFrame then feeds health, boost and fuel through the same getHealth, getEnergy and
 * getFuel that the part receivers use, so clamping, bars and aux values are handled in one place.
 * Regeneration waits on the times of the last damage, boost and fuel use. The seat helpers accept
 * a vehicle without a seat system.
 */
#include "vehicles/core/vehicle_hud_manager.h"

#include "devices/effects/audio_clip_bip.h"
#include "hud/damage_in_screen.h"
#include "inventory/use/use_inventory_object.h"
#include "map/map_object_information.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/panels/vehicle_interface.h"
#include "vehicles/seats/ik_driving_system.h"
#include "vehicles/weapons/vehicle_weapon_system.h"
#include "weapons/impacts/decal_manager.h"

namespace game {

RECORD(vehicleHUDManager::damageReceiverInfo,
       FIELDS(name, spotTransform, damageMultiplier, killedWithOneShoot, needMinValueToBeKilled, minValueToBeKilled,
              sendFunctionWhenDamage, sendFunctionWhenDie, damageFunction, useHealthAmountOnSpot, healhtAmountOnSpot,
              killCharacterOnEmtpyHealthAmountOnSpot, eventOnEmtpyHealthAmountOnSpot, vehicleDamageReceiverManager),
       STATE(healthAmountOnSpotEmtpy));
RECORD(vehicleHUDManager::advancedSettingsClass,
       FIELDS(damageReceiverList, showGizmo, gizmoLabelColor, alphaColor, gizmoRadius));

// The names in these lists must match the header's members, odd spellings included. Under
// CODE_ONLY stand the three sequence handles, which refer to running routines rather than hold
// values.
COMPONENT(vehicleHUDManager,
          FIELDS(vehicleName, (healthAmount, "", 0), (boostAmount, "", 0), vehicleUseFuel, (fuelAmount, "", 0),
                 regenerateHealth, constantHealthRegenerate, (regenerateHealthSpeed, "/s", 0),
                 (regenerateHealthTime, "s", 0), (regenerateHealthAmount, "", 0), regenerateBoost,
                 constantBoostRegenerate, (regenerateBoostSpeed, "/s", 0), (regenerateBoostTime, "s", 0),
                 (regenerateBoostAmount, "", 0), infiniteBoost, (boostUseRate, "/s", 0), infiniteFuel,
                 (fuelUseRate, "/s", 0), regenerateFuel, constantFuelRegenerate, (regenerateFuelSpeed, "/s", 0),
                 (regenerateFuelTime, "s", 0), (regenerateFuelAmount, "", 0), gasTankSceneObject, invincible,
                 destroyedSound, destroyedSource, layer, layerForPassengers, damageParticles, destroyedParticles,
                 (healthPercentageDamageParticles, "%", 0, 100), (extraGrabDistance, "m"), placeToShoot,
                 (timeToFadePieces, "s", 0), destroyedMeshShader, advancedSettings, damageObjectsOnCollision,
                 (damageMultiplierOnCollision, "", 0), (minVelocityToDamage, "m/s", 0), useWeakSpots, vehicleHealth,
                 vehicleBoost, vehicleAmmo, vehicleFuel, canSetTurnOnState, autoTurnOnWhenGetOn,
                 launchDriverOnCollision, (minCollisionVelocityToLaunch, "m/s", 0), launchDirectionOffset,
                 extraCollisionForce, ignoreRagdollCollider, applyDamageToDriver, useCollisionVelocityAsDamage,
                 (collisionDamageAmount, "", 0), collisionDamageMultiplier, receiveDamageFromCollision,
                 (minVelocityToDamageCollision, "m/s", 0), useCurrentVelocityAsDamage, (defaultDamageCollision, "", 0),
                 (vehicleRadius, "m", 0), audioSourceList, usedByAI, passengersParent, showVehicleHUD, showVehicleSpeed,
                 canUseSelfDestruct, canStopSelfDestruction, (selfDestructDelay, "s", 0), ejectPassengerOnSelfDestruct,
                 ejectPassengerFoce, getOffPassengersOnSelfDestruct, canEjectFromVehicle, useHornToCallFriends,
                 callOnlyFoundFriends, (radiusToCallFriends, "m", 0), useHornEvent, hornEvent, canUnlockCursor,
                 useEventsOnStateChanged, eventOnGetOn, eventOnGetOff, eventOnDestroyed, useJumpPlatformEvents,
                 jumpPlatformEvent, jumpPlatformParableEvent, setNewJumpPowerEvent, setOriginalJumpPowerEvent,
                 passengerGettingOnOffEvent, changeVehicleStateEvent, vehicleExplosionForce,
                 (vehicleExplosionRadius, "m", 0), vehicleExplosionForceMode, colliderParts, fireParticles,
                 vehicleDamageReceiverList, vehicleRendererList, ammoAmountText, weaponNameText, currentSpeed,
                 IKDrivingManager, weaponsManager, mainRigidbody, damageInScreenManager, mapInformationManager,
                 vehicleCameraManager, gasTankManager, vehicleGravitymanager, vehicleInterfaceManager,
                 impactDecalManager, impactDecalList, (impactDecalIndex, "", -2), impactDecalName,
                 getImpactListEveryFrame, useImpactSurface, showAdvancedSettings),
          STATE(destroyed, isBeingDriven, passengersOnVehicle, cursorUnlocked, rendererParts, projectilesReceived,
                previousPassengerSceneObjectList, (lastDamageTime, "s"), maxhealthAmount, auxHealthAmount,
                (lastBoostTime, "s"), maxBoostAmount, auxPowerAmount, (lastFuelTime, "s"), maxFuelAmount, auxFuelAmount,
                vehicleDisabled, selfDestructionActivated, currentHUDElements, currentVehicleHUDInfo,
                selfDestructAudioClipBipManager, lastWeakSpotIndex, currentPassenger, vehicleSetAsChildOfParent),
          CODE_ONLY(damageOverTimeRoutine, CollidersStateRoutine, selfDestructionRoutine),
          METHODS(activateDevice, setCurrentPassenger, getHealth, getEnergy, getFuel, removeEnergy, removeFuel,
                  refillFuelTank, setInvencibleState, setInfiniteEnergyState, setInfiniteFuelState, addAuxHealthAmount,
                  addAuxEnergyAmount, addAuxFuelAmount, damageVehicle, destroyVehicle, killByButton,
                  destroyVehicleAtOnce, stopDamageOverTime, setWeaponState, useJumpPlatform, useJumpPlatformParable,
                  ejectFromVehicle, ejectFromVehicleWithFreeFloatingMode, checkIgnorPassengersCollidersState,
                  changeIgnorePassengerCollidersState, activateSelfDestruction, activateHorn, callToFriends,
                  setUnlockCursorState, disableUnlockedCursor, inputShowControlsMenu, inputSelfDestruct, inputEject,
                  inputEjectWithFreeFloatingMode, inputUnLockCursor, inputHoldOrReleaseSecondaryButton,
                  setVehicleAndCameraParent, setVehicletAsChildOfParentState, setVehicleParts, getAllDamageReceivers,
                  getImpactListInfo, drawGizmos, updateComponent));

namespace {

// Counted from the last damage and not per projectile: with damage at 10 s the list is emptied
// once the clock passes 13 s.
constexpr float projectileMemorySeconds = 3;

} // namespace

void vehicleHUDManager::onStart() {
    // The authored amounts double as maxima, so this has to run before anything changes them; a
    // stat authored as 0 has a maximum of 0 and cannot be refilled.
    maxhealthAmount = auxHealthAmount = healthAmount;
    maxBoostAmount = auxPowerAmount = boostAmount;
    maxFuelAmount = auxFuelAmount = fuelAmount;
    if (damageParticles)
        for (const Ref<ParticleEmitter>& fire : fireParticles)
            fire->object->setActive(false);
    // The tank starts full by definition, so there is nothing to refuel yet; removeFuel and
    // useFuel switch the trigger on.
    setGasTankTriggerState(false);
    // A computer-driven vehicle is driven from the start with no one getting on. This comes last
    // so that a controller woken by the list finds the maxima set.
    if (usedByAI) toggleDrivenState();
}

void vehicleHUDManager::onFrame() {
    // A parked vehicle regains nothing, although the delays go on running out in the meantime.
    if (isBeingDriven) {
        regenerate(regenerateHealth, constantHealthRegenerate, regenerateHealthSpeed, regenerateHealthTime,
                   regenerateHealthAmount, healthAmount, maxhealthAmount, lastDamageTime,
                   &vehicleHUDManager::getHealth);
        regenerate(regenerateBoost, constantBoostRegenerate, regenerateBoostSpeed, regenerateBoostTime,
                   regenerateBoostAmount, boostAmount, maxBoostAmount, lastBoostTime, &vehicleHUDManager::getEnergy);
        regenerate(regenerateFuel, constantFuelRegenerate, regenerateFuelSpeed, regenerateFuelTime,
                   regenerateFuelAmount, fuelAmount, maxFuelAmount, lastFuelTime, &vehicleHUDManager::getFuel);
    }
    if (Clock::now() > lastDamageTime + projectileMemorySeconds) projectilesReceived.clear();
    if (destroyed && !vehicleDisabled) fadeDebris();
}

// Shared by the three stats; give is the stat's own method, which clamps at the maximum. Constant
// mode adds rate times frame time on each frame after the delay: 4 a second over 0.02 s gives
// 0.08. Step mode adds one step and waits the delay again: with a delay of 5 s and damage at 20 s,
// steps come just after 25 s and just after 30 s.
void vehicleHUDManager::regenerate(bool on, bool constant, float rate, float delay, float step, float value,
                                   float maximum, float& referenceTime, void (vehicleHUDManager::*give)(float)) {
    if (!on || destroyed || value >= maximum || Clock::now() <= referenceTime + delay) return;
    if (constant) {
        if (rate > 0) (this->*give)(Clock::frameTime() * rate);
        return;
    }
    (this->*give)(step);
    // Written through the reference, so for health this moves lastDamageTime itself, and the 3 s
    // before projectilesReceived is emptied start over with each step.
    referenceTime = Clock::now();
}

void vehicleHUDManager::toggleDrivenState() {
    // Flipped before the list runs, so a controller that reads isBeingDriven during the call sees
    // the new state. The list carries no state and the controller toggles its own, so changing the
    // flag without this call would let the two drift apart.
    isBeingDriven = !isBeingDriven;
    changeVehicleStateEvent();
}

// Silent unless useEventsOnStateChanged is on. toggleDrivenState calls the controller's list
// directly instead, so this switch does not cut off driving.
void vehicleHUDManager::announce(const EventList& event) const {
    if (useEventsOnStateChanged && event.wiredCount() > 0) event();
}

// World up stands in where there is no gravity control.
Vec3 vehicleHUDManager::currentNormal() const {
    return vehicleGravitymanager ? vehicleGravitymanager->getCurrentNormal() : Vec3::up;
}

// Without a seat system the list is empty, so callers can loop or search without a test of their
// own.
List<Ref<SceneObject>> vehicleHUDManager::passengers() const {
    return IKDrivingManager ? IKDrivingManager->getPassengerSceneObjectList() : List<Ref<SceneObject>>{};
}

bool vehicleHUDManager::isVehicleFull() const { return IKDrivingManager && IKDrivingManager->isVehicleFull(); }

// Null when there is no seat system, so callers have to check before use.
Ref<SceneObject> vehicleHUDManager::getCurrentDriver() const {
    return IKDrivingManager ? IKDrivingManager->getcurrentDriver() : nullptr;
}

} // namespace game
