/*
 * Checks the objects that hand out supplies: chests, drops, breakable crates, dispensers and
 * vending machines. Chests and drops look up what to create by type and name index in a small
 * registry whose one entry is the Box template, while dispensers and vending machines are given
 * the template directly. The tests then advance the simulated time and look at the copies, either
 * among the children of the chest or by counting the boxes in the scene.
 */
#include "damage/health/health.h"
#include "inventory/chests/chest_system.h"
#include "inventory/chests/crate.h"
#include "inventory/chests/drop_pick_up_system.h"
#include "inventory/dispensers/object_distributor_system.h"
#include "inventory/dispensers/vending_machine.h"
#include "inventory/pickups/pick_up_object.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A registry of one kind with one template, a plain box that carries a pickup's amount, kept out of the way.
class Supplies : public GameTest {
protected:
    // The floor's top lies at height 0, and the template waits a hundred units below it, away from
    // the crates that fall. The registry has one type with one name, so typeIndex 0 and nameIndex
    // 0 is the only pair that leads to a template; other indices serve to provoke the warning.
    Supplies() {
        openObjects(R"([
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [50, 1, 50]}}},
            {"name": "Box", "position": [0, -100, 0], "components": {"pickUpObject": {"usePickupIconOnScreen": false}},
             "children": [{"name": "Trigger", "components": {"SphereCollider": {"trigger": true}}}]},
            {"name": "Registry", "components": {"pickUpManager": {"mainPickUpList": [
                {"pickUpType": "health", "pickUpTypeList": [{"Name": "Box", "pickUpObject": "/Box"}]}]}}}])");
    }
    // The text in fields is spliced in as the last members of the chestSystem object, after a
    // comma. It must therefore hold at least one member and end without a comma, or the JSON is
    // broken. The chest comes back closed, with its pickup list fetched and one step run.
    Ref<chestSystem> chest(const std::string& fields) {
        const auto made = make(R"({"name": "Chest", "components": {"BoxCollider": {"trigger": true},
            "ClipPlayer": {}, "chestSystem": {"placeWhereInstantiatePickUps": "Place", "space": [1, 1, 1],
            "pickUpScale": 1, )" + fields + R"(}}, "children": [{"name": "Content"}, {"name": "Place"}]})");
        const auto system = made->get<chestSystem>();
        system->getManagerPickUpList();
        step();
        return system;
    }
    // The template itself is counted, so a scene without copies gives 1.
    static int boxes() {
        int count = 0;
        for (const auto& found : findAllWithTag("Untagged"))
            count += found->name().starts_with("Box");
        return count;
    }
    // Returns a bare member without enclosing braces, so that a caller can append further members
    // after a comma.
    static std::string entries(const std::string& list) {
        return R"("chestPickUpList": [{"typeIndex": 0, "chestPickUpTypeList": [)" + list + "]}]";
    }
};

TEST_F(Supplies, AChestFillsRowsToTheRightThenBackwardAndStacksFullLayers) {
    const auto system = chest(entries(R"({"amount": 3, "quantity": 7}, {"amount": 2, "quantity": 7})") +
                              R"(, "amount": [2, 2])");
    system->activateDevice();
    const auto& made = system->objectsParent->children();
    ASSERT_EQ(made.size(), 5);
    // The grid is two by two with a spacing of 1, so a layer holds four. The 3 + 2 pickups fill it
    // in order: the third starts the second row at z -1, and the fifth starts a new layer at
    // height 1.
    const Vec3 places[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}, {1, 0, -1}, {0, 1, 0}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(isNear(made[k]->position(), places[k])) << k;
        EXPECT_EQ(made[k]->get<pickUpObject>()->amount, 7);
        EXPECT_FALSE(made[k]->children()[0]->get<SphereCollider>()->isEnabled()) << "taken by hand only";
    }
}

