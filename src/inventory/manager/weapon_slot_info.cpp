/*
 * Registers the data of one weapon bar slot, with its widget references listed as fields apart
 * from the weapon state, and the component through which a widget holds that slot data.
 */
#include "inventory/manager/weapon_slot_info.h"

#include "inventory/manager/inventory_manager.h"

namespace game {

RECORD(inventoryManager::secondaryWeaponSlotInfo,
       FIELDS(slot, weaponAmmoText, weaponIcon, dualRightWeaponIcon, dualLeftWeaponIcon, iconNumberKeyText,
              weaponSlotSelectedIconPosition, weaponCurrentlySelectedIcon, backgroundImage, slotMainSingleContent,
              slotMainDualContent, weaponAmmoTextContent),
       STATE(Name, slotActive, weaponSystem, secondaryWeaponSystem, dualWeaponSlotActive, rightWeaponName,
             leftWeaponName, weaponInventoryInfo));
COMPONENT(inventoryWeaponSlotElement, FIELDS(secondarySlotInfo));

} // namespace game
