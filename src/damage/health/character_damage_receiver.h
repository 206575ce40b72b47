#pragma once

#include "game.h"

namespace game {

class health;

/// Sits on a collider of a character and passes on to its `health` whatever is done to that part.
class characterDamageReceiver : public Component {
public:
    float damageMultiplier = 1; ///< For single hits only: not for healing, kills or damage over time.
    Ref<SceneObject> character;
    Ref<health> healthManager;

    void setCharacter(Ref<SceneObject> characterSceneObject);
    Ref<health> getHealthManager() const { return healthManager; }

    void setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> bulletOwner,
                   Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot);
    void killCharacter(Ref<SceneObject> projectile, Vec3 direction, Vec3 position, Ref<SceneObject> attacker,
                       bool damageConstant);
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate, bool damageOverTimeToDeath);
    void removeDamagetTargetOverTimeState();
    void sedateCharacter(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage,
                         float sedateDuration);
    void setHeal(float amount);
    void addAuxHealthAmount(float amount);

    float getCurrentHealthAmount() const;
    float getMaxHealthAmount() const;
    float getAuxHealthAmount() const;
    float getHealthAmountToLimit() const;
    int getDecalImpactIndex() const;
    bool isCharacterDead() const;

    void onContactEnter(const Contact& contact) override;
};

} // namespace game
