/*
 * Looks up what touch handling needs from finder and pickup: a character without a
 * playerController yields no managers object, and a pickup without a solid collider leaves the
 * finder's contacts as they were.
 */
#include "inventory/pickups/pick_up_finder.h"

#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"

namespace game {

Ref<SceneObject> pickUpFinder::managersOf(Ref<SceneObject> character) {
    const auto controller = character->get<playerController>();
    return controller ? controller->getPlayerManagersParentSceneObject() : nullptr;
}

Ref<Collider> pickUpFinder::solidColliderOf(Ref<SceneObject> pickUp) {
    return pickUp->getAllInChildren<Collider>(Search::includeHidden).find([](const Ref<Collider>& collider) {
        return !collider->isTrigger();
    });
}

void pickUpFinder::ignoreContacts(Ref<Collider> finderCollider, Ref<SceneObject> pickUp) {
    if (const auto solid = solidColliderOf(pickUp)) finderCollider->ignore(solid);
}

} // namespace game
