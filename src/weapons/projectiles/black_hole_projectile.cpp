/*
 * Runs a black hole from opening to its end, driven by blackHoleTimer counting down.
 * activateProjectileAbility removes other black holes and starts the clock; until then kindFrame
 * does nothing. The projectile flies on until a timer or a contact makes its body kinematic, and
 * that state is what lets pull and close act. pull gathers objects into elementsToAbsorve, draws
 * them in and hurts them in paced passes, while close throws the same objects out near the end.
 * countDown then destroys the object.
 */
#include "weapons/projectiles/black_hole_projectile.h"

#include "damage/router/apply_damage.h"
#include "devices/effects/destroy_scene_object.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scene.h"
#include "weapons/projectiles/contact.h"

namespace game {

COMPONENT(blackHoleProjectile, BASE(projectileSystem),
          FIELDS((stopBulletTimer, "s"), (blackHoleTimer, "s"), (getObjectsRadius, "m", 0),
                 (blackHoleAttractionForce, "N/kg"), openingBlackHoleParticles, closingBlackHoleParticles, tagToLocate,
                 (minDistanceToStopAttraction, "m", 0), (timeToOpenBlackHoleAfterShoot, "s"),
                 (timeToActivateParticles, "s"), (timeToActivateOpenParticles, "s"), (timeToCloseBlackHole, "s"),
                 (timeToDestroyParticles, "s", 0), (damageRate, "s", 0)),
          STATE(elementsToAbsorve, abilityActivated, stopBullet, openingBlackHoleParticlesCreated,
                closingBlackHoleParticlesCreated, (lastTimeDamage, "s"), canDamage),
          CODE_ONLY(blackHoleDirection, blackHoleScale, currentPosition, colliders, currentRigidbody),
          METHODS(activateProjectileAbility, stopBlackHole, dropBlackHoleObjects));

namespace {

/// What the black hole throws out is lifted this much by the blast.
constexpr float throwUpward = 3;
/// Its lifetime from opening, in seconds.
constexpr float lifeAfterOpening = 10;

} // namespace

// Opening and letting go.

void blackHoleProjectile::activateProjectileAbility() {
    // Lets kindFrame run; before this the timer does not fall, however long the projectile flies.
    abilityActivated = true;
    for (const Ref<blackHoleProjectile>& other : findAllComponents<blackHoleProjectile>()) {
        if (other.get() == this) continue;
        // Letting go comes before destroy, because only the old black hole's own list knows which
        // objects lost their gravity or had their AI paused.
        other->dropBlackHoleObjects();
        destroy(other->object);
    }
    mainRigidbody->setUseGravity(true);
    // Starts the stopBulletTimer countdown in kindFrame; gravity acts on the flight until it ends.
    stopBullet = true;
    // Replaces whatever blackHoleTimer was set to, so the `timeTo...` thresholds count down from
    // 10 seconds.
    blackHoleTimer = lifeAfterOpening;
    if (const Ref<SphereCollider> sphere = object->get<SphereCollider>()) sphere->setRadius(sphere->radius() * 5);
    if (mainTrailRenderer) {
        mainTrailRenderer->startWidth = 4;
        mainTrailRenderer->endWidth = 3;
        mainTrailRenderer->time = 2;
    }
}

// Unlike throwOut, this does no damage. It reads the object's position afresh, since
// currentPosition is filled only by kindFrame and may not be set yet.
void blackHoleProjectile::dropBlackHoleObjects() {
    for (const Ref<SceneObject>& pulled : elementsToAbsorve) {
        if (!pulled) continue;
        if (const Ref<RigidBody> body = pulled->get<RigidBody>()) {
            body->setUseGravity(true);
            body->addExplosionForce(currentProjectileInfo.explosionForce, object->position(),
                                    currentProjectileInfo.explosionRadius, throwUpward);
        }
        // A black hole replaced before it closed must still wake what it froze.
        pulled->send("pauseAI", false);
    }
    if (openingBlackHoleParticles) openingBlackHoleParticles->setActive(false);
}

void blackHoleProjectile::touched(Ref<Collider> collider) {
    if (!beginContact(*this, collider)) return;
    // Once open, it stops on a wall or the ground rather than bounce on.
    if (!objectToDamage->get<RigidBody>() && stopBullet) mainRigidbody->setKinematic(true);
}

// Every frame once open.

void blackHoleProjectile::kindFrame() {
    if (!abilityActivated) return;
    currentPosition = object->position();
    // With the default settings the flight takes about 1 second, so pulling runs from about 9
    // seconds left down to 0.5. A contact that stops it sooner starts the pull sooner.
    if (blackHoleTimer > timeToOpenBlackHoleAfterShoot && isStopped()) pull();
    showEffects();
    if (blackHoleTimer < timeToCloseBlackHole && isStopped()) close();
    if (stopBullet) {
        stopBulletTimer -= Clock::frameTime();
        if (stopBulletTimer < 0) {
            stopBulletTimer = 1;
            // Going kinematic also makes isStopped true, so pulling can begin on the next frame.
            mainRigidbody->setKinematic(true);
            mainRigidbody->setUseGravity(false);
            stopBullet = false;
        }
    }
    // Comes last so that all the checks above see the same time left, and nothing here uses the
    // object after it may have been destroyed.
    countDown();
}

bool blackHoleProjectile::isStopped() const { return mainRigidbody->isKinematic(); }

void blackHoleProjectile::pull() {
    if (!openingBlackHoleParticlesCreated) {
        // The field changes from the template to its copy, so the flag is needed: without it each
        // frame would clone the previous copy.
        openingBlackHoleParticles = makeEffect(openingBlackHoleParticles);
        openingBlackHoleParticlesCreated = true;
    }
    // The search is made again only while it has found nothing.
    if (colliders.empty()) gatherObjects();
    for (const Ref<SceneObject>& pulled : elementsToAbsorve) {
        // An object can be destroyed after it was gathered, which leaves an empty reference in the
        // list.
        if (pulled) pullObject(pulled);
    }
    pacePasses();
}

void blackHoleProjectile::gatherObjects() {
    const LayerMask targets = currentProjectileInfo.targetToDamageLayer;
    for (const Ref<Collider>& collider : Physics::overlapSphere(currentPosition, getObjectsRadius, targets)) {
        const Ref<SceneObject> found = collider->object;
        if (applyDamage::checkIfCharacterCanBePushedOnExplosions(found))
            applyDamage::pushRagdoll(found, (currentPosition - found->position()).normalized());
    }
    // Searched again after the ragdoll pushes, so the list is built from the colliders present
    // then. One collider found is enough to end the searching, even if its tag is not wanted;
    // objects that come near later are not pulled.
    colliders = Physics::overlapSphere(currentPosition, getObjectsRadius, targets);
    for (const Ref<Collider>& collider : colliders) {
        Ref<SceneObject> candidate = applyDamage::getCharacterOrVehicle(collider->object);
        if (!candidate) {
            // What is neither character nor vehicle stands for itself, provided force can be
            // applied to it.
            candidate = collider->object;
            if (!applyDamage::canApplyForce(candidate)) continue;
        }
        // Several colliders may lead to one character. Three limbs of one body give one entry, so
        // it is pulled and hurt once a pass, not three times.
        if (elementsToAbsorve.contains(candidate) || !tagToLocate.contains(candidate->tag())) continue;
        // A kinematic body ignores forces, so the pull would not move it.
        if (const Ref<RigidBody> body = candidate->get<RigidBody>()) body->setKinematic(false);
        candidate->send("pauseAI", true);
        elementsToAbsorve.add(candidate);
    }
}

void blackHoleProjectile::pullObject(Ref<SceneObject> pulled) {
    const projectileInfo& shot = currentProjectileInfo;
    if (const Ref<RigidBody> body = pulled->get<RigidBody>()) {
        // With the default of 4 metres, an object 3 metres away is held and one 5 metres away is
        // pulled. Gravity goes off so that the held object does not sink; throwOut or
        // dropBlackHoleObjects turns it back on.
        if (distance(pulled->position(), currentPosition) < minDistanceToStopAttraction) {
            body->setVelocity({});
            body->setUseGravity(false);
        } else {
            blackHoleDirection = (currentPosition - pulled->position()).normalized();
            blackHoleScale = object->localScale();
            // Multiplying by mass gives each kilogram the same pull: at scale 1 and attraction
            // 150, a 2 kg object gets 300 and a 10 kg object 1500. The black hole's own scale
            // strengthens the pull along each axis.
            const Vec3 pullForce = scaled(blackHoleDirection, blackHoleScale) * blackHoleAttractionForce * body->mass();
            body->addForce(pullForce, shot.forceMode);
        }
    }
    // Outside the body check, so an object without a RigidBody is hurt as well.
    if (canDamage)
        applyDamage::checkHealth(object, pulled, shot.projectileDamage, -object->forward(), pulled->position(),
                                 shot.owner, true, false);
}

void blackHoleProjectile::pacePasses() {
    // A pass falls due once the rate has elapsed, and is made in the frame after.
    canDamage = false;
    // With a rate of 0.5 and the last pass at 12.0, a frame at 12.5 is not yet due but one at 12.6
    // is. The next pass is counted from that frame, so passes never come faster than the rate.
    if (Clock::now() > lastTimeDamage + damageRate) {
        lastTimeDamage = Clock::now();
        canDamage = true;
    }
}

void blackHoleProjectile::showEffects() {
    if (blackHoleTimer < timeToActivateParticles && !closingBlackHoleParticlesCreated) {
        closingBlackHoleParticles = makeEffect(closingBlackHoleParticles);
        closingBlackHoleParticlesCreated = true;
    }
    // The reference may be empty, either because no effect was set or because the copy's own timer
    // has already removed it.
    if (blackHoleTimer < timeToActivateOpenParticles && openingBlackHoleParticles &&
        openingBlackHoleParticles->isActiveSelf())
        openingBlackHoleParticles->setActive(false);
}

Ref<SceneObject> blackHoleProjectile::makeEffect(Ref<SceneObject> effect) {
    // No effect set gives an empty reference; the callers still mark it as made and do not try
    // again.
    if (!effect) return {};
    const Ref<SceneObject> made = clone(effect, object->position(), object->rotation());
    made->getOrAdd<destroySceneObject>()->setTimer(timeToDestroyParticles);
    return made;
}

void blackHoleProjectile::close() {
    for (const Ref<SceneObject>& pulled : elementsToAbsorve) {
        if (pulled) throwOut(pulled);
    }
}

void blackHoleProjectile::throwOut(Ref<SceneObject> pulled) {
    const projectileInfo& shot = currentProjectileInfo;
    if (const Ref<RigidBody> body = pulled->get<RigidBody>()) {
        // Undoes the hold in pullObject, or a held object would drift without gravity after the
        // blast.
        body->setUseGravity(true);
        body->addExplosionForce(shot.explosionForce, currentPosition, shot.explosionRadius, throwUpward);
    }
    pulled->send("pauseAI", false);
    // Ten times the damage of a pulling pass: a projectile damage of 5 does 50 here.
    applyDamage::checkHealth(object, pulled, 10 * shot.projectileDamage, -object->forward(), pulled->position(),
                             shot.owner, false, false);
}

void blackHoleProjectile::countDown() {
    // Once spent, the timer cannot lead to a second destroy if another frame still comes.
    if (blackHoleTimer <= 0) return;
    blackHoleTimer -= Clock::frameTime();
    // Reaching 0 exactly ends it too.
    if (blackHoleTimer <= 0) destroy(object);
}

} // namespace game
