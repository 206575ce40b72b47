/*
 * Drives the rifle in first person through key presses and reads the weapon's own flags and
 * transforms to see each pose come and go. The fixture picks up and draws the rifle, switches the
 * view and waits for it to come to rest, so the tests start from a settled weapon. A key put down
 * directly stays down until the test lets it go.
 */
#include "support/range_player_test.h"

namespace game {
namespace {

/// On the first-person lane with the rifle drawn, seen through the eye.
class FirstPersonLane : public RangePlayerTest {
protected:
    void SetUp() override {
        enter("First Person", {-3, 0, -9.4f});
        take("Rifle");
        rifle = weapon("Rifle");
        draw("Rifle");
        press("V");
        ASSERT_TRUE(stepUntil([&] { return arms->carryingWeaponInFirstPerson && !rifle->moving; }, 3));
        runTo({0, 0, -9.4f});
    }
    /// Whether `seen` holds at some frame while `key` is held for that long.
    bool whileHeld(const std::string& key, float seconds, const std::function<bool()>& seen) {
        drive("key {} down", key);
        bool happened = false;
        // Counts 60 frames to the second, so 0.3 gives 18. The loop runs its full length even
        // after a hit, which keeps the key held for the whole time asked.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            step();
            happened |= seen();
        }
        drive("key {} up", key);
        step();
        return happened;
    }

    Ref<IKWeaponSystem> rifle;
};

TEST_F(FirstPersonLane, TheArmsShowAndTheRifleTakesEachPoseOfTheBody) {
    EXPECT_TRUE(rifle->firstPersonArms->isActive());
    const Ref<Transform> mesh = rifle->mainWeaponMeshTransform;
    const Vec3 still = mesh->localPosition();
    EXPECT_TRUE(whileHeld("W", 1, [&] { return distance(mesh->localPosition(), still) > 0.002f; })) << "no sway";
    // W stays down through the next check, because whileHeld lets go only of its own key.
    drive("key W down");
    EXPECT_TRUE(whileHeld("LeftShift", 1, [&] { return rifle->weaponInRunPosition; }));
    drive("key W up");
    EXPECT_TRUE(whileHeld("Space", 0.3f, [&] { return rifle->weaponInJumpStart || rifle->jumpingOnProcess; }));
    stepSeconds(1);
    press("C");
    EXPECT_TRUE(stepUntil([&] { return rifle->crouchingActive; }, 1));
    press("C");
    stepSeconds(0.5f);
}

TEST_F(FirstPersonLane, TheSightsComeToTheEyeTheReloadArcsAndTheButtStrikes) {
    drive("key Mouse1 down");
    const Vec3 sight = rifle->firstPersonWeaponInfo->aimPosition->localPosition();
    EXPECT_TRUE(stepUntil([&] { return isNear(rifle->weaponTransform->localPosition(), sight, 0.01f); }, 2));
    // Fires first, so that the reload has spent rounds to put back.
    hold("Mouse0", 0.5f);
    drive("key Mouse1 up");
    stepSeconds(0.5f);
    press("R");
    EXPECT_TRUE(stepUntil([&] { return rifle->reloadingWeapon; }, 1));
    EXPECT_TRUE(stepUntil([&] { return !rifle->reloadingWeapon; }, 3));
    const auto& record = firing("Rifle")->weaponSettings;
    // The record is a reference, so each frame reads the live count.
    EXPECT_TRUE(stepUntil([&] { return record.clipSize == record.ammoPerClip; }, 2)) << "the clip was not refilled";
    press("Mouse2");
    EXPECT_TRUE(stepUntil([&] { return rifle->meleeAtacking; }, 1));
    EXPECT_TRUE(stepUntil([&] { return !rifle->meleeAtacking; }, 2));
}

} // namespace
} // namespace game
