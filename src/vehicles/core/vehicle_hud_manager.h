#pragma once

#include "devices/effects/audio_source_info.h"
#include "game.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "vehicles/panels/vehicle_hud_info.h"

namespace platform {
class Collider;
class ParticleEmitter;
class Renderer;
class Slider;
class SoundSource;
class Text;
} // namespace platform

namespace game {

class IKDrivingSystem;
class audioClipBip;
class damageInScreen;
class decalManager;
class mapObjectInformation;
class playerCamera;
class useInventoryObject;
class vehicleCameraController;
class vehicleDamageReceiver;
class vehicleGravityControl;
class vehicleInterface;
class vehicleWeaponSystem;

/// The one component on every vehicle's body, whatever drives it: health, boost and fuel, damage and destruction,
/// the vehicle's end of the device protocol and the driver's HUD. It never calls the controller: the scene wires the
/// controller to its event lists (see vehicles/core/vehicle_controller.h), and the controller calls back for boost,
/// fuel, the speed read-out and the horn.
class vehicleHUDManager : public Component {
public:
    /// A weak spot: hits count for the nearest one.
    struct damageReceiverInfo {
        std::string name;
        Ref<Transform> spotTransform;
        float damageMultiplier = 0;
        bool killedWithOneShoot = false;
        bool needMinValueToBeKilled = false;
        float minValueToBeKilled = 0;
        bool sendFunctionWhenDamage = false;
        bool sendFunctionWhenDie = false;
        EventList damageFunction;
        bool useHealthAmountOnSpot = false;
        float healhtAmountOnSpot = 0; ///< The spot's own health, which hits smaller than the vehicle's health consume.
        bool killCharacterOnEmtpyHealthAmountOnSpot = false;
        EventList eventOnEmtpyHealthAmountOnSpot;
        bool healthAmountOnSpotEmtpy = false;
        Ref<vehicleDamageReceiver> vehicleDamageReceiverManager;
    };

    struct advancedSettingsClass {
        List<Shared<damageReceiverInfo>> damageReceiverList;
        bool showGizmo = false;
        Color gizmoLabelColor = Color::clear;
        float alphaColor = 0;
        float gizmoRadius = 0;
    };

    // Stats. Each start value is also the maximum; the aux value is the stat with what pickups have reserved.

    std::string vehicleName;
    float healthAmount = 0;
    float boostAmount = 0; ///< The vehicle's energy, to other systems.
    bool vehicleUseFuel = false;
    float fuelAmount = 0;
    bool destroyed = false; ///< Once health reached 0; never reset.

    bool regenerateHealth = false;
    bool constantHealthRegenerate = false; ///< Continuous rather than in steps.
    float regenerateHealthSpeed = 0;       ///< A second, when continuous.
    float regenerateHealthTime = 0;        ///< Seconds after the last damage, and between steps.
    float regenerateHealthAmount = 0;      ///< A step.
    bool regenerateBoost = false;
    bool constantBoostRegenerate = false;
    float regenerateBoostSpeed = 0;
    float regenerateBoostTime = 0; ///< After the last boost used.
    float regenerateBoostAmount = 0;
    bool infiniteBoost = false;
    float boostUseRate = 0; ///< A second of boosting.
    bool infiniteFuel = false;
    float fuelUseRate = 0; ///< A second of throttle.
    bool regenerateFuel = false;
    bool constantFuelRegenerate = false;
    float regenerateFuelSpeed = 0;
    float regenerateFuelTime = 0; ///< After the last fuel used.
    float regenerateFuelAmount = 0;
    Ref<SceneObject> gasTankSceneObject; ///< The refuelling point; its trigger is on only while the tank is not full.
    bool invincible = false;

    float maxhealthAmount = 0;
    float auxHealthAmount = 0;
    float lastDamageTime = 0; ///< Game time, s.
    float maxBoostAmount = 0;
    float auxPowerAmount = 0;
    float lastBoostTime = 0;
    float maxFuelAmount = 0;
    float auxFuelAmount = 0;
    float lastFuelTime = 0;

    void getHealth(float amount);
    void getEnergy(float amount);
    void getFuel(float amount);
    void removeEnergy(float amount);
    void removeFuel(float amount);
    /// Every frame while boosting; false ends the boost.
    bool useBoost(bool moving);
    /// Every frame while throttle is applied; false makes the controller cut it and stop the engine.
    bool useFuel();
    bool hasFuel() const { return fuelAmount > 0; }
    /// Wired to the refuelling point's box.
    void refillFuelTank();
    void setInvencibleState(bool state) { invincible = state; }
    void setInfiniteEnergyState(bool state) { infiniteBoost = state; }
    void setInfiniteFuelState(bool state) { infiniteFuel = state; }

