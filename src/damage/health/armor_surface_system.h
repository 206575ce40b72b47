#pragma once

#include "game.h"

namespace game {

class projectileSystem;

/// A shield that keeps the projectiles it catches, for its owner to throw back.
class armorSurfaceSystem : public Component {
public:
    bool armorActive = true;
    Ref<SceneObject> armorOwner; ///< Its own object, unless set.
    List<Ref<projectileSystem>> projectilesStored;

    void addProjectile(Ref<projectileSystem> newProjectile) { projectilesStored.addOnce(newProjectile); }
    /// They stay stored, so a second throw launches those that still exist again.
    void throwProjectilesStored(Vec3 throwDirection);
    bool isArmorEnabled() const { return armorActive; }

    void onStart() override;
};

} // namespace game
