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

} // namespace
} // namespace game
