/*
 * Joins two aimed objects through a small state machine held in numbered pairs of fields.
 * activatePower fills one pair per firing through chooseAimedObject, and once both are there
 * startJoin puts a touch relay on each object. onStep then pulls the bodies together and polls the
 * relays. Each way a join ends goes through removeObjectsjoin, which also clears the choice, so
 * the next firing picks a first object again.
 */
#include "powers/abilities/join_objects_power.h"

#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_emitter.h"
#include "powers/abilities/check_collision_type.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/launched_objects.h"

namespace game {

COMPONENT(joinObjectsPower,
          FIELDS(powerEnabled, powersManager, (joinObjectsForce, "m/s2"), layer, mainCameraTransform, impactParticles,
                 playerSceneObject, (timeToRemoveJoin, "s", 0), (extraForceOnVehicles, "", 0), useForceMode,
                 forceModeObject1, forceModeObject2),
          STATE(joinObject1, joinObject2, joinParticles1, joinParticles2, joinDirection1, joinDirection2, joinPosition1,
                joinPosition2, joinKinematic1, joinKinematic2, joinObjects, currentCheckCollisionType1,
                currentCheckCollisionType2, currentRigidbody1, currentRigidbody2, heading1, heading2, particles1,
                particles2, currentRigidbody1IsVehicle, currentRigidbody2IsVehicle, (lastTimeJoined, "s")),
          CODE_ONLY(hit), METHODS(activatePower, removeObjectsjoin));

namespace {

void addLaunchedObject(Ref<Transform> target, Ref<SceneObject> thrower) {
    // Reuses a launchedObjects component the target already has, so repeated joins do not stack
    // them.
    target->getOrAdd<launchedObjects>()->setCurrentPlayer(thrower);
}

} // namespace

void joinObjectsPower::activatePower() {
    if (!powerEnabled) return;
    // A first object that vanished before the second was chosen clears the whole choice, its mark
    // and kinematic flag included. This firing then picks a new first object.
    if (!joinObjects && joinObject1.lostTarget()) removeObjectsjoin();
    if (!joinObject1 || !joinObject2) {
        if (!chooseAimedObject()) return;
    }
    // Each firing that gets this far restarts the time limit. With 5 s, a join begun at 10 s ends
    // after 15 s; another firing at 13 s moves that to 18 s.
    lastTimeJoined = Clock::now();
    // A fire while joined only gives the join more time: its relays are in place.
    if (!joinObjects) startJoin();
}

bool joinObjectsPower::chooseAimedObject() {
    // Comes before the ray, so a shot that hits nothing still shows its effect.
    if (powersManager) powersManager->createShootParticles();
    hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer);
    if (!hit) return false;
    if (!joinObject1) {
        choose(joinObject1, currentRigidbody1IsVehicle, joinKinematic1, joinPosition1, joinParticles1);
        return false; // One object a firing.
    }
    // A shot at a part of the first object is refused; the first stays chosen and the next firing
    // may try again.
    if (hit.object->isInside(joinObject1)) return false;
    choose(joinObject2, currentRigidbody2IsVehicle, joinKinematic2, joinPosition2, joinParticles2);
    return true;
}

/// The aimed object, or the character or vehicle it is part of; what cannot move anchors at the aimed point.
void joinObjectsPower::choose(Ref<Transform>& joined, bool& isVehicle, bool& kinematic, Vec3& position,
                              Ref<SceneObject>& mark) const {
    const Ref<SceneObject> whole = applyDamage::getCharacterOrVehicle(hit.object);
    joined = whole ? whole : hit.object;
    isVehicle = whole && applyDamage::isVehicle(whole);
    kinematic = !applyDamage::canApplyForce(joined);
    // Written only for what cannot move. For other objects onStep reads the live position instead,
    // so this field may hold an old value.
    if (kinematic) position = hit.point;
    if (!impactParticles) return;
    // As a child of the joined object the mark moves along with it.
    mark = clone(impactParticles, hit.point, Quat::look(hit.normal), joined);
    mark->setActive(true);
}

/// Each object gets a relay of this power's own, for the other object, even when the scene gave it one already.
void joinObjectsPower::startJoin() {
    joinObjects = true;
    // Either body may be null, for an object that cannot be pulled; later uses test for that.
    currentRigidbody1 = applyDamage::applyForce(joinObject1);
    currentRigidbody2 = applyDamage::applyForce(joinObject2);
    currentCheckCollisionType1 = joinObject1->add<checkCollisionType>();
    currentCheckCollisionType2 = joinObject2->add<checkCollisionType>();
    // No function name, parent or event is set, so a touch sends nothing and only raises `active`,
    // which onStep reads.
    currentCheckCollisionType1->collisionEnter.relayed = true;
    currentCheckCollisionType1->objectToCollide = joinObject2;
    currentCheckCollisionType2->collisionEnter.relayed = true;
    currentCheckCollisionType2->objectToCollide = joinObject1;
    for (const Ref<RigidBody>& body : {currentRigidbody1, currentRigidbody2})
        if (body) body->setUseGravity(false);
    // What serves as a fixed anchor is not thrown, so it gets no launchedObjects.
    if (!joinKinematic1) addLaunchedObject(joinObject1, playerSceneObject);
    if (!joinKinematic2) addLaunchedObject(joinObject2, playerSceneObject);
}

