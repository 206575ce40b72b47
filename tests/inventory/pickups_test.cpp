/*
 * Checks pickups in two settings. In the first, a player short of health meets pickups made from
 * templates, by trigger, by button or by direct call, and the tests look at what is taken, what
 * rest stays and who may take it. In the second, bare pickups register with a hub, and the
 * player's icon list has to follow as they appear, are removed or are paused. Objects get at least
 * one step after they are made, before the tests rely on their state.
 */
#include "damage/health/health.h"
#include "hud/pickups/player_pickup_icon_manager.h"
#include "inventory/pickups/pick_up_manager.h"
#include "inventory/pickups/pick_up_object.h"
#include "platform/physics/collider.h"
#include "powers/modules/powers_and_abilities_system.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

/// The player with 20 of 100 health missing, and a health pickup of `amount` built to order.
class Pickups : public PlayerOnFloor {
protected:
    Pickups() {
        life = character->get<health>();
        life->takeHealth(20);
        step();
    }
    // The fields are spliced into the component's JSON, so they are written as bare members
    // without braces. Tests that keep the default position hand the player's collider over
    // themselves; those that pass the character's position do not.
    Ref<pickUpObject> pickup(const std::string& fields, Vec3 at = {0, 0, 6}) {
        const auto made = make(R"({"template": "pickups/health", "position": )" + json(at) +
                               R"(, "components": {"pickUpObject": {)" + fields + "}}}");
        step();
        return made->get<pickUpObject>();
    }
    static std::string json(Vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }
    /// The player's solid collider, as its capsule would enter the trigger.
    Ref<Collider> body() const {
        return character->getAll<Collider>().find([](const Ref<Collider>& c) { return !c->isTrigger(); });
    }

    Ref<health> life;
};

TEST_F(Pickups, ATriggerPickupFliesInHealsWhatIsMissingAndGoes) {
    const auto offer = pickup(R"("amount": 50)", character->position());
    // The reference turns false once the pickup is gone, so this waits for that, for three seconds
    // at most.
    ASSERT_TRUE(stepUntil([&] { return !offer; }, 3));
    // 50 are offered and 20 are missing: health ends at its maximum, not 30 above it.
    EXPECT_FLOAT_EQ(life->getCurrentHealthAmount(), life->getMaxHealthAmount());
}

TEST_F(Pickups, AButtonPickupKeepsWhatWasNotTakenAndRunsItsEvent) {
    const auto offer = pickup(R"("amount": 50, "pickUpOption": "button", "useEventOnRemainingAmount": true)");
    int rests = 0;
    offer->eventOnRemainingAmount.subscribe(offer, [&] { ++rests; });
    // The button call carries no word of who pressed it, so the player's collider has to be
    // announced first.
    offer->checkTriggerInfo(body());
    offer->pickObjectByButton();
    step();
    ASSERT_TRUE(offer);
    // Of 50 offered, the missing 20 are taken and 30 stay. The event has to run once for that
    // rest.
    EXPECT_EQ(offer->amount, 30);
    EXPECT_EQ(rests, 1);
    EXPECT_FLOAT_EQ(life->getCurrentHealthAmount(), life->getMaxHealthAmount());
}

// The offer is the amount times the amount a unit gives, and what stays is that much less, not multiplied again.
TEST_F(Pickups, AnOfferByTheUnitAsksForItsWholeValueAndKeepsAPlainRest) {
    const auto offer =
        pickup(R"("amount": 3, "useAmountPerUnit": true, "amountPerUnit": 10, "pickUpOption": "button")");
    offer->checkTriggerInfo(body());
    offer->pickObjectByButton();
    step();
    // 3 units of 10 offer 30; 20 are taken and 10 stay. The 10 is a plain amount now: multiplied
    // by the unit again, the next offer would be 100.
    EXPECT_EQ(offer->amount, 10);
    EXPECT_FLOAT_EQ(offer->getAmountPicked(), 10);
}

TEST_F(Pickups, AFullPlayerLeavesItWhereItIs) {
    // Makes up for the 20 taken in the constructor, so nothing is missing when the pickup appears
    // on the player.
    life->getHealth(100);
    step();
    const auto offer = pickup(R"("amount": 50)", character->position());
    stepSeconds(1);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->touched);
}

