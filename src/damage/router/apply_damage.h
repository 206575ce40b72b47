#pragma once

#include "damage/health/health.h"
#include "game.h"
#include "platform/physics/rigid_body.h"

namespace platform {
class SoundSource;
}

namespace game {

class playerController;
class playerWeaponsManager;
class vehicleHUDManager;
class vehicleWeaponSystem;

/// A blast or a pull. Everything inside the sphere takes the whole damage, however far from the centre it is.
struct Explosion {
    Vec3 explosionPosition;
    float explosionRadius = 0;
    bool userLayerMask = false; ///< Only `layerToSearch` is reached.
    LayerMask layerToSearch;
    Ref<SceneObject> explosionOwner;
    bool canDamageProjectileOwner = false;
    Ref<SceneObject> projectileSceneObject; ///< Its local scale shapes the pull of an implosion.
    bool killObjectsInRadius = false;
    bool isExplosive = false;
    bool isImplosive = false;
    float explosionDamage = 0;
    bool pushCharacters = false;
    bool applyExplosionForceToVehicles = false;
    float explosionForceToVehiclesMultiplier = 0;
    float explosionForce = 0; ///< For each kilogram of a body.
    ForceMode forceMode = ForceMode::force;
    bool checkObjectsInsideExplosionOwner = false; ///< Spares `explosionOwnerTransform` and all below it.
    Ref<Transform> explosionOwnerTransform;
};

/// The one door through which anything is hurt, healed, refilled or pushed. Hand it the object that was hit: it looks
/// on that very object, not above or below, for a component that can take the effect. With none, or with no object,
/// nothing happens and a query answers 0, false or nothing.
class applyDamage {
public:
    // Damage. Unless it is constant, one projectile hurts a target only once.

    static void checkHealth(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, float damageAmount,
                            Vec3 direction, Vec3 position, Ref<SceneObject> projectileOwner, bool damageConstant,
                            bool searchClosestWeakSpot);
    /// The same, but passes over a `health` without a receiver. True when something took the damage.
    static bool checkCanBeDamage(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, float damageAmount,
                                 Vec3 direction, Vec3 position, Ref<SceneObject> projectileOwner, bool damageConstant,
                                 bool searchClosestWeakSpot);
    static void killCharacter(Ref<SceneObject> projectile, Ref<SceneObject> objectToDamage, Vec3 direction,
                              Vec3 position, Ref<SceneObject> attacker, bool damageConstant);
    static void setDamageTargetOverTimeState(Ref<SceneObject> objectToDamage, float damageOverTimeDelay,
                                             float damageOverTimeDuration, float damageOverTimeAmount,
                                             float damageOverTimeRate, bool damageOverTimeToDeath);
    static void removeDamagetTargetOverTimeState(Ref<SceneObject> objectToDamage);
    static void sedateCharacter(Ref<SceneObject> objectToDamage, Vec3 position, float sedateDelay,
                                bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage, float sedateDuration);

    // Health, energy and fuel. An "aux" amount includes what pickups have reserved but not yet delivered, and the
    // "ToPick" operations reserve as much of an offer as fits.

    static void setHeal(float healAmount, Ref<SceneObject> objectToHeal);
    static bool checkIfDead(Ref<SceneObject> objectToCheck);
    static bool checkIfMaxHealth(Ref<SceneObject> objectToCheck);
    static float getCurrentHealthAmount(Ref<SceneObject> character);
    static float getMaxHealthAmount(Ref<SceneObject> character);
    static float getAuxHealthAmount(Ref<SceneObject> character);
    static void addAuxHealthAmount(Ref<SceneObject> character, float amount);
    static float getHealthAmountToPick(Ref<SceneObject> character, float amount);

    static void setEnergy(float energyAmount, Ref<SceneObject> objectToRecharge);
    static void removeEnergy(float energyAmount, Ref<SceneObject> objectToRecharge);
    static bool checkIfMaxEnergy(Ref<SceneObject> character);
    static float getCurrentEnergyAmount(Ref<SceneObject> character);
    static float getMaxEnergyAmount(Ref<SceneObject> character);
    static float getAuxEnergyAmount(Ref<SceneObject> character);
    static void addAuxEnergyAmount(Ref<SceneObject> character, float amount);
    static float getEnergyAmountToPick(Ref<SceneObject> character, float amount);

    static void setFuel(float fuelAmount, Ref<SceneObject> vehicle);
    static void removeFuel(float fuelAmount, Ref<SceneObject> vehicle);
    static bool checkIfMaxFuel(Ref<SceneObject> vehicle);
    static float getCurrentFuelAmount(Ref<SceneObject> vehicle);
    static float getMaxFuelAmount(Ref<SceneObject> vehicle);
    static float getAuxFuelAmount(Ref<SceneObject> vehicle);
    static void addAuxFuelAmount(Ref<SceneObject> vehicle, float amount);
    static float getFuelAmountToPick(Ref<SceneObject> vehicle, float amount);

    static int getPlayerWeaponAmmoAmountToPick(Ref<playerWeaponsManager> weaponsManager, const std::string& weaponName,
                                               int ammoAmuntToAdd);
    static int getVehicleWeaponAmmoAmountToPick(Ref<vehicleWeaponSystem> weaponsManager, const std::string& weaponName,
                                                int ammoAmuntToAdd);

    // What an object is.

    static bool isCharacter(Ref<SceneObject> objectToCheck);
    static bool isVehicle(Ref<SceneObject> objectToCheck);
    /// The owner of a body part or a vehicle part.
    static Ref<SceneObject> getCharacterOrVehicle(Ref<SceneObject> objectToCheck);
    static Ref<SceneObject> getVehicle(Ref<SceneObject> objectToCheck);
    static Ref<vehicleHUDManager> getVehicleHUDManager(Ref<SceneObject> objectToCheck);
    static Ref<playerController> getPlayerControllerComponent(Ref<SceneObject> objectToCheck);
    /// -1 for anything but a character with a motor.
    static float getCharacterHeight(Ref<SceneObject> objectToCheck);
    static List<Shared<health::weakSpot>> getCharacterWeakSpotList(Ref<SceneObject> objectToCheck);
    static Ref<Transform> getPlaceToShoot(Ref<SceneObject> objectToDamage);
    static Ref<SceneObject> getPlaceToShootSceneObject(Ref<SceneObject> objectToDamage);
    static Ref<SoundSource> getAudioSource(Ref<SceneObject> objectToCheck, const std::string& audioSourceName);

    // Forces and noise.

    /// Whether a plain force may move the object's own body. It may not move a living character.
    static bool canApplyForce(Ref<SceneObject> objectToCheck);
    /// The body that a hit on this object should push, if any. It pushes nothing itself.
    static Ref<RigidBody> applyForce(Ref<SceneObject> objectToCheck);
    static void pushCharacter(Ref<SceneObject> character, Vec3 direction);
    static bool checkIfCharacterCanBePushedOnExplosions(Ref<SceneObject> character);
    static void pushRagdoll(Ref<SceneObject> character, Vec3 direction);
    /// Loose bodies and the dead get `pushCharacterForce`; the living fall with `pushCharacterRagdollForce`.
    static void pushAnyCharacter(Ref<SceneObject> character, float pushCharacterForce, float pushCharacterRagdollForce,
                                 Vec3 direction);
    static void setExplosion(const Explosion& explosion);
    static void sendNoiseSignal(float noiseRadius, Vec3 noisePosition, LayerMask noiseLyaer,
                                bool showNoiseDetectionGizmo);
};

} // namespace game
