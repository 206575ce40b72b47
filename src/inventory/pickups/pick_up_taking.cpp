#include "damage/router/apply_damage.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/krv_utils.h"
#include "hud/pickups/pick_ups_screen_info.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/manager/inventory_manager.h"
#include "inventory/pickups/pick_up_finder.h"
#include "inventory/pickups/pick_up_manager.h"
#include "inventory/pickups/pick_up_object.h"
#include "map/map_zone_unlocker.h"
#include "movement/traversal/jetpack_system.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/text/translation.h"
#include "powers/grab/grabbed_object_state.h"
#include "powers/modules/powers_and_abilities_system.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "weapons/manager/player_weapons_manager.h"

// Giving the pickup to its finder, naming it on the finder's HUD in the chosen language, and what stays of it.

namespace game {

namespace {

/// Plain decimals without trailing zeros: 25, 12.5.
std::string amountText(float value) { return fmt::format("{}", value); }

} // namespace

void pickUpObject::pickObject() {
    checkIfGrabbed();
    float offered = getAmountPicked();
    checkEventOnTaken();
    bool consumed = true;
    switch (pickType) {
    case pickUpType::health:
    case pickUpType::energy:
    case pickUpType::ammo:
        consumed = giveAmount(offered);
        break;
    case pickUpType::inventory:
        consumed = giveInventoryObject();
        break;
    case pickUpType::jetpackFuel:
        if (const auto jetpack = player->get<jetpackSystem>()) jetpack->getJetpackFuel(offered);
        report(Translation::filled("Fuel x {}", {amountText(offered)}));
        break;
    case pickUpType::weapon: consumed = giveWeapon(); break;
    case pickUpType::inventoryExtraSpace: {
        const int slots = inventoryObjectManager->inventoryObjectInfo->amount;
        pickUpFinder::onCharacter<inventoryManager>(player)->addInventoryExtraSpace(slots);
        report(Translation::filled("+{} slots added to inventory", {std::to_string(slots)}));
        break;
    }
    case pickUpType::map:
        object->get<mapZoneUnlocker>()->unlockMapZone();
        report(Translation::of("Map Zone Picked"));
        break;
    case pickUpType::vehicleFuel:
        if (finderIsVehicle) {
            applyDamage::setFuel(offered, vehicle);
            report(Translation::filled("Fuel x {}", {amountText(offered)}));
        } else {
            consumed = giveInventoryObject();
        }
        break;
    case pickUpType::attachment:
        report(Translation::filled("Attachment {} Picked", {Translation::of(tertiaryString)}));
        break;
    case pickUpType::power:
        // Only a character has powers to switch on: a vehicle's check found the pickup's own system, and takes
        // nothing but the sound.
        if (finderIsPlayer || finderIsCharacter) powersAndAbilitiesManager->enableGeneralPower(secondaryString);
        if (finderIsPlayer) showRecieveInfo(Translation::filled("{} Activated", {Translation::of(secondaryString)}));
        playPickupSound();
        break;
    }
    if (consumed) consume();
}

/// Health, energy and ammunition. A button pickup keeps what was not taken; a trigger pickup is used up whole.
bool pickUpObject::giveAmount(float offered) {
    if (amountTaken >= 1) {
        // The rest is a plain amount: multiplying it again by the amount a unit would give it back many times over.
        amount = static_cast<int>(offered) - amountTaken;
        useAmountPerUnit = false;
        offered = static_cast<float>(amountTaken);
    }
    const Ref<SceneObject> taker = finderObject();
    if (pickType == pickUpType::health) {
        applyDamage::setHeal(offered, taker);
        report(Translation::filled("Health x {}", {amountText(offered)}));
    } else if (pickType == pickUpType::energy) {
        applyDamage::setEnergy(offered, taker);
        report(Translation::filled("Energy x {}", {amountText(offered)}));
    } else {
        giveAmmo(static_cast<int>(offered));
    }
    return !keepsRest(amount > 0);
}

void pickUpObject::giveAmmo(int rounds) {
    if (finderIsVehicle)
        vehicleHUD->getAmmo(secondaryString, rounds);
    else
        finderObject()->get<playerWeaponsManager>()->AddAmmo(rounds, secondaryString);
    report(Translation::filled("Ammo {} x {}", {Translation::of(secondaryString), std::to_string(rounds)}));
}

/// An inventory object, or vehicle fuel that the player stored.
bool pickUpObject::giveInventoryObject() {
    const inventoryInfo& stored = *inventoryObjectManager->inventoryObjectInfo;
    const std::string name = Translation::of(stored.Name);
    report(inventoryAmountPicked > 1 ? Translation::filled("{} x {}", {name, std::to_string(inventoryAmountPicked)})
                                     : Translation::filled("{} Stored", {name}));
    if (!keepsRest(stored.amount > 0)) return true;
    inventoryAmountPicked = 0;
    return false;
}

bool pickUpObject::giveWeapon() {
    const bool given = finderIsPlayer && storePickedWeaponsOnInventory
                           ? true
                           : finderObject()->get<playerWeaponsManager>()->pickWeapon(secondaryString);
    if (given) report(Translation::filled("{} Picked", {Translation::of(secondaryString)}));
    return given;
}

/// A button pickup with some of its amount left runs its event and stays.
bool pickUpObject::keepsRest(bool hasRest) {
    if (!hasRest || pickUpOption != pickUpMode::button) return false;
    checkEventOnRemainingAmount();
    return true;
}

void pickUpObject::report(const std::string& message) {
    showRecieveInfo(message);
    playPickupSound();
}

void pickUpObject::consume() {
    if (mainPickupManager) mainPickupManager->removeTarget(object);
    if (canBeExamined && examiningObject && finderIsPlayer)
        player->get<usingDevicesSystem>()->setExamineteDevicesCameraState(false);
    destroy(object);
}

void pickUpObject::checkIfGrabbed() {
    if (!finderIsPlayer) return;
    const auto held = object->get<grabbedObjectState>();
    if (!held) return;
    currentGrabbedObject = held->getCurrentHolder();
    KRV_Utils::dropObject(currentGrabbedObject, object);
}

void pickUpObject::checkEventOnTaken() {
    if (useEventOnTaken) eventOnTaken();
    if (sendPickupFinder && finder) sendPickupFinderEvent(finder);
}

void pickUpObject::checkEventOnRemainingAmount() {
    if (useEventOnRemainingAmount) eventOnRemainingAmount();
}

/// Only players and vehicles are told, on the player's or the driver's HUD.
void pickUpObject::showRecieveInfo(const std::string& message) {
    if (!showPickupInfoOnTaken || !(finderIsPlayer || finderIsVehicle) || !pickUpsScreenInfoManager) return;
    if (usePickupIconOnTaken)
        pickUpsScreenInfoManager->recieveInfo(message, pickupIcon);
    else
        pickUpsScreenInfoManager->recieveInfo(message);
}

void pickUpObject::playPickupSound() {
    if (const auto source = applyDamage::getAudioSource(finderObject(), "Pickup Object Audio Source"))
        source->playOnce(pickUpSound);
}

} // namespace game
