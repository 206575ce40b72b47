#pragma once

#include "game.h"
#include "level/units/damage_object.h"

namespace game {

/// A thrown or fired thing that flies along the fight's line. It hurts only what is tagged "Player".
class Projectile : public Component {
public:
    float speed = 10;
    DIRECTION direction = DIRECTION::Right;
    bool destroyOnHit = false;
    Ref<SceneObject> EffectOnSpawn;
    Shared<DamageObject> damage = Shared<DamageObject>::make();

    void SetDamage(Shared<DamageObject> attack) { damage = attack; }

    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
};

/// Marks where projectiles start, inside a weapon's hand object.
class ProjectileSpawnPos : public Component {};

} // namespace game
