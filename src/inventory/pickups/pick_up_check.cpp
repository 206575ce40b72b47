/*
 * Tests the finder flags that the finding step has set, then branches on the kind of pickup to a
 * helper that asks the finder's own components for room. Besides the yes or no, the answer is left
 * in members such as amountTaken, inventoryAmountPicked and weaponsManager for the taking step.
 * Finder flags and the matching player, vehicle or npc must be set before the call. Because some
 * branches hand the thing over while they check, calling this a second time just to ask can store
 * a second time.
 */
#include "ai/brain/find_objectives_system.h"
#include "damage/router/apply_damage.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/devices/using_devices_system.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/manager/inventory_manager.h"
#include "inventory/pickups/pick_up_finder.h"
#include "inventory/pickups/pick_up_object.h"
#include "powers/modules/powers_and_abilities_system.h"
#include "vehicles/weapons/vehicle_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

// Whether the finder may take the pickup, and how much of it. Inventory objects, the player's vehicle fuel, weapons
// stored in the inventory and attachments are granted here already; taking only reports them.

namespace game {

bool pickUpObject::checkIfCanBePicked() {
    if (!isUsableByFinder()) return false;
    bool permitted = false;
    switch (pickType) {
    case pickUpType::health:
        // The cast drops any fraction, so a grant of 0.6 becomes 0 and the pickup is refused.
        amountTaken = static_cast<int>(applyDamage::getHealthAmountToPick(finderObject(), getAmountPicked()));
        permitted = amountTaken > 0;
        break;
    case pickUpType::energy:
        amountTaken = static_cast<int>(applyDamage::getEnergyAmountToPick(finderObject(), getAmountPicked()));
        permitted = amountTaken > 0;
        break;
    case pickUpType::ammo:
        permitted = checkAmmo();
        break;
    case pickUpType::inventory:
        permitted = finderIsPlayer && tryToPickUpObject();
        break;
    case pickUpType::weapon:
        // A vehicle gets false here, even when usableByAnything let it past the first test.
        permitted = finderIsPlayer ? checkWeaponForPlayer() : finderIsCharacter && checkWeaponForCharacter();
        break;
    // These kinds have no limit to ask about, so amountTaken keeps whatever an earlier check left
    // in it and means nothing for them.
    case pickUpType::jetpackFuel:
    case pickUpType::inventoryExtraSpace:
    case pickUpType::map:
        permitted = finderIsPlayer;
        break;
    case pickUpType::vehicleFuel:
        if (finderIsPlayer) {
            // On foot, the player stores the fuel as an inventory object; a vehicle instead is
            // granted what it has room for.
            permitted = tryToPickUpObject();
        } else if (finderIsVehicle) {
            amountTaken = static_cast<int>(applyDamage::getFuelAmountToPick(vehicle, getAmountPicked()));
            permitted = amountTaken > 0;
        }
        break;
    case pickUpType::attachment:
        permitted = finderIsPlayer && checkAttachment();
        break;
    case pickUpType::power:
        permitted = checkPower();
        break;
    }
    // Reached on refusal as well as on success, but not when the finder's kind was turned away at
    // the top.
    if (deviceStringActionManager) deviceStringActionManager->disableIconOnPress = false;
    return permitted;
}

// usableByAnything only opens this first gate; the branch for the kind of pickup can still refuse
// the finder.
bool pickUpObject::isUsableByFinder() const {
    return usableByAnything || (finderIsPlayer && usableByPlayer) || (finderIsVehicle && usableByVehicles) ||
           (finderIsCharacter && usableByCharacters);
}

/// The player, vehicle or computer character that found it; else the pickup itself.
Ref<SceneObject> pickUpObject::finderObject() const {
    if (finderIsPlayer) return player;
    if (finderIsVehicle) return vehicle;
    if (finderIsCharacter) return npc;
    return object;
}

/// The whole offer goes to a weapon without a limit on its rounds; none to one whose reserve is full.
bool pickUpObject::checkAmmo() {
    // With useAmountPerUnit, 3 units of 10 rounds offer 30; without it they offer 3.
    const int offered = static_cast<int>(getAmountPicked());
    if (finderIsVehicle) {
        const auto weapons = vehicle->getInChildren<vehicleWeaponSystem>(Search::includeHidden);
        if (!weapons || !weapons->checkIfWeaponIsAvailable(secondaryString)) return false;
        if (!weapons->hasAmmoLimit(secondaryString)) {
            amountTaken = offered;
            return true;
        }
        if (weapons->hasMaximumAmmoAmount(secondaryString)) return false;
        // A limited weapon may grant less than the offer, and a grant of 0 refuses the pickup.
        amountTaken = applyDamage::getVehicleWeaponAmmoAmountToPick(weapons, secondaryString, offered);
        return amountTaken > 0;
    }
    weaponsManager = finderObject()->get<playerWeaponsManager>();
    if (!weaponsManager || !weaponsManager->checkIfWeaponIsAvailable(secondaryString)) return false;
    if (!weaponsManager->hasAmmoLimit(secondaryString)) {
        amountTaken = offered;
        return true;
    }
    if (weaponsManager->hasMaximumAmmoAmount(secondaryString)) return false;
    amountTaken = applyDamage::getPlayerWeaponAmmoAmountToPick(weaponsManager, secondaryString, offered);
    return amountTaken > 0;
}

bool pickUpObject::checkWeaponForPlayer() {
    weaponsManager = player->get<playerWeaponsManager>();
    // A weapon is not taken while the player aims or his weapons are still moving; a later touch
    // or use has to ask again.
    const bool busy = weaponsManager->isAimingWeapons() || weaponsManager->weaponsAreMoving() ||
                      weaponsManager->currentWeaponIsMoving();
    if (busy || !weaponsManager->checkIfWeaponCanBePicked(secondaryString)) return false;
    // The weapon goes in as an inventory object here, so the inventory decides: a full one, or an
    // examine panel that opens first, makes the answer false.
    if (weaponsManager->storePickedWeaponsOnInventory && inventoryObjectManager) {
        storePickedWeaponsOnInventory = true;
        return tryToPickUpObject();
    }
    return true;
}

/// A computer character takes a weapon only while its brain looks for one.
bool pickUpObject::checkWeaponForCharacter() {
    weaponsManager = npc->get<playerWeaponsManager>();
    const auto brain = npc->get<findObjectivesSystem>();
    // A character without a brain component is refused like one that is not searching.
    if (!brain || !brain->isSearchingWeapon() || weaponsManager->isAimingWeapons()) return false;
    return weaponsManager->checkIfWeaponCanBePicked(secondaryString) && !weaponsManager->weaponsAreMoving();
}

bool pickUpObject::checkAttachment() {
    weaponsManager = player->get<playerWeaponsManager>();
    // This call is the hand-over itself and not a question, so a true result means the attachment
    // is already on the player's side.
    if (weaponsManager->pickupAttachment(secondaryString, tertiaryString)) return true;
    weaponsManager->showCantPickAttacmentMessage(tertiaryString);
    return false;
}

// Only the presence of a powers system is tested; which power secondaryString names plays no part
// in the answer.
bool pickUpObject::checkPower() {
    const Ref<SceneObject> owner = finderIsPlayer || finderIsCharacter ? finderObject() : object;
    powersAndAbilitiesManager = owner->getInChildren<powersAndAbilitiesSystem>(Search::includeHidden);
    return bool(powersAndAbilitiesManager);
}

// Needs player and inventoryObjectManager to be set. False covers three cases: a full inventory,
// an examine panel opened first, and an inventory that took no units.
bool pickUpObject::tryToPickUpObject() {
    playerInventoryManager = pickUpFinder::onCharacter<inventoryManager>(player);
    if (playerInventoryManager->isInventoryFull()) {
        playerInventoryManager->showInventoryFullMessage();
        return false;
    }
    const auto devices = player->get<usingDevicesSystem>();
    // An examination already under way skips the panel, so the use that confirms it reaches the
    // storing below instead of opening the panel again.
    const bool storeAtOnce = playerInventoryManager->playerIsExaminingInventoryObject() ||
                             (devices && devices->isExaminingObject()) ||
                             !playerInventoryManager->examineObjectBeforeStoreEnabled;
    const Shared<inventoryInfo>& offer = inventoryObjectManager->inventoryObjectInfo;
    if (!storeAtOnce) {
        // The examine panel's confirm button takes it later, through the button's use.
        playerInventoryManager->examineCurrentPickupObject(offer);
        playerInventoryManager->setCurrentPickupObject(Ref<pickUpObject>(this));
        return false;
    }
    inventoryAmountPicked = playerInventoryManager->tryToPickUpObject(offer);
    if (inventoryAmountPicked <= 0) {
        playerInventoryManager->showInventoryFullMessage();
        return false;
    }
    // An offer of 5 units of which 3 fit leaves 2, and the result is still true. Both copies of
    // the amount must agree, because setAmount later writes the member back over the inventory
    // object's value.
    offer->amount -= inventoryAmountPicked;
    amount = offer->amount;
    return true;
}

} // namespace game
