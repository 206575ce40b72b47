#include "inventory/inventory_manager.h"

namespace game {

COMPONENT(inventoryManager, FIELDS(weaponSlotsParentOutOfInventory));

} // namespace game
