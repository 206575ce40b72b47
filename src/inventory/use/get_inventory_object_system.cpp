#include "inventory/use/get_inventory_object_system.h"

namespace game {

COMPONENT(getInventoryObjectSystem,
          FIELDS(objectToGiveToplayer, objectAmount, useEventIfObjectStored, eventIfObjectStored,
                 placeObjectOnSceneIfCantBeStored, positionToPlaceInventoryObject),
          STATE(currentPlayer, playerInventoryManager));

} // namespace game
