/*
 * Breaks a prop into loose pieces on a hard hit and fades them out. onContactEnter measures the
 * speed and calls breakCrate, which hides the whole crate, creates and pushes the pieces, kills
 * the crate's health and makes a holder drop it. pushPieces also collects the pieces' materials in
 * rendererParts, which onFrame fades once timeToRemove has run down.
 */
#include "inventory/chests/crate.h"

#include "damage/props/debris.h"
#include "damage/router/apply_damage.h"
#include "foundation/krv_utils.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "powers/grab/grabbed_object_state.h"

namespace game {

COMPONENT(crate,
          FIELDS(brokenCrate, brokenSound, (minVelocityToBreak, "m/s", 0), (timeToRemove, "s", 0), breakForce,
                 forceMode, transparentShader),
          STATE(mainRigidbody, broken, canBeBroken, rendererParts, currentGrabbedObject),
          METHODS(breakCrate, crateCanBeBrokenState, getCrateRigidbody, setBarrelRigidbody));

void crate::getCrateRigidbody() { mainRigidbody = object->get<RigidBody>(); }

void crate::onContactEnter(const Contact& contact) {
    if (!mainRigidbody || !canBeBroken || broken) return;
    // Its own body has already been stopped by the contact when we hear of it, so its speed into the other collider
    // is the one from before the step; another body that it measures is read as it moves.
    const bool ownBody = mainRigidbody == contact.ownCollider->body();
    const float speed = ownBody ? contact.relativeVelocity.length() : mainRigidbody->velocity().length();
    if (speed > minVelocityToBreak) breakCrate();
}

void crate::breakCrate() {
    // Read before the body is made kinematic below, because pushPieces needs the speed the crate
    // had while it still moved freely.
    const Vec3 velocity = mainRigidbody ? mainRigidbody->velocity() : Vec3{};
    if (const auto collider = object->get<Collider>()) collider->setEnabled(false);
    if (const auto renderer = object->get<MeshRenderer>()) renderer->setEnabled(false);
    if (mainRigidbody) mainRigidbody->setKinematic(true);
    pushPieces(createPieces(), velocity);
    killOwnHealth();
    broken = true;
    dropIfHeld();
}

Ref<SceneObject> crate::createPieces() {
    const auto pieces = clone(brokenCrate, object->position(), object->rotation());
    pieces->setLocalScale(object->localScale());
    // Parented to the crate, which stays in the scene, hidden, until the pieces have faded.
    pieces->setParent(object);
    if (const auto audio = pieces->getInChildren<SoundSource>()) audio->playOnce(brokenSound);
    return pieces;
}

void crate::pushPieces(Ref<SceneObject> pieces, Vec3 velocity) {
    // A fast crate passes its velocity on to every piece; a slow one bursts outward from its
    // centre. With minVelocityToBreak 5, a speed of 6 counts as thrown. At 4, a piece lying 0.5 m
    // to the right gets 0.5 * breakForce to the right, which is 5 at the default of 10.
    const bool thrown = velocity.length() > minVelocityToBreak;
    for (const Ref<MeshRenderer>& piece : debris::piecesOf(pieces)) {
        const auto body = piece->object->getOrAdd<RigidBody>();
        const auto hull = piece->object->add<MeshCollider>();
        hull->setConvex(true);
        hull->setMesh(piece->mesh);
        rendererParts.addAll(debris::makeFadable(piece, transparentShader));
        const Vec3 outward = (piece->object->position() - object->position()) * breakForce;
        body->addForce(thrown ? velocity : outward, forceMode);
    }
}

/// A crate with health dies of its own hit, so that its death event list runs.
void crate::killOwnHealth() {
    // Health that has already run out is not killed a second time.
    if (applyDamage::checkIfDead(object)) return;
    // The damage equals all the health that is left, with the crate as both attacker and target.
    applyDamage::checkHealth(object, object, applyDamage::getCurrentHealthAmount(object), Vec3{}, object->position(),
                             object, false, true);
}

void crate::dropIfHeld() {
    const auto held = object->get<grabbedObjectState>();
    // Without a grabbedObjectState nobody holds the crate, and there is nothing to drop.
    if (!held) return;
    currentGrabbedObject = held->getCurrentHolder();
    KRV_Utils::dropObject(currentGrabbedObject, object);
}

void crate::onFrame() {
    if (!broken) return;
    if (timeToRemove > 0) {
        // The field itself is the countdown, so its configured value is used up once the crate
        // breaks.
        timeToRemove -= Clock::frameTime();
        return;
    }
    debris::fade(rendererParts);
    // The first material to fade out ends the whole crate.
    if (rendererParts.any(debris::hasFaded)) destroy(object);
}

} // namespace game
