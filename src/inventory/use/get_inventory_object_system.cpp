/*
 * Gives a player a configured object by cloning it and running the clone's own pickup, so the
 * object enters the inventory the way a touched one does. The player has to be set through
 * getCurrentPlayer first, since the routine uses the stored inventory and player unchecked. Room
 * is tested before anything is cloned. Without room, the object can be put at a chosen place
 * instead, and the player sees the message for a full inventory.
 */
#include "inventory/use/get_inventory_object_system.h"

#include "foundation/events/simple_action_button.h"
#include "foundation/motor/player_controller.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/manager/inventory_manager.h"
#include "inventory/pickups/pick_up_object.h"

namespace game {

COMPONENT(getInventoryObjectSystem,
          FIELDS(objectToGiveToplayer, objectAmount, useEventIfObjectStored, eventIfObjectStored,
                 placeObjectOnSceneIfCantBeStored, positionToPlaceInventoryObject),
          STATE(currentPlayer, playerInventoryManager), METHODS(getCurrentPlayer, giveObjectToPlayer));

/// Far from anything, where the copy waits for its components before the player takes it.
constexpr Vec3 handOverPlace{1000, 1000, 1000};

void getInventoryObjectSystem::getCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    playerInventoryManager = player->get<inventoryManager>();
}

void getInventoryObjectSystem::giveObjectToPlayer() { restart(giving, giveObjectToPlayerRoutine()); }

Sequence getInventoryObjectSystem::giveObjectToPlayerRoutine() {
    const Ref<inventoryManager> inventory = playerInventoryManager;
    // The inventory is asked about the scene object named in the template's inventory info, not
    // about the template itself.
    const Ref<SceneObject> kind = objectToGiveToplayer->getInChildren<inventoryObject>(Search::includeHidden)
                                      ->inventoryObjectInfo->inventorySceneObject;
    const bool fits = !inventory->isInventoryFull() && inventory->checkIfObjectCanBeStored(kind, objectAmount);
    if (fits) {
        const Ref<SceneObject> copy = clone(objectToGiveToplayer, handOverPlace, Quat::identity);
        co_await seconds(0.1f);
        // The pickup must know the amount and the player before the button is pressed, so the
        // hand-over comes first.
        handOver(copy);
        if (const Ref<simpleActionButton> button = copy->getInChildren<simpleActionButton>(Search::includeHidden))
            button->activateDevice();
        if (useEventIfObjectStored) eventIfObjectStored();
        co_return;
    }
    if (placeObjectOnSceneIfCantBeStored) {
        const Ref<Transform> place = positionToPlaceInventoryObject;
        clone(objectToGiveToplayer, place->position(), place->rotation());
        objectToGiveToplayer->setPose(place->position(), place->rotation());
    }
    // Shown whether or not the object was placed in the scene.
    inventory->showInventoryFullMessage();
}

/// The copy's pickup finds the player as if touched, with the amount to give.
void getInventoryObjectSystem::handOver(Ref<SceneObject> copy) {
    const Ref<pickUpObject> pickup = copy->getInChildren<pickUpObject>(Search::includeHidden);
    // The pickup collects its components before it is given an amount and a collider to work with.
    pickup->getComponents();
    pickup->setNewAmount(objectAmount);
    pickup->checkTriggerInfo(currentPlayer->get<playerController>()->getMainCollider());
}

} // namespace game