    float getCurrentHealthAmount() const { return healthAmount; }
    float getMaxHealthAmount() const { return maxhealthAmount; }
    float getAuxHealthAmount() const { return auxHealthAmount; }
    float getHealthAmountToLimit() const { return maxhealthAmount - auxHealthAmount; }
    void addAuxHealthAmount(float amount) { auxHealthAmount += amount; }
    float getCurrentEnergyAmount() const { return boostAmount; }
    float getMaxEnergyAmount() const { return maxBoostAmount; }
    float getAuxEnergyAmount() const { return auxPowerAmount; }
    float getEnergyAmountToLimit() const { return maxBoostAmount - auxPowerAmount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    float getCurrentFuelAmount() const { return fuelAmount; }
    float getMaxFuelAmount() const { return maxFuelAmount; }
    float getAuxFuelAmount() const { return auxFuelAmount; }
    float getFuelAmountToLimit() const { return maxFuelAmount - auxFuelAmount; }
    void addAuxFuelAmount(float amount) { auxFuelAmount += amount; }

    // Damage and destruction.

    Asset<SoundClip> destroyedSound;
    Ref<SoundSource> destroyedSource;
    Ref<SceneObject> damageParticles;          ///< Parent of the fire shown when badly damaged.
    Ref<SceneObject> destroyedParticles;       ///< The explosion, made at destruction.
    float healthPercentageDamageParticles = 0; ///< Fire shows at or below this share of the maximum health.
    float extraGrabDistance = 0;               ///< Metres added to the hold distance when a character grabs it.
    Ref<Transform> placeToShoot;
    float timeToFadePieces = 3;                ///< Seconds after destruction before the debris fades.
    Shader destroyedMeshShader = Shader::none; ///< Given to the debris; none takes the see-through shader.
    advancedSettingsClass advancedSettings;
    bool useWeakSpots = false;
    float vehicleExplosionForce = 500;
    float vehicleExplosionRadius = 50; ///< Metres.
    ForceMode vehicleExplosionForceMode = ForceMode::impulse;
    List<Asset<Material>> rendererParts;        ///< Debris being faded.
    List<Ref<SceneObject>> projectilesReceived; ///< Count once, until 3 s after the last damage.
    List<Ref<ParticleEmitter>> fireParticles;
    List<Ref<Collider>> colliderParts; ///< The vehicle's own solid colliders.
    List<Ref<vehicleDamageReceiver>> vehicleDamageReceiverList;
    List<Ref<Renderer>> vehicleRendererList; ///< The debris there may be.
    bool vehicleDisabled = false;            ///< The wreck has been removed.
    int lastWeakSpotIndex = -1;
    SequenceHandle damageOverTimeRoutine;

    /// The damage routines' entry. `bulletOwner` is not consulted; `projectile` counts once (see
    /// `projectilesReceived`).
    void setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                   Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot);
    void damageVehicle(float amount);
    /// A kill. Unlike self-inflicted damage, kills are never held back by the projectile list.
    void destroyVehicle();
    void killByButton() { destroyVehicle(); }
    /// Removes the vehicle's three objects with no explosion.
    void destroyVehicleAtOnce();
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate, bool damageOverTimeToDeath);
    void stopDamageOverTime() { damageOverTimeRoutine.stop(); }
    bool vehicleIsDestroyed() const { return destroyed; }

    // Getting on and off.

    LayerMask layer;              ///< What blocks getting off, and what the landing probe finds.
    LayerMask layerForPassengers; ///< Trigger contacts on these layers go to the seats.
    bool usedByAI = false;        ///< Driven by the computer from the start; the controllers read it too.
    Ref<Transform> passengersParent;
    bool isBeingDriven = false;
    bool passengersOnVehicle = false;
    Ref<SceneObject> currentPassenger;      ///< Named by the device system just before "activateDevice".
    bool vehicleSetAsChildOfParent = false; ///< It rides a moving platform.

    void setCurrentPassenger(Ref<SceneObject> passenger) { currentPassenger = passenger; }
    void activateDevice();
    void manualStartOrStopVehicle(bool state, Ref<SceneObject> passenger);
    /// Public: the player's sphere mode passes its own trigger contacts here.
    void onTriggerEnter(Ref<Collider> collider) override;
    void onTriggerExit(Ref<Collider> collider) override;
    bool isVehicleBeingDriven() const { return isBeingDriven; }
    bool isVehicleFull() const;
    Ref<SceneObject> getCurrentDriver() const;
    Ref<IKDrivingSystem> getIKDrivingSystem() const { return IKDrivingManager; }

