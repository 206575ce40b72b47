/*
 * The first Death throws out one item, and later calls do nothing because dropped is set by then.
 */
#include "level/items/spawn_item_on_destroy.h"

#include "level/units/effects.h"
#include "platform/physics/rigid_body.h"

namespace game {

COMPONENT(SpawnItemOnDestroy, FIELDS(itemToSpawn, SpawnOffset, spawnUpForce), METHODS(Death));

void SpawnItemOnDestroy::Death() {
    if (!std::exchange(dropped, true) && itemToSpawn) startSequence(throwOut());
}

Sequence SpawnItemOnDestroy::throwOut() {
    const Ref<RigidBody> body = showEffect(itemToSpawn, object->position() + SpawnOffset)->get<RigidBody>();
    co_await nextStep();
    // The item may be gone after the wait, so its body is checked again.
    if (body) body->setVelocity(Vec3::up * spawnUpForce);
}

} // namespace game
