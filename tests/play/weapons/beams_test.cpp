#include "damage/health/health.h"
#include "support/range_player_test.h"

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

} // namespace
} // namespace game
