#include "devices/mechanisms/mechanism_part.h"
#include "devices/mechanisms/press_objects_in_order_system.h"
#include "devices/mechanisms/pressure_plate.h"
#include "devices/mechanisms/rail_mechanism.h"
#include "devices/piano/piano_system.h"
#include "powers/grab/grab_objects.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

/// The vault's puzzle hall, played by real input: the gear, the rail, the plate, the pads and the piano.
class MechanismHall : public YardPlayerTest {
protected:
    MechanismHall() { sceneName = "vault"; }

    void startAt(Vec3 place) {
        openStation("Puzzle Hall", place, 2);
        grab = hero->get<grabObjects>();
    }
    /// Aiming with the powers, as the vault's player starts, at that point.
    void aimWithPowersAt(Vec3 point) {
        press("Mouse1");
        ASSERT_TRUE(aimAt(point));
        stepSeconds(0.3f);
    }
    Vec2 screenOf(Vec3 world) const { return eye->get<Camera>()->worldToScreen(world).xy(); }
    void clickAt(Vec3 world) {
        const Vec2 point = screenOf(world);
        drive("mouse at {} {}", point.x, point.y);
        step(2);
        press("Mouse0");
        step(2);
    }
    void useDeviceAhead() {
        press("E");
        stepSeconds(1.2f);
    }

    Ref<grabObjects> grab;
};

TEST_F(MechanismHall, AGearCarriedToTheAxleIsFittedAndTurnedHomeByHandDrivesTheFlywheel) {
    startAt({2, 0, -7.6f});
    const auto part = station->find("Gear Wall/Mechanism")->get<mechanismPart>();
    const auto gear = station->find("gear");
    aimWithPowersAt(gear->position());
    press("F7");
    ASSERT_EQ(grab->objectHeld, gear);
    stepSeconds(0.8f);

    // Held ahead, it is walked up to the axle's socket, which takes it from the grab.
    const Vec3 socket = station->find("Gear Wall/Gear Socket")->position();
    ASSERT_TRUE(aimAt(socket));
    drive("key W down");
    EXPECT_TRUE(stepUntil([&] { return part->gearActivated; }, 4));
    drive("key W up");
    EXPECT_FALSE(grab->objectHeld) << "taken from the grab";
    const Vec3 axle = station->find("Gear Wall/Mechanism/Axle")->position();
    EXPECT_TRUE(stepUntil([&] { return isNear(gear->position(), axle, 0.01f); }, 2)) << "slid onto its axle";
    EXPECT_EQ(gear->name(), "rotatoryGear") << "offered to the hand";

    // Turned by the grab at 150 degrees a second, it engages past 350 degrees, after about 2.3 s.
    const Quat flywheel = station->find("Gear Wall/Flywheel")->rotation();
    ASSERT_TRUE(aimAt(gear->position()));
    stepSeconds(0.3f);
    press("F7");
    ASSERT_EQ(grab->objectHeld, gear);
    const float start = Clock::now();
    EXPECT_TRUE(stepUntil([&] { return part->rotatoryGearEngaged; }, 4));
    EXPECT_NEAR(Clock::now() - start, 350 / 150.0f, 0.3f);
    EXPECT_FALSE(grab->objectHeld) << "let go once it engages";
    EXPECT_TRUE(station->find("Gear Wall/Lamp")->isActive()) << "the mechanism's device unlocked";
    stepSeconds(0.5f);
    EXPECT_GT(angleBetween(station->find("Gear Wall/Flywheel")->rotation(), flywheel), 30);
}

