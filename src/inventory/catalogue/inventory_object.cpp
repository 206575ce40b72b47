/*
 * Registers the fields of the two catalogue components, declaring the three zoom angles in degrees
 * with a range of 1 to 179.
 */
#include "inventory/catalogue/inventory_object.h"

namespace game {

COMPONENT(inventoryObject, FIELDS(inventoryObjectInfo, useZoomRange, (maxZoom, "degrees", 1, 179),
                                  (minZoom, "degrees", 1, 179), (initialZoom, "degrees", 1, 179)));
COMPONENT(inventoryMenuIconElement, FIELDS(button, iconName, amount, icon, pressedIcon, combineIcon, equipedIcon,
                                           activeSlotContent, emptySlotContent));

} // namespace game