bool joinObjectsPower::objectGone() const { return !joinObject1 || !joinObject2; }

void joinObjectsPower::onStep() {
    if (!joinObjects) return;
    // Has to come before the positions below are read, since a destroyed object leaves nothing to
    // read them from.
    if (Clock::now() > lastTimeJoined + timeToRemoveJoin || objectGone()) return removeObjectsjoin();
    // With a relay gone there is no pull, but the test above still ends the join in time.
    if (!currentCheckCollisionType1 || !currentCheckCollisionType2) return;

    const Vec3 anchor1 = joinKinematic1 ? joinPosition1 : joinObject1->position();
    const Vec3 anchor2 = joinKinematic2 ? joinPosition2 : joinObject2->position();
    aimMarks(anchor1, anchor2);
    // Each heading runs from one anchor to the other object's position, so its opposite leads that
    // object to the anchor.
    heading1 = joinObject2->position() - anchor1;
    heading2 = joinObject1->position() - anchor2;
    if (!currentRigidbody1 && !currentRigidbody2) return removeObjectsjoin();
    // Objects that stand at each other's anchor have no way to go: no pull this step.
    if (heading1.length() > 0 && heading2.length() > 0) {
        joinDirection1 = heading1 / heading1.length();
        joinDirection2 = heading2 / heading2.length();
        // Object 1 is drawn to anchor 2. With object 1 at the origin, a mass of 2 and anchor 2 at
        // (0, 0, 10), joinDirection2 is (0, 0, -1) and the force is (0, 0, 1) * 40 * 2 = 80 along
        // +z. The mass cancels out under a continuous force, so heavy and light objects speed up
        // alike.
        if (currentRigidbody1)
            addForce(-joinDirection2 * joinObjectsForce * currentRigidbody1->mass(), currentRigidbody1,
                     forceModeObject1, currentRigidbody1IsVehicle);
        if (currentRigidbody2)
            addForce(-joinDirection1 * joinObjectsForce * currentRigidbody2->mass(), currentRigidbody2,
                     forceModeObject2, currentRigidbody2IsVehicle);
    }
    // One relay is enough, since a touch between the two may be reported on either side.
    if (currentCheckCollisionType1->active || currentCheckCollisionType2->active) removeObjectsjoin();
}

/// Each mark looks at the other anchor, and its particles fly as fast as half its distance to the other object.
void joinObjectsPower::aimMarks(Vec3 anchor1, Vec3 anchor2) {
    if (joinParticles2) joinParticles2->lookAt(anchor1);
    if (joinParticles1) joinParticles1->lookAt(anchor2);
    // Looked up once and kept; removeObjectsjoin clears it so that the next join finds the emitter
    // of its own mark.
    if (joinParticles1 && !particles1) particles1 = joinParticles1->getInChildren<ParticleEmitter>();
    if (joinParticles2 && !particles2) particles2 = joinParticles2->getInChildren<ParticleEmitter>();
    // With the other object 8 m away the start speed is 4, and it drops as the two draw together.
    if (particles1) particles1->startSpeed = distance(joinParticles1->position(), joinObject2->position()) * 0.5f;
    if (particles2) particles2->startSpeed = distance(joinParticles2->position(), joinObject1->position()) * 0.5f;
}

void joinObjectsPower::addForce(Vec3 direction, Ref<RigidBody> rigidbodyAffected, ForceMode forceModeToUsse,
                                bool isVehicle) {
    if (isVehicle) direction *= extraForceOnVehicles;
    // The caller has already multiplied by the mass, so a mode that ignores mass would pull heavy
    // objects harder.
    rigidbodyAffected->addForce(direction, useForceMode ? forceModeToUsse : ForceMode::force);
}

/// Takes away what the join put on the objects; a destroyed object takes its parts with it.
void joinObjectsPower::removeObjectsjoin() {
    destroy(currentCheckCollisionType1);
    destroy(currentCheckCollisionType2);
    // The objects and bodies are still needed here and in the loop below, so their references are
    // cleared only afterwards.
    for (const Ref<Transform>& joined : {joinObject1, joinObject2})
        if (joined) destroy(joined->get<launchedObjects>());
    for (const Ref<RigidBody>& body : {currentRigidbody1, currentRigidbody2})
        if (body) body->setUseGravity(true);
    currentRigidbody1 = currentRigidbody2 = nullptr;
    // Clearing joinObjects stops onStep. The kinematic flags must go too, or the next join could
    // use an old aimed point as its anchor.
    joinKinematic1 = joinKinematic2 = joinObjects = false;
    joinObject1 = joinObject2 = nullptr;
    destroy(joinParticles1);
    destroy(joinParticles2);
    joinParticles1 = joinParticles2 = nullptr;
    currentRigidbody1IsVehicle = currentRigidbody2IsVehicle = false;
    particles1 = particles2 = nullptr;
}

} // namespace game
