#include "damage/health/health.h"
#include "platform/render/line_renderer.h"
#include "support/range_player_test.h"
#include "weapons/beams/weapon_laser.h"

namespace game {
namespace {

/// At the beams' station.
class BeamStation : public RangePlayerTest {
protected:
    /// How much the health at that path changed while the beam was held on it.
    float beamOn(const std::string& path, float seconds) {
        EXPECT_TRUE(aimAt(chestOf(path)));
        const auto life = station->find(path)->get<health>();
        const float before = life->healthAmount;
        hold("Mouse0", seconds);
        return life->healthAmount - before;
    }
};

TEST_F(BeamStation, TheHealerDrainsInOneModeAndMendsTheFriendInTheOther) {
    armWith("Beams", {2, 0, -8.4f}, "Healer");
    const float drained = beamOn("Friend", 1);
    EXPECT_LT(drained, 0);
    press("L");
    EXPECT_GT(beamOn("Friend", 1), 0) << "the friend was not mended";
    press("L");
    EXPECT_LT(beamOn("Enemy", 1), 0);
}

TEST_F(BeamStation, HeldOnTheBoardTheLaserBurnsItAndSpendsTheClip) {
    armWith("Beams", {-2, 0, -8.4f}, "Laser");
    const auto& clip = firing("Laser")->weaponSettings;
    const auto beam = weapon("Laser")->object->getInChildren<weaponLaser>();
    const auto face = station->find("Burn Board/Face");
    ASSERT_TRUE(aimAt(face->position()));
    const int before = clip.clipSize;
    drive("key Mouse0 down");
    stepSeconds(1);
    // The beam ends on the board, and smokes there.
    ASSERT_EQ(beam->lRenderer->points.size(), 2);
    EXPECT_EQ(beam->hit.object, face);
    EXPECT_TRUE(beam->hitSmoke->isActiveSelf());
    EXPECT_LT(distance(beam->hitSmoke->position(), beam->hit.point), 0.1f);
    drive("key Mouse0 up");
    step();
    // Its rounds go as energy, so many at each beat.
    const int spent = roundToInt(1 / beam->useEnergyRate) * beam->amountEnergyUsed;
    EXPECT_NEAR(before - clip.clipSize, spent, beam->amountEnergyUsed);
    EXPECT_TRUE(beam->lRenderer->points.empty()) << "the beam stayed on";
}

// The beam is on while fire is held and off at its release. A tap from the hip comes and goes before the weapon is
// up: the press waits for it, and the release that came meanwhile follows, so the beam is not left burning.
TEST_F(BeamStation, ATapFromTheHipSwitchesTheLaserOnOnceItIsUpAndOffAgain) {
    enter("Beams", {-2, 0, -8.4f});
    take("Laser");
    draw("Laser");
    const auto beam = weapon("Laser")->object->getInChildren<weaponLaser>();
    ASSERT_TRUE(aimAt(station->find("Burn Board/Face")->position()));
    const float tappedAt = Clock::now();
    press("Mouse0");
    ASSERT_TRUE(stepUntil([&] { return beam->lastTimeLaserActive >= tappedAt; }, 2)) << "never switched on";
    EXPECT_TRUE(arms->aimingInThirdPerson) << "it aims itself to fire";
    step();
    EXPECT_FALSE(beam->weaponLaserEnabled) << "the release was lost";
    EXPECT_TRUE(beam->lRenderer->points.empty());
}

} // namespace
} // namespace game
