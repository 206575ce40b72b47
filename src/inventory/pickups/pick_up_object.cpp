#include "inventory/pickups/pick_up_object.h"

#include "platform/physics/collider.h"

namespace game {

ENUM(pickUpObject::pickUpType, health, energy, ammo, inventory, jetpackFuel, weapon, inventoryExtraSpace, map,
     vehicleFuel, attachment, power);
ENUM(pickUpObject::pickUpMode, trigger, button);
COMPONENT(pickUpObject,
          FIELDS(pickType, (amount, "", 0), useAmountPerUnit, (amountPerUnit, "", 0), useSecondaryString,
                 secondaryString, useTertiaryString, tertiaryString, pickUpSound, staticPickUp, moveToPlayerOnTrigger,
                 pickUpOption, canBeExamined, usableByAnything, usableByPlayer, usableByVehicles, usableByCharacters,
                 showPickupInfoOnTaken, usePickupIconOnTaken, pickupIcon, usePickupIconOnScreen, pickupIconGeneralName,
                 pickupIconName, useEventOnTaken, eventOnTaken, useEventOnRemainingAmount, eventOnRemainingAmount,
                 sendPickupFinder, sendPickupFinderEvent, (targetPositionOffset, "m"), (distanceToByUsed, "m", 0)),
          STATE(touched, player, vehicle, npc, finder, finderIsPlayer, finderIsVehicle, finderIsCharacter,
                mainRigidbody, mainSphereCollider, inventoryObjectManager, playerInventoryManager, weaponsManager,
                powersAndAbilitiesManager, vehicleHUD, pickUpsScreenInfoManager, mainPickupManager,
                currentGrabbedObject, deviceStringActionManager, pickUpTargetPosition, examiningObject,
                storePickedWeaponsOnInventory, amountTaken, inventoryAmountPicked),
          METHODS(getComponents, checkTriggerInfo, checkIfCanBePicked, pickObject, pickObjectByButton, cancelPickObject,
                  tryToPickUpObject, setPickUpAmount, setNewAmount, setAmount, activateObjectTrigger));

void pickUpObject::onStart() { getComponents(); }

void pickUpObject::getComponents() {
    for (const Ref<SphereCollider>& sphere : object->getAllInChildren<SphereCollider>())
        if (sphere->isTrigger()) {
            mainSphereCollider = sphere;
            break;
        }
}

void pickUpObject::activateObjectTrigger() {
    if (mainSphereCollider && !mainSphereCollider->isEnabled()) mainSphereCollider->setEnabled(true);
}

void pickUpObject::onFrame() {}
void pickUpObject::onContactEnter(const Contact&) {}
void pickUpObject::checkTriggerInfo(Ref<Collider>) { notBuilt("pickUpObject::checkTriggerInfo"); }
bool pickUpObject::checkIfCanBePicked() {
    notBuilt("pickUpObject::checkIfCanBePicked");
    return false;
}
void pickUpObject::pickObject() { notBuilt("pickUpObject::pickObject"); }
void pickUpObject::pickObjectByButton() { notBuilt("pickUpObject::pickObjectByButton"); }
void pickUpObject::cancelPickObject() { notBuilt("pickUpObject::cancelPickObject"); }
bool pickUpObject::tryToPickUpObject() {
    notBuilt("pickUpObject::tryToPickUpObject");
    return false;
}
void pickUpObject::setPickUpAmount(int amountToSet) { amount = amountToSet; }
void pickUpObject::setNewAmount(int amountToSet) { amount = amountToSet; }
void pickUpObject::setAmount(int) { notBuilt("pickUpObject::setAmount"); }
void pickUpObject::setFinderType(bool isPlayer, bool isVehicle, bool isCharacter) {
    finderIsPlayer = isPlayer;
    finderIsVehicle = isVehicle;
    finderIsCharacter = isCharacter;
}
float pickUpObject::getAmountPicked() const {
    return useAmountPerUnit ? static_cast<float>(amount * amountPerUnit) : static_cast<float>(amount);
}

} // namespace game
