#include "inventory/use/use_inventory_object.h"

namespace game {

ENUM(useInventoryObject::useInventoryObjectType, menu, button, automatic);
RECORD(useInventoryObject::inventoryElementNeededInfo,
       FIELDS(instantiateObject, placeForObject, enableObject, objectToEnable, useEventOnObjectPlaced,
              eventOnObjectPlaced, useAnimation, objectWithAnimation, animationName),
       STATE(objectActivated));
RECORD(useInventoryObject::inventoryObjectNeededInfo,
       FIELDS(Name, objectNeeded, useObjectAction, objectAction, (amountNeeded, "", 0), objectUsedMessage,
              useEventOnObjectsPlaced, eventOnObjectsPlaced, useObjectSound, usedObjectSound,
              inventoryObjectNeededList),
       STATE(objectUsed, amountOfObjectsUsed));
COMPONENT(useInventoryObject,
          FIELDS(canBeReUsed, useInventoryType, useObjectsOneByOneUsingButton, inventoryObjectAction,
                 objectUsedMessage, enableObjectWhenActivate, objectToEnable, useAnimation, objectWithAnimation,
                 animationName, inventoryObjectNeededList, unlockFunctionCall, disableObjectActionAfterUse,
                 tagToConfigure),
          STATE(objectUsed, numberOfObjectsUsed, numberOfObjectsNeeded, currentNumberOfObjectsNeeded, currentPlayer,
                playerInventoryManager, usingDevicesManager, previousAction, currentObjectUsedMessage,
                deviceStringActionManager, currentObjectToUse, mainAudioSource, mainCollider, canBeUsed,
                currentAmountUsed),
          METHODS(activateDevice));

void useInventoryObject::onStart() { notBuilt("useInventoryObject::onStart"); }
void useInventoryObject::onTriggerEnter(Ref<Collider>) { notBuilt("useInventoryObject::onTriggerEnter"); }
void useInventoryObject::onTriggerExit(Ref<Collider>) { notBuilt("useInventoryObject::onTriggerExit"); }
void useInventoryObject::activateDevice() { notBuilt("useInventoryObject::activateDevice"); }

} // namespace game
