#include "damage/health/health.h"
#include "foundation/devices/using_devices_system.h"
#include "inventory/chests/chest_system.h"
#include "inventory/chests/crate.h"
#include "inventory/chests/drop_pick_up_system.h"
#include "inventory/dispensers/object_distributor_system.h"
#include "inventory/dispensers/recharger_station.h"
#include "inventory/dispensers/vending_machine.h"
#include "inventory/pickups/pick_up_object.h"
#include "platform/physics/collider.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "support/yard_player_test.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

/// The vault's supply corner, played by real input: pickups on the floor fly in when the player lacks what they give,
/// the chest is looted with E, and the machines serve by E.
class SupplyCorner : public PlayTest {
protected:
    void SetUp() override {
        openScene("vault");
        player = at("Players/Player 1/Character");
        step(30);
    }

    /// Stands 3 m before a pickup of the corner's front row, facing it, and walks through it.
    void walkThrough(const Ref<SceneObject>& pickUp) {
        player->setPosition(pickUp->position() - Vec3{0, 0, 3});
        step(20);
        drive("key W down");
        step(80);
        drive("key W up");
        step(10);
    }

    /// The pickup of that name: other things, such as the player's own weapons, share the names.
    static Ref<SceneObject> pickUpNamed(const std::string& name) {
        for (const Ref<pickUpObject>& pickUp : findAllComponents<pickUpObject>())
            if (pickUp->object->name() == name) return pickUp->object;
        return nullptr;
    }

    /// Hurts the player by less than a kit gives, and waits for the hit to pass.
    void hurt() {
        player->get<health>()->takeHealth(20);
        step(60);
    }

    /// Stands before a machine, whose front faces against its forward, and uses it.
    void useFrom(const Ref<SceneObject>& machine, float metres) {
        player->setPosition(machine->position() - machine->forward() * metres);
        step(20);
        press("E");
        step(10);
    }

    Ref<SceneObject> player;
};

TEST_F(SupplyCorner, HealthStaysForAFullPlayerAndFliesInForAHurtOne) {
    const Ref<SceneObject> kit = pickUpNamed("Health");
    ASSERT_TRUE(kit);
    const auto life = player->get<health>();
    walkThrough(kit);
    EXPECT_TRUE(kit) << "a full player leaves it where it is";
    EXPECT_EQ(life->healthAmount, life->maxhealthAmount);

    const float offered = static_cast<float>(kit->get<pickUpObject>()->amount);
    hurt();
    ASSERT_LT(life->maxhealthAmount - life->healthAmount, offered) << "it heals only what is missing";
    walkThrough(kit);
    EXPECT_FALSE(kit) << "taken whole, as a pickup taken by touch is";
    EXPECT_EQ(life->healthAmount, life->maxhealthAmount);
}

TEST_F(SupplyCorner, RoundsGoOnlyToAWeaponThatIsOwned) {
    const Ref<SceneObject> rounds = pickUpNamed("Rifle Ammunition");
    const Ref<SceneObject> rifle = pickUpNamed("Rifle");
    ASSERT_TRUE(rounds && rifle);
    const auto weapons = player->get<playerWeaponsManager>();
    const std::string weapon = rounds->get<pickUpObject>()->secondaryString;
    ASSERT_FALSE(weapons->checkIfWeaponIsAvailable(weapon));
    walkThrough(rounds);
    EXPECT_TRUE(rounds) << "refused without the weapon";

    walkThrough(rifle);
    ASSERT_FALSE(rifle) << "the weapon is taken";
    ASSERT_TRUE(weapons->checkIfWeaponIsAvailable(weapon));
    const int before = weapons->getAmmoAmountToMaximumLimit(weapon);
    const int offered = rounds->get<pickUpObject>()->amount;
    ASSERT_GE(before, offered) << "the reserve has room for the whole offer";
    walkThrough(rounds);
    EXPECT_FALSE(rounds);
    EXPECT_EQ(weapons->getAmmoAmountToMaximumLimit(weapon), before - offered);
}

/// Pieces laid out at their own size keep their boxes clear of each other, across the tray.
void expectApart(const List<Ref<SceneObject>>& pieces) {
    const auto across = [](const Ref<SceneObject>& piece) {
        const Vec3 size = piece->get<BoxCollider>()->size() * piece->localScale().x;
        return std::max(size.x, size.z);
    };
    for (int a = 0; a < pieces.size(); ++a)
        for (int b = a + 1; b < pieces.size(); ++b)
            EXPECT_GE(distance(pieces[a]->position().withY(0), pieces[b]->position().withY(0)),
                      (across(pieces[a]) + across(pieces[b])) / 2 - 1e-4f)
                << pieces[a]->name() << " overlaps " << pieces[b]->name();
}

