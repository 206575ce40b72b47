// The powers at their station of the range, by their keys.

#include "powers/controller/other_powers.h"
#include "support/range_player_test.h"
#include "weapons/arc/launch_trayectory.h"

namespace game {
namespace {

class RangePowers : public RangePlayerTest {
protected:
    void SetUp() override {
        openStation("Powers", {0, 0, 1});
        powers = hero->get<otherPowers>();
    }
    float energy() const { return powers->getCurrentEnergyAmount(); }
    const std::string& current() const { return powers->getCurrentPower()->Name; }

    Ref<otherPowers> powers;
};

TEST_F(RangePowers, KeysChooseThePowersAndAnAimedBoltCostsItsEnergy) {
    press("3");
    EXPECT_EQ(current(), "Lob");
    press("F6");
    EXPECT_EQ(current(), "Bolt") << "next wraps round the three slots";
    press("F5");
    EXPECT_EQ(current(), "Lob");
    press("1");

    press("Mouse1");
    stepSeconds(0.5f);
    const float full = energy();
    press("O");
    step(5);
    EXPECT_EQ(full - energy(), powers->getCurrentPower()->amountPowerNeeded);
}

TEST_F(RangePowers, TheLobShowsItsArcWhileAimed) {
    press("3");
    press("Mouse1");
    stepSeconds(0.5f);
    EXPECT_TRUE(powers->isAimingPowerInThirdPerson());
    EXPECT_TRUE(powers->parable && powers->parable->parableEnabled);
    press("Mouse1");
    EXPECT_FALSE(powers->parable->parableEnabled);
}

} // namespace
} // namespace game
