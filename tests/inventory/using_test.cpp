/*
 * Checks how a lock consumes objects from the player's inventory, whether chosen from the menu,
 * used automatically on contact or used by pressing a button. A test declares what the lock needs,
 * fills the slots and triggers a use; it then compares what left the slots with what the lock
 * counted, and reads the message shown to the player. The lock keeps progress for each entry and
 * in total, and counts as used once its needs are met.
 */
#include "foundation/devices/device_string_action.h"
#include "inventory/use/use_inventory_object.h"
#include "inventory_fixture.h"
#include "platform/physics/collider.h"

namespace game {
namespace {

/// A lock by the player that needs batteries, chosen from the menu unless a test says otherwise.
class Using : public InventoryTest {
protected:
    // The lock starts without needs; each test that wants some adds them through need().
    Using() {
        battery = addKind("Battery")->inventorySceneObject;
        addKind("Key");
        lock = make(R"({"name": "Lock", "components": {"useInventoryObject": {}}})")->get<useInventoryObject>();
    }

    void need(int amount, const std::string& kind = "Battery") {
        useInventoryObject::inventoryObjectNeededInfo entry;
        entry.objectNeeded = kindNamed(kind)->inventorySceneObject;
        entry.amountNeeded = amount;
        lock->inventoryObjectNeededList.add(entry);
        // The total must stay the sum of the entries: two batteries and one key make 3. An entry
        // added without this would leave the lock's total out of step with its list.
        lock->numberOfObjectsNeeded += amount;
    }

    /// The player walks up to the lock and picks the first slot from the menu.
    void useFirstSlot(int units) {
        lock->setCurrentPlayer(inventory->object);
        lock->selectObjectOnInventory();
        // A refused use clears the inventory's current object, so the choice is made afresh on
        // every call.
        inventory->currentInventoryObject = inventory->inventoryList[0];
        inventory->numberOfObjectsToUse = units;
        inventory->useCurrentObject();
    }

    Ref<SceneObject> battery;
    Ref<useInventoryObject> lock;
};

TEST_F(Using, TooFewUnitsUseNothingAndForgetTheObject) {
    need(3);
    setSlots({"Battery 2"});
    inventory->nonNeededAmountAvaliable = "Not enough";
    useFirstSlot(3);
    EXPECT_EQ(slots(), (std::vector<std::string>{"Battery 2"}));
    EXPECT_EQ(shown(inventory->usedObjectMessage), "Not enough");
    EXPECT_FALSE(inventory->currentInventoryObject);
    // Two batteries against a need of three are not taken as a part payment: the slot and the
    // lock's count both stay as they were.
    EXPECT_EQ(lock->numberOfObjectsUsed, 0);
}

TEST_F(Using, AUseTakesTheCountOrExactlyWhatTheDeviceNeeds) {
    for (const bool exactly : {false, true}) {
        // Both rounds share one lock, so its entries, totals and used state are cleared first;
        // otherwise the second round would start with the first one's progress.
        lock->inventoryObjectNeededList.clear();
        lock->numberOfObjectsNeeded = lock->numberOfObjectsUsed = 0;
        lock->objectUsed = false;
        need(3);
        setSlots({"Battery 5"});
        inventory->useOnlyWhenNeededAmountToUseObject = exactly;
        useFirstSlot(1);
        // The player asks for one unit both times. Without the flag that one is taken, 5 to 4, and
        // the lock stands at 1 of 3. With it the asked count gives way to the need: three are
        // taken, 5 to 2, and the lock is solved.
        EXPECT_EQ(slots(), (std::vector<std::string>{exactly ? "Battery 2" : "Battery 4"}));
        EXPECT_EQ(lock->objectUsed, exactly);
    }
}

TEST_F(Using, AnObjectTheDeviceDoesNotNeedIsNamedInTheRefusal) {
    need(1);
    setSlots({"Key 1"});
    inventory->unableToUseObjectMessage = "is no use here";
    useFirstSlot(1);
    EXPECT_EQ(shown(inventory->usedObjectMessage), "Key is no use here");
    EXPECT_EQ(slots(), (std::vector<std::string>{"Key 1"}));
}

TEST_F(Using, AnAutomaticDeviceWithTooFewUnitsAsksOnceAndWaits) {
    lock->useInventoryType = useInventoryObject::useInventoryObjectType::automatic;
    inventory->useOnlyWhenNeededAmountToUseObject = true;
    need(3);
    setSlots({"Battery 2"});
    lock->onTriggerEnter(inventory->object->getOrAdd<BoxCollider>());
    // Contact alone starts the use, but with the flag set two batteries cannot cover a need of
    // three, so none are spent.
    EXPECT_EQ(slots(), (std::vector<std::string>{"Battery 2"}));
    EXPECT_FALSE(lock->objectUsed);
}

TEST_F(Using, AnAutomaticDeviceUsesWhatThePlayerHoldsAtOnce) {
    lock->useInventoryType = useInventoryObject::useInventoryObjectType::automatic;
    need(2);
    need(1, "Key");
    setSlots({"Battery 2", "Key 1"});
    lock->objectUsedMessage = "The lock opens";
    inventory->objectNotFoundMessage = "Choose an object first";
    // A single contact must work through both entries, two batteries and then a key, without the
    // player choosing anything.
    lock->onTriggerEnter(inventory->object->getOrAdd<BoxCollider>());
    EXPECT_TRUE(lock->objectUsed);
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));
    // The last use's message stays: no further use is attempted once the selection has used the object.
    EXPECT_EQ(shown(inventory->usedObjectMessage), "\nThe lock opens");
}

