#pragma once

#include "game.h"

namespace game {

/// A zone that gives or takes health, fuel or energy: a healing pool, a filling station, acid. It serves whoever
/// entered last, until they are full or empty, or until anyone that it could serve leaves.
class damageOrHealTrigger : public Component {
public:
    bool useWithPlayer = false;
    bool useWithVehicles = false;
    bool useWithCharacters = false;
    List<std::string> tagToAffectList; ///< For vehicles and computer characters.
    bool addAmountEnabled = false;
    bool removeAmountEnabled = false;
    bool applyValueAtOnce = false; ///< One step fills or empties.

    // A rate is the seconds between steps. They share one timer, so the shortest starves the others.
    bool canHeal = false;
    float healRate = 0;
    float healtAmount = 0;
    bool canRefillFuel = false;
    float fuelRate = 0;
    float fuelAmount = 0;
    bool canRefillEnergy = false;
    float energyRate = 0;
    float energyAmount = 0;

    Ref<SceneObject> player; ///< The last one that entered.
    Ref<SceneObject> objectWithHealth;
    bool objectInside = false;
    float lastTime = 0;

    void changeTriggerState(bool inside, Ref<SceneObject> obj, float time);
    bool isInTagToAffectList(Ref<SceneObject> objectToCheck) const;

    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void onFrame() override;

private:
    bool servesPlayer(Ref<SceneObject> visitor) const { return useWithPlayer && visitor->hasTag("Player"); }
    bool serves(Ref<SceneObject> visitor) const;
    bool isDue(bool affected, float rate) const;
    void release() { changeTriggerState(false, nullptr, 0); }
    void transfer(bool finished, void (*deliver)(float, Ref<SceneObject>), float amount, float maximum);
    void add(Ref<SceneObject> target);
    void remove(Ref<SceneObject> target);
};

} // namespace game