TEST_F(MechanismHall, TheCartIsParkedAtTheRedEndAndEngagesForGoodAtTheYellowEnd) {
    startAt({8.5f, 0, -6.6f});
    const auto cart = station->find("Rail/Cart");
    const auto rail = cart->get<railMechanism>();
    const auto grabCart = [&] {
        ASSERT_TRUE(aimAt(cart->position() + Vec3{0, 0.2f, 0}));
        stepSeconds(0.3f);
        press("F7");
        ASSERT_EQ(grab->objectHeld, cart);
        stepSeconds(0.3f);
    };
    // The cart slides as the view turns 10 degrees or more from where it looked when it took hold: nearer the
    // rail's way (up, toward the horizon) pushes it, farther (down) pulls it. The mouse turns the view about 7.5
    // pixels a degree here.
    const auto lookBy = [&](float degrees) {
        for (int i = 0; i < 10; ++i) {
            drive("mouse by 0 {}", degrees * 0.75f);
            step();
        }
    };
    aimWithPowersAt(cart->position());
    grabCart();
    lookBy(-20);
    EXPECT_TRUE(stepUntil([&] { return !rail->usingRail; }, 4)) << "let go at the stop point";
    EXPECT_FALSE(rail->activated);
    EXPECT_TRUE(stepUntil([&] { return isNear(cart->position(), station->find("Rail/Park")->position(), 0.011f); }, 2))
        << "parked";

    grabCart();
    ASSERT_TRUE(aimAt(eye->position() + cart->forward() * 20)) << "along the rail, over the cart";
    EXPECT_TRUE(stepUntil([&] { return rail->activated; }, 6)) << "pushed home";
    EXPECT_FALSE(grab->objectHeld);
    EXPECT_EQ(cart->tag(), "Untagged") << "no longer found by the grab";
    EXPECT_TRUE(station->find("Rail/Barrier/Lamp")->isActive());
    stepSeconds(1.5f);
    EXPECT_TRUE(isNear(cart->position(), station->find("Rail/Bumper")->position(), 0.011f)) << "rolled on";
    EXPECT_GT(station->find("Rail/Barrier/Hinge/Arm")->localEulerAngles().z, 60) << "the barrier is up";
    EXPECT_NEAR(station->find("Rail/Gauge/Bead")->localPosition().z, rail->distanceToFinalPosition, 0.1f);
}

TEST_F(MechanismHall, TheCrateWeighsThePlateDownAndRaisesTheGateButThePlayerDoesNot) {
    startAt({-6, 0, 1.2f});
    const auto plate = station->find("Weighed Plate")->get<pressurePlate>();
    const auto gate = station->find("Weighed Plate/Gate Frame/Gate");
    const auto crate = station->find("Crate");
    const Vec3 centre = station->find("Weighed Plate")->position();
    const auto flat = [](Vec3 v) { return v.withY(0); };

    drive("key W down");
    EXPECT_TRUE(stepUntil([&] { return distance(flat(hero->position()), flat(centre)) < 0.3f; }, 3));
    drive("key W up");
    stepSeconds(1.5f);
    EXPECT_FALSE(plate->activeFunctionCalled) << "the player's weight does not count";

    // The crate is carried onto the plate and set down there.
    hero->setPosition(station->pointToWorld({-6, 0, 0.6f}));
    stepSeconds(1);
    press("F7");
    stepSeconds(1);
    ASSERT_NE(crate->parent(), station) << "carried";
    // Let go as it comes over the near half: set down, it lands a little ahead.
    drive("key W down");
    EXPECT_TRUE(stepUntil([&] { return distance(flat(crate->position()), flat(centre)) < 0.45f; }, 4));
    drive("key W up");
    press("F8");
    EXPECT_TRUE(stepUntil([&] { return plate->activeFunctionCalled; }, 3));
    stepSeconds(1.2f);
    EXPECT_NEAR(gate->localPosition().y, 2.1f, 0.05f) << "the gate is up";
    EXPECT_TRUE(station->find("Weighed Plate/Lamp")->isActive());

    // Taken off again, the plate rises and the gate comes down.
    press("F7");
    stepSeconds(0.5f);
    drive("key S down");
    stepSeconds(1.2f);
    drive("key S up");
    EXPECT_TRUE(stepUntil([&] { return !plate->activeFunctionCalled; }, 2));
    stepSeconds(1);
    EXPECT_NEAR(gate->localPosition().y, 0, 0.05f);
}

