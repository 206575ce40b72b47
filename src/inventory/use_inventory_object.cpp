/*
 * Registers `useInventoryObject` as a component, with `activateDevice` as its one listed method.
 */
#include "inventory/use_inventory_object.h"

namespace game {

COMPONENT(useInventoryObject, METHODS(activateDevice));

} // namespace game
