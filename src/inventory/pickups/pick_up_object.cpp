/*
 * Carries a pickup from set-up to the moment pickObject is called. A touch enters at
 * checkTriggerInfo, which records the finder, asks checkIfCanBePicked and, on a yes, either takes
 * the pickup at once or sets touched so that onFrame flies it over first. A use enters at
 * pickObjectByButton and relies on the finder that the last touch recorded. These finder fields
 * are shared by all the steps, so they must be set before the check runs.
 */
#include "inventory/pickups/pick_up_object.h"

#include "ai/navigation/ai_nav_mesh.h"
#include "common/references.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/devices/electronic_device.h"
#include "hud/pickups/pick_ups_screen_info.h"
#include "inventory/catalogue/inventory_object.h"
#include "inventory/pickups/pick_up_finder.h"
#include "inventory/pickups/pick_up_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/core/vehicle_hud_manager.h"

// Set-up, finding the taker, the flight to it and the button's uses. The check is in pick_up_check.cpp, the giving
// in pick_up_taking.cpp.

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

namespace {

/// Metres a second at which a pickup flies to its finder.
constexpr float flightSpeed = 15;
/// The trigger of a pickup that never moves.
constexpr float staticTriggerRadius = 1;

} // namespace

// Set-up.

void pickUpObject::onStart() { getComponents(); }

void pickUpObject::getComponents() {
    mainRigidbody = object->get<RigidBody>();
    setUpIcon();
    // The solid collider may be a sphere too: the pickup trigger is the first sphere that is a trigger.
    for (const Ref<SphereCollider>& sphere : object->getAllInChildren<SphereCollider>(Search::includeHidden))
        if (sphere->isTrigger()) {
            mainSphereCollider = sphere;
            break;
        }
    // A static pickup needs both a rigid body and a sphere trigger. Kinematic keeps gravity and
    // impacts from moving it.
    if (staticPickUp) {
        mainRigidbody->setKinematic(true);
        mainSphereCollider->setRadius(staticTriggerRadius);
    }
    getInventoryInfo();
    hideDeviceLabelOnTrigger();
}

void pickUpObject::setUpIcon() {
    if (!usePickupIconOnScreen) return;
    fillFromScene(mainPickupManager);
    if (!mainPickupManager) return;
    // A health pickup without a name of its own is looked up as "health", which also finds a kind
    // called "Health", since the registry ignores case.
    if (pickupIconGeneralName.empty()) pickupIconGeneralName = enumName(pickType);
    mainPickupManager->setPickUpIcon(object, pickupIconGeneralName, pickupIconName);
}

void pickUpObject::getInventoryInfo() {
    const bool carriesObject = pickType == pickUpType::inventory || pickType == pickUpType::weapon ||
                               pickType == pickUpType::inventoryExtraSpace || pickType == pickUpType::vehicleFuel;
    // An inventory object found earlier is kept; setPickUpAmount clears it first to force a new
    // search. The other kinds leave here with no inventory object.
    if (inventoryObjectManager || !carriesObject) return;
    inventoryObjectManager = object->getInChildren<inventoryObject>(Search::includeHidden);
    if (inventoryObjectManager) setAmount(amount);
}

/// A trigger pickup is no device: the player's detector must not offer it.
void pickUpObject::hideDeviceLabelOnTrigger() {
    // Looked up in both modes, because the check also uses the label; only a trigger pickup has it
    // hidden.
    deviceStringActionManager = object->getInChildren<deviceStringAction>(Search::includeHidden);
    if (!deviceStringActionManager || pickUpOption != pickUpMode::trigger) return;
    deviceStringActionManager->setIconEnabledState(false);
    deviceStringActionManager->object->setTag("Untagged");
}

void pickUpObject::setPickUpAmount(int amountToSet) {
    amount = amountToSet;
    inventoryObjectManager = nullptr;
    getInventoryInfo();
}

// Unlike setPickUpAmount, this keeps an inventory object that was already found. For kinds that
// carry none, only the member changes.
void pickUpObject::setNewAmount(int amountToSet) {
    amount = amountToSet;
    if (!inventoryObjectManager)
        getInventoryInfo();
    else
        setAmount(amountToSet);
}

// Callers must store the new value in the amount member first, and inventoryObjectManager must be
// set.
void pickUpObject::setAmount(int) {
    inventoryObjectManager->inventoryObjectInfo->amount = amount;
    if (useAmountPerUnit) inventoryObjectManager->inventoryObjectInfo->amountPerUnit = amountPerUnit;
}

void pickUpObject::activateObjectTrigger() {
    if (mainSphereCollider && !mainSphereCollider->isEnabled()) mainSphereCollider->setEnabled(true);
}

// Callers here pass exactly one true. Setting all three at once clears the kind that an earlier
// finder left behind.
void pickUpObject::setFinderType(bool isPlayer, bool isVehicle, bool isCharacter) {
    finderIsPlayer = isPlayer;
    finderIsVehicle = isVehicle;
    finderIsCharacter = isCharacter;
}

float pickUpObject::getAmountPicked() const {
    return useAmountPerUnit ? static_cast<float>(amount) * static_cast<float>(amountPerUnit)
                            : static_cast<float>(amount);
}

// Finding.