    // The player's HUD, bound by the seats while a player drives.

    Ref<Slider> vehicleHealth;
    Ref<Slider> vehicleBoost;
    Ref<Slider> vehicleAmmo;
    Ref<Slider> vehicleFuel;
    Ref<Text> ammoAmountText;
    Ref<Text> weaponNameText;
    Ref<Text> currentSpeed;
    bool showVehicleHUD = true;
    bool showVehicleSpeed = true;
    vehicleHUDInfo::vehicleHUDElements currentHUDElements;
    Ref<vehicleHUDInfo> currentVehicleHUDInfo;

    void getHUDBars(Ref<vehicleHUDInfo> newVehicleHUDInfo, vehicleHUDInfo::vehicleHUDElements hudElements,
                    bool drivingState);
    void setWeaponState(bool state);
    void setWeaponName(std::string name, int ammoPerClip, int clipSize);
    void useAmmo(int clipSize, std::string remainAmmo);
    /// Every frame, from the controller: the read-out in its own units.
    void getSpeed(float speed, float maxSpeed);
    void getAmmo(std::string ammoName, int amount);
    bool showVehicleHUDActive() const { return showVehicleHUD; }
    vehicleHUDInfo::vehicleHUDElements getCurrentHUDElements() const { return currentHUDElements; }
    Ref<vehicleHUDInfo> getCurrentVehicleHUDInfo() const { return currentVehicleHUDInfo; }

    // Engine settings that the controllers read.

    bool canSetTurnOnState = false;
    bool autoTurnOnWhenGetOn = false;

    // Collisions, ejection and self-destruction.

    bool damageObjectsOnCollision = true;
    float damageMultiplierOnCollision = 1; ///< Damage to what it hits, per m/s of relative speed.
    float minVelocityToDamage = 20;        ///< m/s of its own.
    bool launchDriverOnCollision = false;
    float minCollisionVelocityToLaunch = 0; ///< m/s.
    Vec3 launchDirectionOffset;             ///< In the body's frame.
    float extraCollisionForce = 1.2f;       ///< Scales the throw direction when above 1.
    bool ignoreRagdollCollider = false;
    bool applyDamageToDriver = false;
    bool useCollisionVelocityAsDamage = false;
    float collisionDamageAmount = 0;
    float collisionDamageMultiplier = 0; ///< Of its own collision damage, when above 0.
    bool receiveDamageFromCollision = false;
    float minVelocityToDamageCollision = 0; ///< m/s.
    bool useCurrentVelocityAsDamage = false;
    float defaultDamageCollision = 0;
    bool canUseSelfDestruct = false;
    bool canStopSelfDestruction = false; ///< Not consulted: a second request always cancels.
    float selfDestructDelay = 0;         ///< Seconds.
    bool ejectPassengerOnSelfDestruct = false;
    float ejectPassengerFoce = 0;
    bool getOffPassengersOnSelfDestruct = false;
    bool canEjectFromVehicle = false;
    bool useHornToCallFriends = false;
    bool callOnlyFoundFriends = false;
    float radiusToCallFriends = 0; ///< Metres.
    bool useHornEvent = false;
    EventList hornEvent;
    bool canUnlockCursor = false;
    bool cursorUnlocked = false;
    List<Ref<SceneObject>> previousPassengerSceneObjectList; ///< Everyone ever ejected; it only grows.
    SequenceHandle CollidersStateRoutine;
    bool selfDestructionActivated = false;
    SequenceHandle selfDestructionRoutine;
    Ref<audioClipBip> selfDestructAudioClipBipManager;

    void onContactEnter(const Contact& contact) override;
    void launchCharacterOnVehicleCollision(Vec3 collisionDirection, float collisionVelocity);
    void ejectFromVehicle();
    void ejectFromVehicleWithFreeFloatingMode();
    void checkIgnorPassengersCollidersState();
    void changeIgnorePassengerCollidersState(bool state);
    /// False when `objectToCheck` is or lies below one of the listed objects.
    static bool checkNotChildOfPassenger(const List<Ref<SceneObject>>& passengerSceneObjectList,
                                         Ref<Transform> objectToCheck);
    void activateSelfDestruction();
    void activateHorn();
    void callToFriends();
    void setUnlockCursorState(bool state);
    void disableUnlockedCursor();
    void inputShowControlsMenu();
    void inputSelfDestruct();
    void inputEject();
    void inputEjectWithFreeFloatingMode();
    void inputUnLockCursor();
    void inputHoldOrReleaseSecondaryButton(bool holdingButton);

