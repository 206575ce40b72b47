/*
 * Pushes a list of registered bodies once a frame along the forward of `forceDirection`. Objects
 * join through addNewObject and leave through removeObject, and onFrame works from what was stored
 * at registration. Whether an object counts as a player is settled then, so a later change of tag
 * has no effect until it is removed and added again.
 */
#include "devices/platforms/add_force_to_object_system.h"

namespace game {

RECORD(addForceToObjectSystem::rigidbodyInfo, STATE(Name, isPlayer, mainObject, mainRigidbody));
COMPONENT(addForceToObjectSystem,
          FIELDS(forceDirection, forceAmountCharacters, forceModeCharacters, forceAmountRegularObjects,
                 forceModeRegularObjects),
          STATE(rigidbodyInfoList, objectsDetected), METHODS(addNewObject, removeObject));

/// Bodies that were destroyed meanwhile are dropped rather than pushed, as if they had been removed.
void addForceToObjectSystem::onFrame() {
    rigidbodyInfoList.removeWhere([](const rigidbodyInfo& entry) { return !entry.mainRigidbody; });
    if (rigidbodyInfoList.empty()) {
        objectsDetected = false;
        return;
    }
    // Read only past the empty check, so `forceDirection` has to be set by the time a body is
    // listed.
    const Vec3 push = forceDirection->forward();
    for (const rigidbodyInfo& entry : rigidbodyInfoList) {
        if (entry.isPlayer)
            entry.mainRigidbody->addForce(push * forceAmountCharacters, forceModeCharacters);
        else
            entry.mainRigidbody->addForce(push * forceAmountRegularObjects, forceModeRegularObjects);
    }
}

void addForceToObjectSystem::addNewObject(Ref<SceneObject> objectToAdd) {
    const auto body = objectToAdd ? objectToAdd->get<RigidBody>() : nullptr;
    if (!body) return;
    const auto known = [&](const rigidbodyInfo& entry) { return entry.mainObject == objectToAdd; };
    // A second entry for the same object would double its push.
    if (rigidbodyInfoList.any(known)) return;
    rigidbodyInfoList.add({objectToAdd->name(), objectToAdd->hasTag("Player"), objectToAdd, body});
    objectsDetected = true;
}

void addForceToObjectSystem::removeObject(Ref<SceneObject> objectToRemove) {
    const int index = rigidbodyInfoList.indexWhere([&](const rigidbodyInfo& entry) {
        return entry.mainObject == objectToRemove;
    });
    // An object that was not listed gives a negative index and leaves the list alone.
    if (index >= 0) rigidbodyInfoList.removeAt(index);
    if (rigidbodyInfoList.empty()) objectsDetected = false;
}

} // namespace game
