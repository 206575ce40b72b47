/*
 * Breaks a prop once it is told to: the prop is frozen, its meshes are thrown off as loose pieces,
 * and a blast may strike what is around it. `destroyObject` does this in one go and then raises
 * `destroyed`, which sets `onFrame` to work. From there the frames wait out `timeToFadePieces`,
 * fade the materials collected in `rendererParts`, and remove the whole object when the last of
 * them is clear.
 */
#include "damage/props/destroyable_object.h"

#include "damage/props/debris.h"
#include "damage/router/apply_damage.h"
#include "map/map_object_information.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"

namespace game {

COMPONENT(destroyableObject,
          FIELDS(explosionEnabled, destroyedParticles, destroyedSound, useExplosionForceWhenDestroyed,
                 (explosionRadius, "m", 0), explosionForce, explosionDamage, killObjectsInRadius, forceMode,
                 userLayerMask, layer, applyExplosionForceToVehicles, explosionForceToVehiclesMultiplier,
                 pushCharactersOnExplosion, showGizmo, (timeToFadePieces, "s", 0), storeRendererParts, disableColliders,
                 destroyObjectAfterFacePieces, meshesExplosionForce, meshesExplosionRadius, meshesExplosionForceMode,
                 transparentShader),
          STATE(destroyed), METHODS(destroyObject, drawGizmos));

void destroyableObject::onStart() {
    // A prop may lack any of these three, so each is tested before it is used.
    mainRigidbody = object->get<RigidBody>();
    mapInformationManager = object->get<mapObjectInformation>();
    destroyedSource = object->get<SoundSource>();
}

void destroyableObject::destroyObject() {
    if (!explosionEnabled) return;
    if (destroyedParticles) clone(destroyedParticles, object->position(), object->rotation(), object);
    if (destroyedSource) destroyedSource->playOnce(destroyedSound);
    // Stopped before the pieces are thrown, so that the prop itself stays put while they fly.
    if (mainRigidbody) {
        mainRigidbody->setVelocity(Vec3::zero);
        mainRigidbody->setKinematic(true);
    }
    if (storeRendererParts) {
        // Hidden meshes and those on the "Scanner" layer are left as they are: they get no body
        // and do not join the fade.
        for (const auto piece : debris::piecesOf(object))
            if (piece->isEnabled() && piece->object->layer() != layerNamed("Scanner")) throwPiece(piece);
    }
    if (disableColliders) {
        // Comes after the throwing, and passes over objects with a renderer: the pieces need their
        // colliders, old or newly fitted, to land on anything.
        for (const auto collider : object->getAllInChildren<Collider>())
            if (!collider->object->get<Renderer>()) collider->setEnabled(false);
    }
    if (mapInformationManager) mapInformationManager->removeMapObject();
    if (useExplosionForceWhenDestroyed) blast();
    // With this set, the next `onFrame` starts the wait.
    destroyed = true;
}

// Readies one piece and pushes it away from the prop's position. The copies of its materials go
// into `rendererParts`, the one list that `onFrame` fades, so a piece that skipped this step would
// stay opaque until the prop is removed.
void destroyableObject::throwPiece(Ref<MeshRenderer> piece) {
    constexpr float lift = 3;
    rendererParts.addAll(debris::makeFadable(piece, transparentShader));
    piece->object->setLayer(ignoreRaycastLayer);
    debris::setLoose(piece)->addExplosionForce(meshesExplosionForce, object->position(), meshesExplosionRadius, lift,
                                               meshesExplosionForceMode);
}

void destroyableObject::blast() {
    applyDamage::setExplosion({.explosionPosition = object->position(),
                               .explosionRadius = explosionRadius,
                               .userLayerMask = userLayerMask,
                               .layerToSearch = layer,
                               .explosionOwner = object,
                               .projectileSceneObject = object,
                               .killObjectsInRadius = killObjectsInRadius,
                               .isExplosive = true,
                               .explosionDamage = explosionDamage,
                               .pushCharacters = pushCharactersOnExplosion,
                               .applyExplosionForceToVehicles = applyExplosionForceToVehicles,
                               .explosionForceToVehiclesMultiplier = explosionForceToVehiclesMultiplier,
                               .explosionForce = explosionForce,
                               .forceMode = forceMode,
                               .checkObjectsInsideExplosionOwner = true,
                               .explosionOwnerTransform = object});
}

// Does nothing until the prop is broken, or if its pieces are to stay for good.
void destroyableObject::onFrame() {
    if (!destroyed || !storeRendererParts || !destroyObjectAfterFacePieces) return;
    if (timeToFadePieces > 0) timeToFadePieces -= Clock::frameTime();
    // Tested again after the subtraction, so the fade starts in the very frame that ends the wait:
    // 0.01 s left and a frame of 0.02 s give -0.01, and fading begins.
    if (timeToFadePieces > 0) return;
    debris::fade(rendererParts);
    // All must be clear, so a material that started fainter goes on below zero while the others
    // catch up. An empty list counts as clear too, which removes a prop without pieces as soon as
    // the wait is over.
    if (std::ranges::all_of(rendererParts.items, debris::hasFaded)) destroy(object);
}

void destroyableObject::drawGizmos() const {
    if (showGizmo && useExplosionForceWhenDestroyed) DebugDraw::sphere(object->position(), explosionRadius, Color::red);
}

} // namespace game
