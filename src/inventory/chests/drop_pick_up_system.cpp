/*
 * Drops copies of the configured pickups around the object after a delay. createDropPickUpObjects
 * starts a sequence that works out each entry's count and quantity, finds its template and hands
 * both to throwPickUp, which places, scatters and pushes the copy.
 */
#include "inventory/chests/drop_pick_up_system.h"

#include "platform/render/debug_draw.h"

namespace game {

RECORD(dropPickUpSystem::dropPickUpElementInfo, FIELDS(pickUpType, (typeIndex, "", 0), dropPickUpTypeList));
COMPONENT(dropPickUpSystem,
          FIELDS(dropPickupsEnabled, dropPickUpList, (dropDelay, "s", 0), destroyAfterDropping, setPickupScale,
                 (pickUpScale, "", 0), randomContent, managerPickUpList, (maxRadiusToInstantiate, "m", 0),
                 (pickUpOffset, "m"), extraForceToPickup, (extraForceToPickupRadius, "m", 0), forceMode, showGizmo),
          METHODS(createDropPickUpObjects, getManagerPickUpList, updateComponent));

void dropPickUpSystem::createDropPickUpObjects() {
    // Each call starts a sequence of its own, so two calls drop the content twice.
    if (dropPickupsEnabled) startSequence(createDropPickUpObjectsRoutine());
}

Sequence dropPickUpSystem::createDropPickUpObjectsRoutine() {
    co_await seconds(dropDelay);
    for (const dropPickUpElementInfo& kind : dropPickUpList)
        for (const dropPickUpTypeElementInfo& entry : kind.dropPickUpTypeList) {
            const int count = pickUpContent::countOf(entry, randomContent);
            for (int made = 0; made < count; ++made) {
                const int quantity = pickUpContent::quantityOf(entry, randomContent);
                const auto pickUp = pickUpContent::templateOf(managerPickUpList, kind.typeIndex, entry.nameIndex, object);
                // A pickup without a template is left out and the rest still drop.
                if (pickUp) throwPickUp(pickUp, quantity);
            }
        }
    // Comes last, because the loops above read this component's lists and the object's position.
    if (destroyAfterDropping) destroy(object);
}

void dropPickUpSystem::throwPickUp(Ref<SceneObject> pickUp, int quantity) {
    const auto copy =
        pickUpContent::createPickUp(pickUp, object->position() + getOffset(), object->rotation(), quantity);
    if (setPickupScale) copy->setLocalScale(Vec3::one * pickUpScale);
    // Scattered before the push, whose direction depends on where the pickup lies. It ends up at
    // most maxRadiusToInstantiate from the drop point.
    copy->moveBy(Random().insideUnitSphere() * maxRadiusToInstantiate);
    // A pickup without a body just stays where it was put. The push spreads from the object's own
    // position, not from the offset drop point.
    if (const auto body = copy->get<RigidBody>())
        body->addExplosionForce(extraForceToPickup, object->position(), extraForceToPickupRadius, 1, forceMode);
}

// A pickUpOffset of (0, 1, 2) means one metre up and two ahead, whichever way the object faces.
Vec3 dropPickUpSystem::getOffset() const {
    return object->right() * pickUpOffset.x + object->up() * pickUpOffset.y + object->forward() * pickUpOffset.z;
}

void dropPickUpSystem::getManagerPickUpList() { pickUpContent::copyRegistry(managerPickUpList, object); }

void dropPickUpSystem::onFrame() {
    if (showGizmo) DebugDraw::sphere(object->position() + getOffset(), maxRadiusToInstantiate, Color::green);
}

} // namespace game