TEST_F(MechanismHall, ThePadsOpenTheHatchOnlyInTheBoardsOrderAndASlidePressesTheNext) {
    startAt({0, 0, 2.3f});
    const auto pads = station->find("Pad Console");
    const auto order = pads->get<pressObjectsInOrderSystem>();
    const auto pad = [&](const char* name) { return pads->find(std::string("Face/") + name)->position(); };
    useDeviceAhead();
    ASSERT_TRUE(order->usingPressedObjectSystem);

    clickAt(pad("Sun"));
    clickAt(pad("Sand"));
    EXPECT_EQ(order->correctPressedIndex, 0) << "sand is not second: start over";
    clickAt(pad("Sun"));
    EXPECT_TRUE(pads->find("Face/Sun/Lit")->isActive());

    // Pressed on the leaf and slid over to the sea, the mouse presses both.
    const Vec2 leaf = screenOf(pad("Leaf"));
    const Vec2 sea = screenOf(pad("Sea"));
    drive("mouse at {} {}", leaf.x, leaf.y);
    step(2);
    drive("key Mouse0 down");
    step(3);
    for (int i = 1; i <= 6; ++i) {
        const Vec2 point = lerp(leaf, sea, i / 6.0f);
        drive("mouse at {} {}", point.x, point.y);
        step(2);
    }
    drive("key Mouse0 up");
    step(3);
    EXPECT_EQ(order->correctPressedIndex, 3);
    EXPECT_TRUE(pads->find("Face/Sea/Lit")->isActive());

    clickAt(pad("Sand"));
    EXPECT_TRUE(order->allPositionsPressed);
    stepSeconds(1);
    EXPECT_LT(pads->find("Hatch Hinge/Hatch")->localEulerAngles().y, 300) << "the hatch swung open";
    clickAt(pad("Sun"));
    EXPECT_EQ(order->correctPressedIndex, 4) << "finished for good";
}

TEST_F(MechanismHall, ThePianoPlaysItsKeysAndTheLeverPlaysItsTune) {
    startAt({5, 0, 3.1f});
    const auto piano = station->find("Piano");
    const auto keys = piano->get<pianoSystem>();
    const auto dipped = [&](const char* key) {
        return piano->find(std::string("Keys/") + key)->localRotation() != Quat::identity;
    };
    useDeviceAhead();
    ASSERT_TRUE(keys->usingPiano);
    for (const auto* key : {"C", "E", "G", "F#"}) {
        // On the key's front half, where a player presses it.
        const bool black = std::string(key).ends_with("#");
        clickAt(piano->find(std::string("Keys/") + key)->position() + Vec3{0, 0, black ? -0.1f : -0.22f});
        EXPECT_TRUE(dipped(key)) << key;
    }
    stepSeconds(1);
    EXPECT_FALSE(dipped("C")) << "back up";
    useDeviceAhead();
    EXPECT_FALSE(keys->usingPiano);

    // The lever beside it makes the piano play its tune by itself, a line of four notes at a time.
    hero->setPosition(station->pointToWorld({6.5f, 0, 2.8f}));
    stepSeconds(1);
    press("E");
    const auto lamp = piano->find("Note Lamp");
    EXPECT_TRUE(lamp->isActive());
    int dips = 0;
    bool wasDipped = false;
    EXPECT_TRUE(stepUntil(
        [&] {
            const bool now = dipped("E");
            dips += now && !wasDipped;
            wasDipped = now;
            return !lamp->isActive();
        },
        20))
        << "the end of the tune puts the lamp out";
    EXPECT_EQ(dips, 6) << "the tune's E notes";
}

} // namespace
} // namespace game