/// The first kind of finder that the collider belongs to decides, whether it takes the pickup or not.
void pickUpObject::checkTriggerInfo(Ref<Collider> collider) {
    // Once in flight, the pickup keeps its finder: another collider that enters the trigger cannot
    // redirect it or have it taken twice.
    if (touched) return;
    const Ref<SceneObject> other = collider->object;
    bool taking = false;
    // Only a solid collider makes the player a finder; a trigger of his goes on to the tests
    // below.
    if (other->hasTag("Player") && !collider->isTrigger())
        taking = findPlayer(collider);
    else if (other->get<vehicleHUDManager>())
        taking = findVehicle(collider);
    else if (other->get<AINavMesh>())
        taking = findCharacter(collider);
    if (taking) startTaking();
}

/// Each gives true when the pickup goes on to be taken.
bool pickUpObject::findPlayer(Ref<Collider> collider) {
    player = collider->object;
    setFinderType(true, false, false);
    pickUpsScreenInfoManager = pickUpFinder::onCharacter<pickUpsScreenInfo>(player);
    // Recorded before the button test, so that a later use of the pickup still finds its player
    // here.
    finder = player;
    // The player takes a button pickup by using it.
    if (pickUpOption == pickUpMode::button || !checkIfCanBePicked()) return false;
    // Only this collider and the pickup's solid one stop touching; the pickup stays solid for
    // everything else.
    pickUpFinder::ignoreContacts(collider, object);
    checkIfGrabbed();
    return true;
}

bool pickUpObject::findVehicle(Ref<Collider> collider) {
    vehicleHUD = collider->object->get<vehicleHUDManager>();
    const Ref<SceneObject> driver = vehicleHUD->getCurrentDriver();
    // What a vehicle whose seat reports no driver takes is left open: like an empty one, it takes nothing.
    if (!driver) return false;
    vehicle = collider->object;
    setFinderType(false, true, false);
    // The driver stands in as player so that his HUD can be found. finderIsPlayer stays false, so
    // amounts are still worked out for the vehicle.
    player = driver;
    pickUpsScreenInfoManager = pickUpFinder::onCharacter<pickUpsScreenInfo>(player);
    if (!checkIfCanBePicked()) return false;
    finder = vehicle;
    checkIfGrabbed();
    // A vehicle presses no button, so the pickup is taken on touch. Returning false then keeps
    // startTaking from taking it a second time.
    if (pickUpOption == pickUpMode::button) {
        pickObject();
        return false;
    }
    // Turning the solid collider into a trigger lets the pickup pass through everything, not just
    // the one collider that touched it. A solid collider must exist for this.
    pickUpFinder::solidColliderOf(object)->setTrigger(true);
    return true;
}

bool pickUpObject::findCharacter(Ref<Collider> collider) {
    npc = collider->object;
    setFinderType(false, false, true);
    if (!checkIfCanBePicked()) return false;
    finder = npc;
    checkIfGrabbed();
    // As with a vehicle, a button pickup is taken right here, and false stops the caller from
    // repeating it.
    if (pickUpOption == pickUpMode::button) {
        pickObject();
        return false;
    }
    pickUpFinder::ignoreContacts(collider, object);
    pickUpFinder::solidColliderOf(object)->setTrigger(true);
    return true;
}

void pickUpObject::startTaking() {
    // From here on the position is set by hand; a body still under physics would be pulled by
    // gravity and pushed by contacts during the flight.
    if (mainRigidbody) mainRigidbody->setKinematic(true);
    if (moveToPlayerOnTrigger)
        touched = true;
    else
        pickObject();
}

void pickUpObject::onFrame() {
    if (touched) flyToFinder();
}

void pickUpObject::flyToFinder() {
    // The target follows a moving finder. If the finder disappears, the last point is kept and the
    // flight still ends there.
    if (finder) pickUpTargetPosition = finder->position() + finder->up() * targetPositionOffset;
    // The step scales with frame time: at 60 frames a second it is 15 / 60 = 0.25 metres.
    object->setPosition(moveToward(object->position(), pickUpTargetPosition, Clock::frameTime() * flightSpeed));
    // With the default distance of 1, a pickup that starts 4 metres from a resting target is taken
    // after about 3 metres, or 0.2 seconds. The comparison is strict, so distanceToByUsed must be
    // above 0 or the pickup never arrives.
    if (distance(object->position(), pickUpTargetPosition) < distanceToByUsed) pickObject();
}

void pickUpObject::onContactEnter(const Contact& contact) {
    // Objects on this layer stop blocking the pickup after their first contact with it.
    if (contact.object->layer() == ignoreRaycastLayer && contact.collider)
        pickUpFinder::ignoreContacts(contact.collider, object);
}

// The button.

void pickUpObject::pickObjectByButton() {
    if (canBeExamined && !examiningObject) {
        // The generic device moves the view to the object; the second use takes it.
        if (mainPickupManager) mainPickupManager->setPauseState(true, object);
        examiningObject = true;
        return;
    }
    // A refusal leaves examiningObject as it is, so after an examination the next use tries to
    // take the pickup again without examining it anew.
    if (!checkIfCanBePicked()) return;
    checkIfGrabbed();
    pickObject();
}

void pickUpObject::cancelPickObject() {
    // Without an examination under way there is nothing to undo, and the device must not be
    // activated.
    if (!examiningObject) return;
    if (mainPickupManager) mainPickupManager->setPauseState(false, object);
    // Cleared before the device is activated, so that a call that leads back here ends at the test
    // above.
    examiningObject = false;
    object->getInChildren<electronicDevice>(Search::includeHidden)->activateDevice();
}

} // namespace game
