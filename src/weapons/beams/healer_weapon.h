#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace game {

class playerWeaponSystem;

/// A weapon without a beam that moves health, fuel and energy between the character or vehicle under the aim and
/// its own ammunition: healing gives them and spends the clip, draining takes them and fills the reserve. One timer
/// paces every kind of transfer.
class healerWeapon : public Component {
public:
    // Settings: what moves, how much and how often (seconds).

    LayerMask layer; ///< What the search ray hits.
    bool canHeal = false;
    float healRate = 0;
    float healtAmount = 0;
    bool canDamage = false;
    float damageRate = 0;
    float damageAmount = 0;
    bool canRefillEnergy = false;
    float energyRate = 0;
    float energyAmount = 0;
    bool canRefillFuel = false;
    float fuelRate = 0;
    float fuelAmount = 0;
    /// The weapon's ammunition follows the health (or damage), energy or fuel moved.
    bool canGatherHealth = false;
    bool canGatherEnergy = false;
    bool canGatherFuel = false;
    bool useWithVehicles = false;
    bool useWithCharacters = false;

    // What it keeps.

    bool searchinTargets = false; ///< The fire input is held.
    bool healModeActive = false;  ///< Heal, or else drain.
    float lastTime = 0;           ///< Seconds: the last transfer of any kind.
    Ref<SceneObject> currentObjectToCheck;
    Ref<SceneObject> currentHealthElement; ///< The accepted target.
    bool targetFound = false;
    RayHit hit;
    Ref<Transform> mainCameraTransform; ///< Taken from the weapon.
    Ref<playerWeaponSystem> weaponManager;

    // Wired to the fire input and a mode input.

    void downButtonAction() { searchinTargets = true; }
    void upButtonAction();
    void changeMode() { healModeActive = !healModeActive; }

    /// Accepts `candidate` when it is a kind of target that this weapon serves.
    void checkTarget(Ref<SceneObject> candidate);
    /// For a trigger that hands a target over.
    void changeTriggerState(bool inside, Ref<SceneObject> target, float time);

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(healerWeapon);

    /// Follows the aim: false when the transfer waits this frame.
    bool search();
    void dropTarget();
    void heal();
    void drain();
    bool due(float rate) const;
    void spend(float amount, bool gathers);
    void gather(float amount, bool gathers);
};

} // namespace game
