#include "inventory/manager/inventory_manager.h"

#include "inventory/use/use_inventory_object.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace game {

CONCERN(inventoryManager,
        FIELDS(usedObjectMessage, (usedObjectMessageTime, "s", 0), unableToUseObjectMessage, nonNeededAmountAvaliable,
               objectNotFoundMessage, cantUseThisObjectHereMessage, combinedObjectMessage,
               (combineObjectMessageTime, "s", 0), unableToCombineMessage, notEnoughSpaceToCombineMessage,
               combineElementsAtDrop, setTotalAmountWhenDropObject, (maxRadiusToInstantiate, "m", 0),
               activeNumberOfObjectsToUseMenu, numberOfObjectsToUseMenu, numberOfObjectsToUseMenuPosition,
               numberOfObjectsToDropMenuPosition, numberOfObjectsToUseText, (configureNumberObjectsToUseRate, "s", 0),
               useOnlyWhenNeededAmountToUseObject),
        STATE(numberOfObjectsToUse, currentUseInventorySceneObject, currentUseInventoryObject, firstObjectToCombine,
              secondObjectToCombine, combiningObjects, addingObjectToUse, removinvObjectToUse, lastTimeAddObjectToUse,
              lastTimeRemoveObjectToUse, previousMessagePanel));

} // namespace game
