#include "inventory/inventory_manager.h"

namespace game {

// After the weapons manager's start (order 1), which registers the weapons owned then: started first, the inventory
// would equip its weapons, and the manager would register each of them once more.
COMPONENT(inventoryManager, FIELDS(weaponSlotsParentOutOfInventory), ORDER(2));

} // namespace game
