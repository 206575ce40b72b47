/*
 * Blows up a barrel once, whether by a hard contact, at once on request, or after a delay. All
 * three ways end in `explodeBarrel`, which hides the barrel, sets off the blast, and may put a
 * broken copy in its place whose meshes scatter. The barrel's object outlives the explosion,
 * because its `onFrame` still has to time and fade those pieces, and destroys it when they are
 * gone.
 */
#include "damage/props/explosive_barrel.h"

#include "damage/props/debris.h"
#include "damage/router/apply_damage.h"
#include "foundation/krv_utils.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "powers/grab/grabbed_object_state.h"

namespace game {

COMPONENT(explosiveBarrel,
          FIELDS(brokenBarrel, explosionParticles, explosionSound, explosionDamage, (damageRadius, "m", 0),
                 minVelocityToExplode, (explosionDelay, "s", 0), explosionForce, breakInPieces,
                 explosionForceToBarrelPieces, explosionRadiusToBarrelPieces, forceModeToBarrelPieces, pushCharacters,
                 killObjectsInRadius, explosionForceMode, userLayerMask, layer, applyExplosionForceToVehicles,
                 explosionForceToVehiclesMultiplier, transparentShader, (timeToRemove, "s", 0), showGizmo,
                 mainRigidbody),
          STATE(exploded, canExplode, barrelOwner),
          METHODS(explodeBarrel, waitToExplode, canExplodeState, setExplosiveBarrelOwner, getBarrelRigidbody,
                  setBarrelRigidbody, damageDetected, drawGizmos));

// Changes the blast only; the push on the barrel's own pieces has separate values.
void explosiveBarrel::setExplosionValues(float force, float radius) {
    explosionForce = force;
    damageRadius = radius;
}

void explosiveBarrel::onContactEnter(const Contact&) {
    // A contact skips `explosionDelay`. The speed must exceed the limit, so at a limit of 5 a
    // barrel moving at exactly 5 stays whole. `canExplode` holds back this way alone, not a direct
    // call.
    if (canExplode && mainRigidbody && mainRigidbody->velocity().length() > minVelocityToExplode) explodeBarrel();
}

// Calling this again during the delay starts a second sequence, which ends without effect because
// `explodeBarrel` works only once.
void explosiveBarrel::waitToExplode() {
    if (explosionDelay > 0)
        startSequence(explodeAfterDelay());
    else
        explodeBarrel();
}

Sequence explosiveBarrel::explodeAfterDelay() {
    co_await seconds(explosionDelay);
    explodeBarrel();
}

void explosiveBarrel::explodeBarrel() {
    // Set first: the death event of its own health usually leads back here.
    if (std::exchange(exploded, true)) return;
    // Without an owner the barrel answers for its own blast, so `blast` has an owner to name.
    if (!barrelOwner) barrelOwner = object;
    // The object is hidden rather than destroyed, and made kinematic so that it does not fall
    // through the floor now that its collider is off.
    if (const auto collider = object->get<Collider>()) collider->setEnabled(false);
    if (const auto renderer = object->get<MeshRenderer>()) renderer->setEnabled(false);
    if (mainRigidbody) mainRigidbody->setKinematic(true);

    // Set off before `scatterPieces`, while the pieces do not exist yet; they get their own push
    // there.
    blast();
    if (explosionParticles) clone(explosionParticles, object->position(), object->rotation(), object);
    if (breakInPieces && brokenBarrel) scatterPieces();
    // A barrel set off by anything but its own death still has health. It is dealt exactly what is
    // left, 35 for a barrel with 35, so that its health agrees that it is gone.
    if (!applyDamage::checkIfDead(object)) {
        applyDamage::checkHealth(object, object, applyDamage::getCurrentHealthAmount(object), Vec3::zero,
                                 object->position(), object, false, true);
    }
    // Whoever is carrying the barrel has to let go of it.
    if (const auto held = object->get<grabbedObjectState>()) KRV_Utils::dropObject(held->getCurrentHolder(), object);
}

void explosiveBarrel::blast() {
    applyDamage::setExplosion({.explosionPosition = object->position(),
                               .explosionRadius = damageRadius,
                               .userLayerMask = userLayerMask,
                               .layerToSearch = layer,
                               .explosionOwner = barrelOwner,
                               .projectileSceneObject = object,
                               .killObjectsInRadius = killObjectsInRadius,
                               .isExplosive = true,
                               .explosionDamage = explosionDamage,
                               .pushCharacters = pushCharacters,
                               .applyExplosionForceToVehicles = applyExplosionForceToVehicles,
                               .explosionForceToVehiclesMultiplier = explosionForceToVehiclesMultiplier,
                               .explosionForce = explosionForce,
                               .forceMode = explosionForceMode,
                               .checkObjectsInsideExplosionOwner = true,
                               .explosionOwnerTransform = barrelOwner});
}

// Clones the broken barrel at the same place and size, and hangs it below this object. The
// explosion sound is played by the source on that clone, so it is heard only when the barrel
// breaks.
void explosiveBarrel::scatterPieces() {
    constexpr float lift = 1;
    const Ref<SceneObject> wreck = clone(brokenBarrel, object->position(), object->rotation());
    wreck->setLocalScale(object->localScale());
    wreck->setParent(object);
    if (const auto source = wreck->get<SoundSource>()) source->playOnce(explosionSound);
    for (const auto piece : debris::piecesOf(wreck)) {
        // Centred on the piece itself and not on the barrel, so that how far a piece lies from the
        // middle does not decide its push.
        debris::setLoose(piece)->addExplosionForce(explosionForceToBarrelPieces, piece->object->position(),
                                                   explosionRadiusToBarrelPieces, lift, forceModeToBarrelPieces);
        rendererParts.addAll(debris::makeFadable(piece, transparentShader));
    }
}

void explosiveBarrel::onFrame() {
    if (!exploded) return;
    if (timeToRemove > 0) {
        timeToRemove -= Clock::frameTime();
        // The fade waits for the next frame even when this one used up the time: 0.03 s at 0.02 s
        // a frame leaves 0.01, then -0.01, and the third frame fades.
        return;
    }
    debris::fade(rendererParts);
    // The first clear material is enough, unlike in `destroyableObject`. For an empty list this is
    // false, which is why a barrel without pieces is not removed.
    if (rendererParts.any(debris::hasFaded)) destroy(object);
}

void explosiveBarrel::drawGizmos() const {
    if (showGizmo) DebugDraw::sphere(object->position(), damageRadius, Color::yellow);
}

} // namespace game
