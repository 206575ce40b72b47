#include "inventory/manager/inventory_manager.h"

namespace game {

CONCERN(inventoryManager, FIELDS(useDragDropWeaponSlots, (timeToDrag, "s", 0), weaponSlotToMove),
        STATE(touchPlatform, touching, currentTouch, lastTimeTouched, weaponSlotToMoveFound, draggedFromInventoryList,
              draggedFromWeaponSlots, currentWeaponSlotToUnequip, weaponSlotFound));

} // namespace game