/// The grid of pieces is centred on the chest's top, across it and from its back to its front: both rows lie over
/// the chest, and neither hangs further over its edge than the other.
void expectCentredOver(const Ref<SceneObject>& chest, const List<Ref<SceneObject>>& pieces) {
    const Ref<SceneObject> body = chest->find("Body");
    const Vec3 middleOfBody = chest->pointToLocal(body->pointToWorld(body->get<BoxCollider>()->center()));
    const Vec3 first = chest->pointToLocal(pieces[0]->position());
    Bounds grid{first, first};
    for (const Ref<SceneObject>& piece : pieces)
        grid = grid.including(chest->pointToLocal(piece->position()));
    EXPECT_NEAR(grid.center().x, middleOfBody.x, 0.01f) << "across the chest";
    EXPECT_NEAR(grid.center().z, middleOfBody.z, 0.01f) << "from its back to its front";
}

TEST_F(SupplyCorner, TheChestIsLootedByHandAndFillsAgain) {
    walkThrough(pickUpNamed("Rifle")); // So that its rounds in the chest can be taken.
    const Ref<chestSystem> chest = findAllComponents<chestSystem>()[0];
    const Ref<SceneObject> content = chest->objectsParent;
    const auto life = player->get<health>();
    // Close before its front, which faces against its forward, so that every piece laid in its tray is in reach.
    const float front = chest->object->find("Body")->get<BoxCollider>()->size().z / 2;
    const float gap = 0.1f;
    player->setPosition(chest->object->position() -
                        chest->object->forward() * (front + player->get<CapsuleCollider>()->radius() + gap));
    step(20);
    press("E");
    step(10);
    ASSERT_TRUE(chest->opened);
    const int laid = chest->numberOfObjects;
    ASSERT_GT(laid, 0);
    EXPECT_EQ(content->children().size(), laid);
    expectApart(content->children());
    expectCentredOver(chest->object, content->children());

    // Open, the chest is offered no more, so the prompt names what the next press does: take a piece of it.
    const auto devices = player->get<usingDevicesSystem>();
    EXPECT_FALSE(devices->existInDeviceList(chest->object));
    EXPECT_EQ(devices->currentDeviceActionText, "Take");

    // Nor is it once the player has stepped out, along its front, and in again; its content is. He walks back for as
    // long as he walked away, and so comes to a stop about where he stood.
    drive("key S down");
    int framesOut = 0;
    for (; chest->enter && framesOut < 180; ++framesOut)
        step();
    ASSERT_FALSE(chest->enter);
    drive("key S up");
    step(10);
    drive("key W down");
    step(framesOut);
    drive("key W up");
    step(10);
    ASSERT_TRUE(chest->enter);
    EXPECT_FALSE(devices->existInDeviceList(chest->object));
    for (const Ref<SceneObject>& piece : content->children())
        ASSERT_TRUE(devices->existInDeviceList(piece->find("Take"))) << piece->name() << " is within reach";
    for (int left = laid; left > 0; --left) {
        if (life->healthAmount >= life->maxhealthAmount) hurt();
        press("E");
        step(10);
        ASSERT_EQ(content->children().size(), left - 1) << "E takes the nearest pickup";
    }

    // Emptied, it stays open, unoffered, then closes and is offered again: the next use fills it anew.
    EXPECT_FALSE(devices->existInDeviceList(chest->object));
    const float refill = chest->timeOpenedAfterEmtpy + 1 + chest->refilledTime; // The closing clip is under a second.
    ASSERT_TRUE(stepUntil([&] { return chest->object->hasTag("device"); }, refill));
    step(10);
    EXPECT_EQ(devices->currentDeviceActionText, "Open");
    press("E");
    step(10);
    EXPECT_TRUE(chest->opened);
    EXPECT_EQ(content->children().size(), laid);
}

// Opened from the edge of its reach before its front, the chest offers every piece that it lays out, its back row
// too: with a reach of 1.6 m, more than its pieces' 1.4 m, a player who opened it from there was offered nothing of
// the back row, and had to guess that it wanted a step nearer.
TEST_F(SupplyCorner, EveryPieceIsOfferedWhereTheChestWasOpenedFromTheEdgeOfItsReach) {
    const Ref<chestSystem> chest = findAllComponents<chestSystem>()[0];
    const float reach = chest->object->get<SphereCollider>()->radius();
    const float edge = reach + player->get<CapsuleCollider>()->radius() - 0.05f;
    player->setPosition(chest->object->position() - chest->object->forward() * edge);
    player->lookAt(chest->object->position().withY(player->position().y));
    step(20);
    const auto devices = player->get<usingDevicesSystem>();
    ASSERT_TRUE(devices->existInDeviceList(chest->object)) << "offered from " << edge << " m";
    press("E");
    step(10);
    ASSERT_TRUE(chest->opened);
    const List<Ref<SceneObject>> pieces = chest->objectsParent->children();
    ASSERT_EQ(pieces.size(), chest->numberOfObjects);
    for (const Ref<SceneObject>& piece : pieces)
        EXPECT_TRUE(devices->existInDeviceList(piece->find("Take")))
            << piece->name() << " at " << distance(player->position().withY(0), piece->position().withY(0)) << " m";
}

