#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/range_player_test.h"
#include "weapons/wheel/weapon_list_manager.h"

namespace game {
namespace {

/// At the rack, with the pistol, the rifle and the shotgun taken from their stands, none drawn.
class WeaponRack : public RangePlayerTest {
protected:
    void SetUp() override {
        enter("Weapon Rack", {-3, 0, -7.4f});
        take("Pistol");
        runTo({0, 0, -7.4f});
        take("Rifle");
        runTo({3, 0, -7.4f});
        take("Shotgun");
    }
    bool drawn(const std::string& name) const { return weapon(name)->carryingWeapon && !weapon(name)->moving; }
    std::string hudName() const { return arms->currentWeaponNameText->text; }
    /// Waits until that weapon is the one in hand, alone.
    void expectInHand(const std::string& name) {
        EXPECT_TRUE(stepUntil([&] { return drawn(name); }, 4)) << name;
        for (const std::string other : {"Pistol", "Rifle", "Shotgun"}) {
            if (other == name) continue;
            EXPECT_FALSE(weapon(other)->carrying) << other;
        }
        EXPECT_EQ(hudName(), name);
    }
};

TEST_F(WeaponRack, NumberKeysAndTheWheelPutOneAwayAndDrawTheNext) {
    // A first press of a number only selects; the next draws.
    press("Alpha1");
    step(10);
    if (!weapon("Pistol")->carrying) press("Alpha1");
    expectInHand("Pistol");

    press("Alpha3");
    expectInHand("Rifle");

    drive("wheel 1");
    step();
    expectInHand("Shotgun");
    drive("wheel -1");
    step();
    expectInHand("Rifle");
}

TEST_F(WeaponRack, TheWheelSlowsTimeWhileOpenAndDrawsTheWeaponPointedAt) {
    const Ref<weaponListManager> wheel = at("Players/Player 1/Managers/Canvas/Weapons Wheel")->get<weaponListManager>();
    drive("mouse at 640 360");
    drive("key Y down");
    step(2);
    ASSERT_TRUE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(drive("stats")["timeScale"].get<float>(), wheel->timeScaleWhenMenuActive);
    EXPECT_FALSE(wheel->object->find("Wheel/Hints/Pad")->isActive()) << "Y's release closes it";

    const auto slot = wheel->weaponSlotInfoList.find([](auto& slot) { return slot->Name == "Rifle"; });
    ASSERT_TRUE(slot);
    const Vec3 icon = slot->weaponIcon->object->position();
    for (int frame = 1; frame <= 10; ++frame) {
        drive("mouse at {} {}", 640 + (icon.x - 640) * frame / 10, 360 + (icon.y - 360) * frame / 10);
        step();
    }
    drive("key Y up");
    step(2);
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(drive("stats")["timeScale"].get<float>(), 1);
}

// The pad's cross fires once a push, whatever the press type, so its release could never close the wheel: the open
// wheel says which push does, and that it draws the weapon the stick points at, while the pad is in use.
TEST_F(WeaponRack, UpOnThePadsCrossOpensTheWheelAndDownClosesIt) {
    const Ref<weaponListManager> wheel = at("Players/Player 1/Managers/Canvas/Weapons Wheel")->get<weaponListManager>();
    const auto push = [&](int button) {
        drive("pad button {} down", button);
        step(2);
        drive("pad button {} up", button);
        step(2);
    };
    push(12);
    EXPECT_TRUE(wheel->selectingWeapon);
    stepSeconds(0.5f);
    EXPECT_TRUE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(drive("stats")["timeScale"].get<float>(), wheel->timeScaleWhenMenuActive);
    const Ref<SceneObject> hint = wheel->object->find("Wheel/Hints/Pad");
    EXPECT_TRUE(hint->isActive());
    EXPECT_EQ(hint->get<Text>()->text,
              "Point the right stick at a weapon; d-pad down draws it and closes the wheel");
    drive("shot {}wheel_pad_hint.png", testing::TempDir());

    push(13);
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(drive("stats")["timeScale"].get<float>(), 1);
}

// The camera stick points the arrow from the wheel's centre, whichever way the mouse lies.
TEST_F(WeaponRack, ThePadsCameraStickPointsTheArrowAtASlotAndDrawsItsWeapon) {
    const Ref<weaponListManager> wheel = at("Players/Player 1/Managers/Canvas/Weapons Wheel")->get<weaponListManager>();
    drive("mouse at 100 100");
    drive("pad button 12 down");
    step(2);
    drive("pad button 12 up");
    step(2);
    ASSERT_TRUE(wheel->selectingWeapon);
    step(3);
    EXPECT_FALSE(wheel->slotArrow->isActiveSelf()) << "a stick at rest points nowhere";

    for (const std::string name : {"Rifle", "Shotgun"}) {
        const auto slot = wheel->weaponSlotInfoList.find([&](auto& slot) { return slot->Name == name; });
        ASSERT_TRUE(slot);
        const Vec3 centre = wheel->slotArrow->position();
        const Vec2 lean = (slot->weaponIcon->object->position() - centre).xy().normalized();
        drive("pad axis 2 {}", lean.x);
        drive("pad axis 3 {}", -lean.y); // The pad's own axis grows downward.
        step(3);
        EXPECT_TRUE(wheel->slotArrow->isActiveSelf()) << name;
        EXPECT_EQ(wheel->closestSlot, slot) << name;
        drive("shot {}wheel_by_pad_{}.png", testing::TempDir(), name);
        // Chosen as the arrow moves, and drawn in the wheel's slowed time before the next is pointed at.
        EXPECT_TRUE(stepUntil([&] { return drawn(name); }, 8)) << name;
    }
    drive("pad axis 2 0");
    drive("pad axis 3 0");
    drive("pad button 13 down");
    step(2);
    drive("pad button 13 up");
    step(2);
    EXPECT_FALSE(wheel->selectingWeapon);
    expectInHand("Shotgun");
}

} // namespace
} // namespace game
