#pragma once

#include "support/game_test.h"
#include "weapons/firing/projectile_system.h"

namespace game {

/// Fires special projectiles along +z from the origin.
class ProjectileRange : public GameTest {
protected:
    /// A projectile of `kind` at 20 m/s, whose contacts go to `checkObjectDetected` unless the kind takes them itself.
    /// `shot` and `fields` add to its record and to the kind's own fields.
    template <class Kind>
    Ref<Kind> fire(const std::string& kind, const std::string& shot = "", const std::string& fields = "",
                   Vec3 from = {}) {
        const auto projectile = make(R"({"name": "Shot", "components": {"RigidBody": {"useGravity": false},
            "SphereCollider": {"radius": 0.1, "trigger": true}, "SoundSource": {}, ")" +
                                     kind + R"(": {"abilityFunctionName": "checkObjectDetected", )" + fields +
                                     R"("currentProjectileInfo": {"projectileSpeed": 20, "projectileWithAbility": true,
                "targetToDamageLayer": ["Default", "Enemy"], )" +
                                     shot + R"("projectileDamage": 10}}}})");
        projectile->setPosition(from);
        return projectile->get<Kind>();
    }
    /// A static wall across the line of fire, `z` metres out.
    Ref<SceneObject> wallAt(float z) {
        const auto wall = make(R"({"name": "Wall", "components": {"BoxCollider": {"size": [20, 20, 1]}}})");
        wall->setPosition({0, 0, z + 0.5f});
        return wall;
    }
};

} // namespace game