TEST_F(Pickups, OnlyTheFindersItIsMeantForTakeIt) {
    const auto offer = pickup(R"("amount": 50, "usableByPlayer": false, "pickUpOption": "button")");
    offer->checkTriggerInfo(body());
    EXPECT_FALSE(offer->checkIfCanBePicked());
    // The finder is still the same player, with `usableByPlayer` still false; this flag alone
    // turns the answer.
    offer->usableByAnything = true;
    EXPECT_TRUE(offer->checkIfCanBePicked());
}

TEST_F(Pickups, APowerPickupSwitchesAPowerOnForACharacterAndNothingForAVehicle) {
    // The pickup's own powers system is what a vehicle's check finds.
    const auto offer = make(R"({"template": "pickups/power", "children": [{"name": "Powers",
        "components": {"powersAndAbilitiesSystem": {"powerInfoList": [{"Name": "Shield"}]}}}]})")
                           ->get<pickUpObject>();
    const auto own = offer->object->getInChildren<powersAndAbilitiesSystem>();
    int switchedOn = 0;
    // Counts how often the power is switched on in the system the pickup carries, which has to
    // stay at zero for a vehicle.
    own->powerInfoList[0]->eventToEnable.subscribe(own, [&] { ++switchedOn; });
    step();
    offer->vehicle = make(R"({"name": "Car"})");
    // The middle flag makes the finder a vehicle. The pickup is then used up although no power was
    // switched on.
    offer->setFinderType(false, true, false);
    ASSERT_TRUE(offer->checkIfCanBePicked());
    offer->pickObject();
    step();
    EXPECT_FALSE(offer) << "taken";
    EXPECT_EQ(switchedOn, 0);
}

// A hub with two kinds, one of them capitalised to set against the lower-case name its pickups
// use, and a player's icon manager whose list shows what the hub passes on.
class Registry : public GameTest {
protected:
    Registry() {
        hub = make(R"({"components": {"pickUpManager": {"mainPickUpList": [
            {"pickUpType": "Health", "pickUpTypeList": [{"Name": "Small"}, {"Name": "Large"}]},
            {"pickUpType": "energy", "useGeneralIcon": true}]}}})")
                  ->get<pickUpManager>();
        // A manager that keeps its icons without placing them, which would need a camera.
        player = make(R"({"components": {"playerPickupIconManager": {"pickUpIconObject": "Icon", "showIconsActive": false}},
            "children": [{"name": "Icon", "active": false,
                          "components": {"pickUpIcon": {"pickUpElementInfo": {"iconObject": ".", "texture": "."}}}}]})")
                     ->get<playerPickupIconManager>();
    }
    // Made without a template and without a step, so the caller has to step before the pickup
    // counts as registered.
    Ref<SceneObject> pickup(const std::string& fields) {
        return make(R"({"components": {"RigidBody": {}, "pickUpObject": {)" + fields + "}}}");
    }

    Ref<pickUpManager> hub;
    Ref<playerPickupIconManager> player;
};

TEST_F(Registry, KindsAreFoundByTheirNameInAnyCaseAndIDsAreNeverReused) {
    const auto first = pickup(R"("pickType": "health", "pickupIconName": "large")");
    const auto second = pickup(R"("pickType": "energy")");
    step();
    EXPECT_EQ(first->get<pickUpObject>()->pickupIconGeneralName, "health");
    ASSERT_EQ(player->pickUpIconList.size(), 2);
    hub->removeTarget(first);
    EXPECT_EQ(player->pickUpIconList.size(), 1);
    pickup(R"("pickType": "health")");
    step();
    // The first two pickups had IDs 0 and 1. With one removed, an ID taken from the list's size
    // would be 1 again and clash with the second pickup; a running count gives 2.
    EXPECT_EQ(hub->pickUpIconList.last().ID, 2);
    hub->setPauseState(true, second);
    // With the first pickup removed, entry 0 belongs to the second.
    EXPECT_TRUE(player->pickUpIconList[0].paused);
}

} // namespace
} // namespace game