    // Announcements and the controller's lists (wired by the scene).

    bool useEventsOnStateChanged = false;
    EventList eventOnGetOn;
    EventList eventOnGetOff;
    EventList eventOnDestroyed;
    bool useJumpPlatformEvents = true;
    Event<Vec3> jumpPlatformEvent;
    Event<Vec3> jumpPlatformParableEvent;
    Event<float> setNewJumpPowerEvent;
    EventList setOriginalJumpPowerEvent;
    EventList passengerGettingOnOffEvent;
    /// Toggles the controller's driven state: wire it exactly once.
    EventList changeVehicleStateEvent;

    void useJumpPlatform(Vec3 direction);
    void useJumpPlatformParable(Vec3 direction);
    void useJumpPlatformWithKeyButton(bool state, float newJumpPower);

    // Its parts and neighbours, set in the scene.

    float vehicleRadius = 0; ///< What the computer's characters measure their distance by, m.
    List<audioSourceInfo> audioSourceList;
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<vehicleWeaponSystem> weaponsManager; ///< Optional.
    Ref<RigidBody> mainRigidbody;
    Ref<damageInScreen> damageInScreenManager;       ///< Optional.
    Ref<mapObjectInformation> mapInformationManager; ///< Optional.
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<useInventoryObject> gasTankManager;
    Ref<vehicleGravityControl> vehicleGravitymanager; ///< Optional.
    Ref<vehicleInterface> vehicleInterfaceManager;    ///< Optional.
    Ref<decalManager> impactDecalManager;
    List<std::string> impactDecalList; ///< Filled for authoring.
    int impactDecalIndex = 0;          ///< The kind of surface that a hit finds, in the scene's table of surfaces.
    std::string impactDecalName;       ///< Not consulted.
    bool getImpactListEveryFrame = false;
    bool useImpactSurface = false;
    bool showAdvancedSettings = false;

    float getVehicleRadius() const { return vehicleRadius; }
    Ref<Transform> getPlaceToShoot() const { return placeToShoot; }
    std::string getVehicleName() const { return vehicleName; }
    int getDecalImpactIndex() const { return impactDecalIndex; }
    Ref<vehicleCameraController> getVehicleCameraController() const { return vehicleCameraManager; }
    Ref<SoundSource> getAudioSourceElement(const std::string& name) const {
        return audioSourceList.find([&](const auto& entry) { return entry.audioSourceName == name; }).audioSource;
    }
    bool checkIfDetectSurfaceBelongToVehicle(Ref<Collider> collider) const { return colliderParts.contains(collider); }
    /// A camera zone changed the camera while driving.
    void setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager);
    void setVehicleAndCameraParent(Ref<Transform> newParent);
    void setVehicletAsChildOfParentState(bool state) { vehicleSetAsChildOfParent = state; }
    bool isVehicletAsChildOfParent() const { return vehicleSetAsChildOfParent; }
    void updateComponent() {}

    // Authoring: run once over a built vehicle, never in play.

    void setVehicleParts();
    void getAllDamageReceivers();
    void getImpactListInfo();
    /// Outside play: the weak spots, and their multipliers copied to their part colliders.
    void drawGizmos();

    void onStart() override;
    void onFrame() override;

private:
    void regenerate(bool on, bool constant, float rate, float delay, float step, float value, float maximum,
                    float& referenceTime, void (vehicleHUDManager::*give)(float));
    void updateFireEffects(float amount, bool damaging);
    void setSliderValue(Ref<Slider> slider, float value);
    void setGasTankTriggerState(bool state);
    int closestWeakSpot(Vec3 position) const;
    float applyWeakSpot(float amount, int spotIndex);
    void hurtSelf(float amount, bool damageConstant);
    void destroyAt(Vec3 position);
    void turnIntoDebris(Ref<Renderer> renderer, Vec3 position, const List<Ref<Collider>>& passengerColliders);
    void fadeDebris();
    void announce(const EventList& event) const;
    void toggleDrivenState();
    Vec3 currentNormal() const;
    List<Ref<SceneObject>> passengers() const;
    Sequence ignorePassengerCollidersForAWhile();
    Sequence selfDestructCountdown();
};

} // namespace game