// The 0 in the amount counts as one, so a layer holds a single pickup and the second one lands at
// height 1. Name 4 and type 3 are not in the registry, so of four pickups asked for only two are
// made.
TEST_F(Supplies, ARowOfNoPickupsCountsAsOneAndAMissingTemplateIsSkippedWithAWarning) {
    const auto system = chest(R"("chestPickUpList": [{"typeIndex": 0, "chestPickUpTypeList": [
        {"amount": 2}, {"amount": 1, "nameIndex": 4}]}, {"typeIndex": 3, "chestPickUpTypeList": [{"amount": 1}]}],
        "amount": [1, 0])");
    system->activateDevice();
    ASSERT_EQ(system->objectsParent->children().size(), 2);
    EXPECT_TRUE(isNear(system->objectsParent->children()[1]->position(), {0, 1, 0})) << "a layer of one";
    EXPECT_TRUE(warned("not configured correctly"));
}

TEST_F(Supplies, RandomContentStaysWithinItsLimitsBothIncluded) {
    const auto system = chest(entries(R"({"amountLimits": [1, 3], "quantityLimits": [5, 9]})") +
                              R"(, "randomContent": true, "amount": [9, 9])");
    // The content is drawn at random, so one round would show little; the pickups are destroyed
    // after each round to let the next one be counted alone.
    for (int round = 0; round < 20; ++round) {
        system->createObjects();
        const auto& made = system->objectsParent->children();
        EXPECT_GE(system->numberOfObjects, 1);
        EXPECT_LE(system->numberOfObjects, 3);
        for (const auto& pickup : made) {
            EXPECT_GE(pickup->get<pickUpObject>()->amount, 5);
            EXPECT_LE(pickup->get<pickUpObject>()->amount, 9);
        }
        for (const auto& pickup : made)
            destroyNow(pickup);
    }
}

TEST_F(Supplies, AnEmptiedRechargeableChestClosesAndIsADeviceAgain) {
    const auto system = chest(entries(R"({"amount": 1})") +
                              R"(, "amount": [1, 1], "rachargeable": true, "timeOpenedAfterEmtpy": 1,
                                 "refilledTime": 1)");
    system->activateDevice();
    // The tag is changed by hand so that finding "device" at the end proves that the chest set it
    // again itself.
    system->object->setTag("Untagged");
    destroy(system->objectsParent->children()[0]);
    // The chest closes 1 second after it was emptied and needs 1 more to refill. At 1.5 seconds it
    // is therefore shut but not yet usable, and at 2.5 it is a device again.
    stepSeconds(1.5f);
    EXPECT_FALSE(system->opened);
    EXPECT_TRUE(system->object->hasTag("Untagged")) << "not before the refill time";
    stepSeconds(1);
    EXPECT_TRUE(system->object->hasTag("device"));
}

TEST_F(Supplies, ADropThrowsItsContentAfterItsDelayAndMayRemoveItself) {
    const auto drop = make(R"({"name": "Drop", "components": {"dropPickUpSystem": {"dropDelay": 0.5,
        "destroyAfterDropping": true, "dropPickUpList": [{"typeIndex": 0, "dropPickUpTypeList": [
        {"amount": 3, "quantity": 4}, {"amount": 1, "nameIndex": 2}]}]}}})");
    drop->get<dropPickUpSystem>()->getManagerPickUpList();
    drop->get<dropPickUpSystem>()->createDropPickUpObjects();
    // The checks stand on both sides of the 0.5 second delay, at 0.3 and 0.7 seconds.
    stepSeconds(0.3f);
    EXPECT_EQ(boxes(), 1) << "the template alone";
    stepSeconds(0.4f);
    // The template and three copies; the row with name index 2 adds nothing but the warning.
    EXPECT_EQ(boxes(), 4);
    EXPECT_FALSE(drop);
    EXPECT_TRUE(warned("not configured correctly"));
}

