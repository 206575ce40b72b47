#pragma once

#include "game.h"
#include "level/units/damage_object.h"

namespace game {

/// A prop that a blow breaks, and that may drop an item.
class BreakableObject : public Component, public IDamagable<DamageObject> {
public:
    std::string hitSFX;
    Ref<SceneObject> destroyedGO; ///< The template of its pieces.
    bool orientToImpactDir = false;
    Ref<SceneObject> spawnItem;
    float spawnChance = 100; ///< Percent.
    bool destroyOnHit = false;

    void Hit(Shared<DamageObject> attack) override;

    void onStart() override { object->setLayer(layerNamed("DestroyableObject")); }
};

} // namespace game
