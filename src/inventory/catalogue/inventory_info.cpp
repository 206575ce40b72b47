/*
 * Defines how a slot record is copied and how it is emptied. Copying yields an independent record
 * that still counts as the same kind, since the identity object is shared; emptying works in
 * place, so whoever shares the record sees the empty slot too.
 */
#include "inventory/catalogue/inventory_info.h"

#include "inventory/catalogue/inventory_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

RECORD(inventoryInfo,
       FIELDS(Name, inventorySceneObject, objectInfo, icon, amount, amountPerUnit, infiniteAmount, canBeUsed,
              canBeEquiped, canBeDropped, canBeCombined, isEquiped, isWeapon, IKWeaponManager, objectToCombine,
              combinedObject, combinedObjectMessage, canBeDiscarded, button, menuIconElement, inventoryObjectTemplate));
RECORD(inventoryListElement, FIELDS(name, amount, infiniteAmount, inventoryObjectName, (elementIndex, "", 0),
                                    isEquipped, addInventoryObject));

// Written out by hand to leave out the widget and the drop template, though `button` is carried
// over. A field added to the struct must be added here as well, or copies silently get its
// default; the defaulted assignment copies it without help.
inventoryInfo::inventoryInfo(const inventoryInfo& other)
    : Name(other.Name), inventorySceneObject(other.inventorySceneObject), objectInfo(other.objectInfo),
      icon(other.icon), amount(other.amount), amountPerUnit(other.amountPerUnit), infiniteAmount(other.infiniteAmount),
      canBeUsed(other.canBeUsed), canBeEquiped(other.canBeEquiped), canBeDropped(other.canBeDropped),
      canBeCombined(other.canBeCombined), isEquiped(other.isEquiped), isWeapon(other.isWeapon),
      IKWeaponManager(other.IKWeaponManager), objectToCombine(other.objectToCombine),
      combinedObject(other.combinedObject), combinedObjectMessage(other.combinedObjectMessage),
      canBeDiscarded(other.canBeDiscarded), button(other.button) {}

void inventoryInfo::resetInventoryInfo() {
    Name = "Emtpy Slot";
    // Clearing the identity is what makes `hasKind` return false.
    inventorySceneObject = {};
    icon = {};
    objectToCombine = {};
    combinedObject = {};
    IKWeaponManager = {};
    infiniteAmount = canBeUsed = canBeEquiped = canBeDropped = false;
    canBeCombined = canBeDiscarded = isEquiped = isWeapon = false;
    amount = amountPerUnit = 0;
    objectInfo = "It is an empty slot";
    combinedObjectMessage.clear();
    // A record that is not shown in a menu has no widget, and its data is already cleared by this
    // point.
    if (!menuIconElement) return;
    menuIconElement->icon->setTexture({});
    menuIconElement->iconName->setText(Translation::of(Name));
    menuIconElement->amount->setText("0");
}

// `kind` must not be null, as it is dereferenced here.
Shared<inventoryInfo> copyOf(const Shared<inventoryInfo>& kind) { return Shared<inventoryInfo>::make(*kind); }

} // namespace game