TEST_F(Supplies, ACrateBrokenByAnEventPushesItsPiecesOutAndDiesAndFades) {
    const auto box = make(R"({"template": "supplies/crate", "position": [0, 0, 0]})");
    step();
    box->get<crate>()->breakCrate();
    EXPECT_TRUE(box->get<health>()->isDead());
    step(5);
    const auto plank = box->find("**/Plank");
    ASSERT_TRUE(plank);
    EXPECT_TRUE(plank->get<RigidBody>());
    stepSeconds(3 + 5 + 0.2f);
    // The reference turns false once the crate's object has been destroyed.
    EXPECT_FALSE(box);
}

TEST_F(Supplies, AHeldCrateOrASlowHitLeavesItWhole) {
    const auto box = make(R"({"template": "supplies/crate", "position": [0, 3, 0]})");
    box->get<crate>()->crateCanBeBrokenState(false);
    // The crate falls from height 3 and has landed by now, so this impact was ignored because of
    // the state and not for want of speed.
    stepSeconds(1.5f);
    EXPECT_FALSE(box->get<crate>()->broken) << "held";
    // Breaking is allowed again only after the hard landing, so the next two drops differ in their
    // height alone.
    box->get<crate>()->crateCanBeBrokenState(true);
    box->setPosition({0, 1.2f, 0});
    stepSeconds(1.5f);
    EXPECT_FALSE(box->get<crate>()->broken) << "a drop of a few centimetres";
    box->setPosition({0, 4, 0});
    stepSeconds(1.5f);
    EXPECT_TRUE(box->get<crate>()->broken) << "a drop of four metres";
}

/// A dispenser with a stock, whose copies a test takes away by hand.
class Dispenser : public Supplies {
protected:
    // The stock is spliced into the template's parameters. The object to serve is replaced by Box
    // after the first step, and must be set before the first spawnObject.
    Ref<objectDistributorSystem> dispenser(int stock) {
        const auto made =
            make(R"({"template": "supplies/dispenser", "with": {"stock": )" + std::to_string(stock) + "}}");
        step();
        const auto system = made->get<objectDistributorSystem>();
        system->objectToSpawn = at("Box");
        return system;
    }
};

TEST_F(Dispenser, ServesItsStockThenStaysShutAndATakenCopyCountsAsGone) {
    const auto machine = dispenser(2);
    int emptied = 0;
    machine->eventOnEmptyUnits.subscribe(machine, [&] { ++emptied; });
    for (int served = 0; served < 2; ++served) {
        machine->spawnObject();
        ASSERT_TRUE(machine->currentObjectSpawned);
        EXPECT_FALSE(machine->mainCollider->isEnabled()) << "closed to use while a copy is inside";
        // Destroying the copy stands for the player taking it. The two seconds let the dispenser
        // notice that it is gone, so that it can serve the next one.
        destroy(machine->currentObjectSpawned);
        stepSeconds(2);
    }
    // The event belongs to the stock running out, not to each copy served, so two copies raise it
    // once.
    EXPECT_EQ(emptied, 1);
    EXPECT_FALSE(machine->mainCollider->isEnabled());
    machine->spawnObject();
    EXPECT_FALSE(machine->currentObjectSpawned) << "nothing from an empty stock";
    EXPECT_EQ(machine->currentUnitsAmount, 0);
}

TEST_F(Dispenser, AStockOfNoneServesNothing) {
    const auto machine = dispenser(0);
    machine->spawnObject();
    EXPECT_FALSE(machine->objectSpawned);
    EXPECT_EQ(machine->currentUnitsAmount, 0);
}

TEST_F(Supplies, AVendingMachinePutsOutEachOfItsListNamedAfterItsOneTemplate) {
    const auto machine =
        make(R"({"components": {"vendingMachine": {"spawnPosition": ".", "spawnObjectList": true}}})")
            ->get<vendingMachine>();
    machine->objectToSpawn = at("Box");
    // The registry is listed because its own name does not start with "Box": its copy is counted
    // only if it was named after objectToSpawn.
    machine->objectListToSpawn = {at("Box"), at("Registry")};
    machine->getObject();
    EXPECT_EQ(boxes(), 3) << "the template, its copy and the registry's, named after it";
}

} // namespace
} // namespace game
