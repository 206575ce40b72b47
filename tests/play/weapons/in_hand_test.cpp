#include "damage/health/health.h"
#include "support/range_player_test.h"

namespace game {
namespace {

/// On the rifle's lane, with a weapon given as a pickup gives it.
class InHand : public RangePlayerTest {
protected:
    void give(const std::string& name) {
        enter("Rifle", {0, 0, -8.4f});
        drive(R"(call "Players/Player 1/Character" playerWeaponsManager enableWeaponByName "{}")", name);
        step(10);
    }
    /// How far the hand bone is from the grip that its goal holds, in metres.
    float gap(const std::string& name, HumanBone bone, const std::string& grip) const {
        const Vec3 hand = hero->find("Model")->get<Animator>()->bone(bone)->position();
        return distance(hand, firing(name)->object->find("Mesh/" + grip)->position());
    }
    void expectBothHandsOn(const std::string& name, const char* pose) {
        EXPECT_LT(gap(name, HumanBone::RightHand, "RightGrip"), handReach) << name << ", " << pose;
        EXPECT_LT(gap(name, HumanBone::LeftHand, "LeftGrip"), handReach) << name << ", " << pose;
    }

    /// A hand that the body IK cannot bring nearer than this to its grip is held out short of the weapon.
    static constexpr float handReach = 0.03f;
};

// Each carry and aim pose is within the arms' reach, so that both hands close on their grips; a pose too far from the
// body leaves the left hand in the air before the weapon.
TEST_F(InHand, BothHandsHoldEachWeaponCarriedAndAimed) {
    for (const std::string name : {"Pistol", "Revolver", "Rifle", "Shotgun", "Sniper", "Homing Launcher", "Bow",
                                   "Dart Gun", "Laser", "Healer", "Black Hole"}) {
        give(name);
        draw(name);
        expectBothHandsOn(name, "carried");
        aim(name);
        stepSeconds(0.3f);
        expectBothHandsOn(name, "aimed");
        drive("key Mouse1 up");
    }
}

// P lets the left hand go and holds the pistol out in the right alone, as one of a pair would be; P again brings the
// left hand back to its grip.
TEST_F(InHand, OneHandWieldFreesTheLeftHandAndTwoHandsTakeItBack) {
    give("Pistol");
    draw("Pistol");
    const Ref<IKWeaponSystem> pistol = weapon("Pistol");
    press("P");
    ASSERT_TRUE(stepUntil([&] { return pistol->usingWeaponAsOneHandWield && !pistol->moving; }, 2));
    stepSeconds(0.5f);
    const Ref<Transform> oneHanded = pistol->thirdPersonWeaponInfo->rightHandDualWeaopnInfo.walkPosition;
    EXPECT_TRUE(isNear(pistol->weaponTransform->localPosition(), oneHanded->localPosition(), 0.01f));
    EXPECT_LT(gap("Pistol", HumanBone::RightHand, "RightGrip"), handReach);
    EXPECT_GT(gap("Pistol", HumanBone::LeftHand, "LeftGrip"), 0.1f) << "the left hand stayed on the weapon";

    press("P");
    ASSERT_TRUE(stepUntil([&] { return !pistol->usingWeaponAsOneHandWield && !pistol->moving; }, 2));
    stepSeconds(0.5f);
    expectBothHandsOn("Pistol", "two hands again");
}

// A weapon made for two hands has no one-hand hold to move to, so P leaves it in both. The monkey found it in the
// range, where the missing hold's marker then faulted every frame.
TEST_F(InHand, OneHandWieldLeavesAWeaponWithoutAOneHandHoldInBothHands) {
    const struct {
        const char* weapon;
        const char* foundBy;
    } cases[] = {{"Mine Layer", "MONKEY_SEED=7001, frame 2204"}, {"Rifle", "the same hold lacking"}};
    for (const auto& [name, foundBy] : cases) {
        give(name);
        draw(name);
        const Ref<IKWeaponSystem> held = weapon(name);
        ASSERT_FALSE(held->thirdPersonWeaponInfo->canBeUsedAsDualWeapon) << name;
        press("P");
        stepSeconds(0.5f);
        EXPECT_FALSE(held->usingWeaponAsOneHandWield) << name << ", " << foundBy;
        EXPECT_FALSE(held->usingDualWeapon) << name << ", " << foundBy;
        expectBothHandsOn(name, "after P");
    }
}

/// At the weak spots' dummy, near enough to strike it.
class Swipe : public RangePlayerTest {
protected:
    void SetUp() override {
        enter("Weak Spots", {0, 0, 5.1f});
        drive(R"(call "Players/Player 1/Character" playerWeaponsManager enableWeaponByName "Rifle")");
        step(10);
        draw("Rifle");
        rifle = weapon("Rifle");
        dummy = station->find("Marked Dummy")->get<health>();
    }
    /// Swings by the melee key and waits for the weapon to come back.
    void swipe() {
        press("Mouse2");
        ASSERT_TRUE(stepUntil([&] { return rifle->meleeAtacking; }, 1));
        ASSERT_TRUE(stepUntil([&] { return !rifle->meleeAtacking; }, 2));
    }

    Ref<IKWeaponSystem> rifle;
    Ref<health> dummy;
};

// In third person a blow strikes what is before the chest, and the weapon comes back to its carry pose; a step back, it
// strikes nothing.
TEST_F(Swipe, TheButtStrikesTheDummyAndComesBack) {
    const float before = dummy->healthAmount;
    swipe();
    EXPECT_GT(before - dummy->healthAmount, 0) << "the blow missed"; // Scaled by the weak spot that it meets.
    const Ref<Transform> carry = rifle->thirdPersonWeaponInfo->walkPosition;
    EXPECT_TRUE(isNear(rifle->weaponTransform->localPosition(), carry->localPosition(), 0.01f));

    hold("S", 0.6f); // A step back, out of reach.
    stepSeconds(0.5f);
    const float struck = dummy->healthAmount;
    swipe();
    EXPECT_EQ(dummy->healthAmount, struck);
}

} // namespace
} // namespace game