TEST_F(Using, AnEntryPushedPastItsAmountRefusesRatherThanGivingUnitsBack) {
    need(2);
    need(5, "Key");
    setSlots({"Battery 4"});
    inventory->inventoryList[0]->amountPerUnit = 3; // One battery counts three: the entry overshoots to 3 of 2.
    useFirstSlot(1);
    ASSERT_EQ(lock->inventoryObjectNeededList[0].amountOfObjectsUsed, 3);
    useFirstSlot(1);
    // The first use brought the slot from 4 to 3. The entry now lacks 2 - 3 = -1 units, and taking
    // that many would raise the slot back to 4; the refusal keeps it at 3.
    EXPECT_EQ(slots(), (std::vector<std::string>{"Battery 3"}));
}

TEST_F(Using, ButtonDevicesCountDownTheirLabelOneUseAtATime) {
    lock->useInventoryType = useInventoryObject::useInventoryObjectType::button;
    need(2);
    lock->inventoryObjectNeededList[0].useObjectAction = true;
    lock->inventoryObjectNeededList[0].objectAction = "Insert battery";
    lock->deviceStringActionManager = lock->object->add<deviceStringAction>();
    setSlots({"Battery 3"});
    lock->setCurrentPlayer(inventory->object);
    lock->selectObjectOnInventory();
    // The label joins the entry's action text with the units still missing, and is already set by
    // the selection, before the first press.
    EXPECT_EQ(lock->deviceStringActionManager->getDeviceAction(), "Insert battery x 2");
    lock->activateDevice();
    EXPECT_EQ(lock->deviceStringActionManager->getDeviceAction(), "Insert battery x 1");
    // Each press spends one battery, so the second completes the need of two and leaves one of the
    // three unused.
    EXPECT_EQ(slots(), (std::vector<std::string>{"Battery 2"}));
    lock->activateDevice();
    EXPECT_TRUE(lock->objectUsed);
}

// A button device chooses the object itself: pressed by a player who holds none of what it needs, it says what it needs
// and asks the player to choose nothing; once he holds it, the press uses it.
TEST_F(Using, AButtonDeviceSaysWhatItNeedsToAPlayerWhoLacksIt) {
    lock->useInventoryType = useInventoryObject::useInventoryObjectType::button;
    lock->inventoryObjectAction = "Opens with the key";
    inventory->objectNotFoundMessage = "Choose an object first";
    need(1, "Key");
    setSlots({"Battery 1"});
    lock->setCurrentPlayer(inventory->object);
    lock->selectObjectOnInventory();
    lock->activateDevice();
    EXPECT_EQ(shown(inventory->usedObjectMessage), "Opens with the key");
    EXPECT_EQ(slots(), (std::vector<std::string>{"Battery 1"}));

    setSlots({"Key 1"});
    // The slots have changed since the last selection, so the lock has to select again before the
    // press can find the key.
    lock->selectObjectOnInventory();
    lock->activateDevice();
    EXPECT_TRUE(lock->objectUsed);
}

TEST_F(Using, TwoEntriesOfOneKindBothCountAUseAndAReusableOneAsksForOne) {
    need(2);
    need(2);
    // The lock is used directly, without the inventory, so that only its own counting is tested:
    // one unit is credited to both entries of the kind.
    lock->currentObjectToUse = battery;
    lock->useObject(1);
    EXPECT_EQ(lock->inventoryObjectNeededList[0].amountOfObjectsUsed, 1);
    EXPECT_EQ(lock->inventoryObjectNeededList[1].amountOfObjectsUsed, 1);
    lock->canBeReUsed = true;
    EXPECT_EQ(lock->getInventoryObjectNeededAmound(battery), 1);
}

TEST_F(Using, ASolvedDeviceIgnoresThePlayer) {
    lock->objectUsed = true;
    lock->onTriggerEnter(inventory->object->getOrAdd<BoxCollider>());
    // A solved lock does not even take note of who touched it, so contact cannot start another
    // use.
    EXPECT_FALSE(lock->currentPlayer);
}

} // namespace
} // namespace game
