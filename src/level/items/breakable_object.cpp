/*
 * A blow plays a sound, shows the pieces, may throw up an item and may remove the prop, all at the
 * place where the prop stood.
 */
#include "level/items/breakable_object.h"

#include "level/audio/global_audio_player.h"
#include "level/units/effects.h"
#include "platform/physics/rigid_body.h"

namespace game {

COMPONENT(BreakableObject,
          FIELDS(hitSFX, destroyedGO, orientToImpactDir, spawnItem, (spawnChance, "%", 0, 100), destroyOnHit),
          METHODS(Hit));

void BreakableObject::Hit(Shared<DamageObject> attack) {
    const Vec3 place = object->position();
    GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, place);
    const Ref<SceneObject> pieces = showEffect(destroyedGO, place);
    // Only the side along x counts: an attacker to the right leaves the pieces facing forward, one
    // to the left turns them round.
    if (pieces && orientToImpactDir && attack->inflictor)
        pieces->setRotation(Quat::look(Vec3::forward * sign(attack->inflictor->position().x - place.x)));
    // A chance of 25 succeeds for the draws 0 to 24.
    if (spawnItem && Random().index(0, 100) < spawnChance)
        showEffect(spawnItem, place)->get<RigidBody>()->setVelocity(Vec3::up * 8);
    if (destroyOnHit) destroy(object);
}

} // namespace game
