/*
 * Plays two pistols as a pair: the weapon wheel puts one in each hand, each hand fires its own,
 * and a key splits them again. The fixture takes both weapons from the stands and finds the wheel.
 * The first test goes in a fixed order, since firing needs the pair in hand and splitting needs a
 * pair to split. The second uses one pistol alone and changes its hold.
 */
#include "platform/ui/image.h"
#include "support/range_player_test.h"
#include "weapons/wheel/weapon_list_manager.h"

namespace game {
namespace {

/// At the station of the two pistols, with both taken from the stand, the pistol drawn.
class TwoPistols : public RangePlayerTest {
protected:
    void SetUp() override {
        enter("Two Pistols", {-0.4f, 0, -7.4f});
        take("Pistol");
        runTo({0.4f, 0, -7.4f});
        take("Revolver");
        wheel = at("Players/Player 1/Managers/Canvas/Weapons Wheel")->get<weaponListManager>();
    }
    // Clip and reserve are added up so that only a spent round lowers the result. Rounds moved
    // from reserve to clip leave it alone: 3 + 12 and 6 + 9 both make 15.
    int roundsOf(const std::string& name) const {
        const auto& record = firing(name)->weaponSettings;
        return record.clipSize + record.remainAmmo;
    }
    /// Moves the pointer of the open wheel from its centre to that weapon's slot over a few frames.
    void pointAt(const std::string& name) {
        const auto slot = wheel->weaponSlotInfoList.find([&](auto& slot) { return slot->Name == name; });
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(slot) << name;
        const Vec3 icon = slot->weaponIcon->object->position();
        drive("mouse at 640 360");
        step();
        for (int frame = 1; frame <= 10; ++frame) {
            // Goes a tenth of the way each frame: for an icon at x 740 the pointer is at 650 after
            // the first frame and on 740 at the tenth.
            drive("mouse at {} {}", 640 + (icon.x - 640) * frame / 10, 360 + (icon.y - 360) * frame / 10);
            step();
        }
    }
    bool pairInHands() const {
        return arms->usingDualWeapon && weapon("Pistol")->carryingWeapon && weapon("Revolver")->carryingWeapon &&
               !weapon("Pistol")->moving && !weapon("Revolver")->moving;
    }

    Ref<weaponListManager> wheel;
};

TEST_F(TwoPistols, TheWheelPutsOnePistolInEachHandEachHandFiresAndTheKeySplitsThePair) {
    drive("mouse at 640 360");
    drive("key Y down");
    step(2);
    ASSERT_TRUE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(drive("stats")["timeScale"].get<float>(), wheel->timeScaleWhenMenuActive);
    // The hand is chosen before the pointer moves: Period for the right, Comma for the left.
    // Letting go of Y then closes the wheel with both choices made.
    press("Period");
    pointAt("Pistol");
    press("Comma");
    pointAt("Revolver");
    drive("key Y up");
    step(2);
    EXPECT_FLOAT_EQ(drive("stats")["timeScale"].get<float>(), 1);
    ASSERT_TRUE(stepUntil([&] { return pairInHands(); }, 4));
    EXPECT_EQ(arms->currentRightIKWeapon, weapon("Pistol"));
    EXPECT_EQ(arms->currentLeftIkWeapon, weapon("Revolver"));
    EXPECT_TRUE(arms->dualWeaponHUD->isActive());
    drive("shot {}pair_drawn.png", testing::TempDir());

    // Fire is the right hand, the aim button the left.
    const int pistol = roundsOf("Pistol"), revolver = roundsOf("Revolver");
    press("Mouse0");
    EXPECT_TRUE(stepUntil([&] { return roundsOf("Pistol") < pistol; }, 2));
    // The other hand's count must not change, which also keeps it good as the starting count for
    // the left hand's shot.
    EXPECT_EQ(roundsOf("Revolver"), revolver);
    stepSeconds(1);
    press("Mouse1");
    EXPECT_TRUE(stepUntil([&] { return roundsOf("Revolver") < revolver; }, 2));
    drive("shot {}pair_fired.png", testing::TempDir());
    stepSeconds(1.5f);

    press("X");
    // The right hand's pistol stays as the single weapon, and the revolver must no longer be
    // carried.
    EXPECT_TRUE(stepUntil([&] { return !arms->usingDualWeapon && weapon("Pistol")->carryingWeapon &&
                                       !weapon("Pistol")->moving && !weapon("Revolver")->carrying; }, 4));
    EXPECT_EQ(arms->currentIKWeapon, weapon("Pistol"));
    EXPECT_TRUE(arms->singleWeaponHUD->isActive());
}

TEST_F(TwoPistols, TheWieldKeyHoldsTheDrawnPistolInOneHandAndBackInTwo) {
    draw("Revolver");
    const Ref<IKWeaponSystem> revolver = weapon("Revolver");
    ASSERT_FALSE(revolver->getUsingWeaponAsOneHandWieldState());
    press("P");
    // Waits for the weapon to stop as well as for the state to change, so the second press comes
    // with the pistol at rest.
    EXPECT_TRUE(stepUntil([&] { return revolver->getUsingWeaponAsOneHandWieldState() && !revolver->moving; }, 2));
    drive("shot {}one_hand.png", testing::TempDir());
    press("P");
    EXPECT_TRUE(stepUntil([&] { return !revolver->getUsingWeaponAsOneHandWieldState() && !revolver->moving; }, 2));
}

} // namespace
} // namespace game
