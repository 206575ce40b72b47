#include "inventory/manager/inventory_manager.h"

#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(inventoryManager,
        FIELDS(storePickedWeaponsOnInventory, (numberWeaponsSlots, "", 0, 10), weaponSlotTemplate,
               inventoryWeaponsSlots, weaponSlotsParentOnInventory, weaponSlotsParentOutOfInventory,
               (weaponSlotsParentScale, "", 0), showWeaponSlotsAlways, showWeaponSlotsWhenChangingWepaons,
               (showWepaonSlotsParentDuration, "s", 0), slotWeaponSelectedIcon,
               setWeaponSlotsAlphaValueOutOfInventory, (weaponSlotsAlphaValueOutOfInventory, "", 0, 1)),
        STATE(secondaryWeaponSlotInfoList, activatingDualWeaponSlot, currentRighWeaponName, currentLeftWeaponName,
              currentIKWeaponSystem, currentWeaponSlotToMoveInventoryObject));

} // namespace game
