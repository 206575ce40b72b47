#pragma once

#include "powers/lasers/laser.h"

namespace game {

/// A turret's beam: a ray along its forward that hurts whatever it meets by `laserDamage` every frame, with sparks and
/// particles where it lands.
class enemyLaser : public laser {
public:
    LayerMask layer;              ///< What the beam hits.
    Ref<SceneObject> hitParticles;
    Ref<SceneObject> hitSparks;
    float laserDamage = 0.2f;     ///< Hit points a frame.
    Ref<SceneObject> owner;       ///< Credited with the damage.

    void setOwner(Ref<SceneObject> newOwner) { owner = newOwner; }

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(enemyLaser);
};

} // namespace game
