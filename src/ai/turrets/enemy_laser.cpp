#include "ai/turrets/enemy_laser.h"

#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"

namespace game {

COMPONENT(enemyLaser, BASE(laser), FIELDS(layer, hitParticles, hitSparks, (laserDamage, "hit points", 0), owner),
          METHODS(setOwner));

namespace {

/// Metres of a beam that meets nothing.
constexpr float openBeamLength = 1000;
/// The impact particles stand this share of the way back toward the beam, so that the surface does not cut them.
constexpr float particleLift = 0.02f;

} // namespace

void enemyLaser::onStart() { startSequence(laserAnimation()); }

/// Whatever the beam touches loses `laserDamage` every frame.
void enemyLaser::onFrame() {
    const RayHit hit = Physics::castRay(object->position(), object->forward(), infinity, layer);
    hitSparks->setActive(bool(hit));
    hitParticles->setActive(bool(hit));
    if (hit) {
        applyDamage::checkHealth(object, hit.object, laserDamage, -object->forward(), hit.point - hit.normal / 4,
                                 owner, true, true);
        laserDistance = hit.distance;
        hitParticles->setPose(hit.point + (object->position() - hit.point) * particleLift, Quat::identity);
        hitSparks->setRotation(Quat::look(hit.normal, object->up()));
    } else {
        laserDistance = openBeamLength;
    }
    lRenderer->worldSpace = false;
    lRenderer->points = {Vec3{}, Vec3::forward * laserDistance};
    animateLaser();
}

} // namespace game