TEST_F(SupplyCorner, TheDispenserServesItsStockOneCopyAtATimeAndThenStaysShut) {
    const Ref<objectDistributorSystem> dispenser = findAllComponents<objectDistributorSystem>()[0];
    const auto energy = player->get<otherPowers>();
    energy->removeEnergy(energy->getMaxEnergyAmount()); // So that each cell flies in as it comes out.
    const int stock = dispenser->currentUnitsAmount;
    ASSERT_GT(stock, 0);
    for (int served = 1; served <= stock; ++served) {
        useFrom(dispenser->object, 1.2f);
        EXPECT_EQ(dispenser->currentUnitsAmount, stock - served);
        // The cell is taken at the tray, which counts as its leaving, and the hatch closes.
        ASSERT_TRUE(stepUntil([&] { return !dispenser->objectSpawned; }, 2)) << "copy " << served;
        ASSERT_TRUE(stepUntil([&] { return dispenser->mainCollider->isEnabled() || served == stock; }, 3));
    }
    step(120);
    EXPECT_FALSE(dispenser->mainCollider->isEnabled()) << "an empty dispenser stays shut";
    const size_t lying = findAllComponents<pickUpObject>().size();
    press("E");
    step(30);
    EXPECT_EQ(findAllComponents<pickUpObject>().size(), lying);
    EXPECT_EQ(dispenser->currentUnitsAmount, 0);
}

TEST_F(SupplyCorner, TheRechargerRefillsAHurtPlayerOnceItsButtonIsPressed) {
    const Ref<rechargerStation> station = findAllComponents<rechargerStation>()[0];
    const auto life = player->get<health>();
    const auto energy = player->get<otherPowers>();
    // Inside the booth, within reach of its button.
    player->setPosition(station->button->position() + Vec3{-0.7f, 0, 0.2f});
    step(20);
    ASSERT_TRUE(station->inside);
    EXPECT_FALSE(station->button->get<Collider>()->isEnabled()) << "a full player is not offered the button";
    hurt();
    const float spent = 30;
    energy->removeEnergy(spent);
    step(2);
    ASSERT_TRUE(station->button->get<Collider>()->isEnabled());
    press("E");
    step(2);
    ASSERT_TRUE(station->healing);
    // Both come back at healSpeed a second; the larger lack decides when it stops.
    const float seconds = std::max(spent, life->maxhealthAmount - life->healthAmount) / station->healSpeed;
    ASSERT_TRUE(stepUntil([&] { return !station->healing; }, seconds + 0.5f));
    EXPECT_EQ(life->healthAmount, life->maxhealthAmount);
    EXPECT_GE(energy->getCurrentEnergyAmount(), energy->getMaxEnergyAmount());
}

TEST_F(SupplyCorner, TheVendingMachinePutsOutACopyNamedAfterItsItem) {
    const Ref<vendingMachine> machine = findAllComponents<vendingMachine>()[0];
    const size_t lying = findAllComponents<pickUpObject>().size();
    useFrom(machine->object, 1.6f);
    const auto all = findAllComponents<pickUpObject>();
    ASSERT_EQ(all.size(), lying + 1);
    const Ref<SceneObject> copy = all[all.size() - 1]->object;
    EXPECT_EQ(copy->name(), machine->objectToSpawn->name());
    EXPECT_LE(distance(copy->position(), machine->spawnPosition->position()), machine->radiusToSpawn + 0.01f);
}

/// The same corner, with the view aimed by the mouse, for the powers.
class SupplyCornerAimed : public YardPlayerTest {
protected:
    void SetUp() override {
        sceneName = "vault";
        openStation("Supply Corner", {-9, 0, -1}); // Two metres before the first crate's corner.
    }
};

TEST_F(SupplyCornerAimed, ACrateThrownHardBreaksAndDropsItsPickups) {
    const Ref<SceneObject> box = station->find("Breakable Crate");
    const auto smashed = box->get<crate>();
    const Vec3 centre = box->position() + Vec3{0, 0.45f, 0};
    const auto grab = hero->get<grabObjects>();
    // The vault's player starts in the powers' mode, whose aim the grab follows.
    press("Mouse1");
    ASSERT_TRUE(aimAt(centre));
    stepSeconds(0.3f);
    press("F7");
    stepSeconds(0.8f);
    ASSERT_EQ(grab->objectHeld, box);
    const int lying = findAllComponents<pickUpObject>().size();
    ASSERT_TRUE(aimAt(box->position() + Vec3{0, 0, 4}));
    drive("key F8 down"); // A charged throw.
    stepSeconds(1);
    drive("key F8 up");
    ASSERT_TRUE(stepUntil([&] { return smashed->broken; }, 3)) << "it strikes the ground faster than it can bear";
    const int dropped = box->get<dropPickUpSystem>()->dropPickUpList.size(); // One of each kind.
    ASSERT_TRUE(stepUntil([&] { return findAllComponents<pickUpObject>().size() == lying + dropped; }, 2));
}

} // namespace
} // namespace game
