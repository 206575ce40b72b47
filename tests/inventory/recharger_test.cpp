/*
 * Stands a player in a recharger station and follows its cycle of offer, refill and rest. The
 * tests lower health or energy and let time pass so that the station notices, then start the
 * refill by a direct call in place of the button. Being full ends a refill and so does walking
 * away, after which a player who still lacks something can start again.
 */
#include "damage/health/health.h"
#include "inventory/dispensers/recharger_station.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "powers/controller/other_powers.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

/// The player standing in a recharger, lacking health and energy.
class Recharger : public PlayerOnFloor {
protected:
    Recharger() {
        station = make(R"({"template": "supplies/recharger"})")->get<rechargerStation>();
        life = character->get<health>();
        powers = character->get<otherPowers>();
        step(3);
    }
    // An offer shows as an enabled collider on the button.
    bool offered() const { return station->button->get<Collider>()->isEnabled(); }

    Ref<rechargerStation> station;
    Ref<health> life;
    Ref<otherPowers> powers;
};

TEST_F(Recharger, AFullPlayerIsNeverOfferedTheButton) {
    stepSeconds(0.5f);
    EXPECT_FALSE(offered());
}

TEST_F(Recharger, RefillsHealthAndEnergyAtOneRateUntilBothAreFull) {
    life->takeHealth(10);
    powers->removeEnergy(30);
    stepSeconds(3);
    ASSERT_TRUE(offered());
    station->healPlayer();
    EXPECT_FALSE(offered()) << "off while it refills";
    const float refilling = 0.5f;
    stepSeconds(refilling);
    // Energy started 30 short and has gained half a second's worth; the tolerance allows for whole
    // frames. The checks around this need a speed between about 20 and 60 a second: the 10 health
    // must be back within that half second, and the 30 energy must not.
    EXPECT_NEAR(powers->getMaxEnergyAmount() - powers->getCurrentEnergyAmount(), 30 - refilling * station->healSpeed,
                0.5f);
    EXPECT_FLOAT_EQ(life->getCurrentHealthAmount(), life->getMaxHealthAmount());
    EXPECT_TRUE(station->healing) << "energy is still lacking";
    stepSeconds(1.2f);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), powers->getMaxEnergyAmount());
    EXPECT_FALSE(station->healing);
    EXPECT_TRUE(station->fullyHealed);
}

TEST_F(Recharger, LeavingStopsTheRefillAndComingBackLackingOffersItAgain) {
    powers->removeEnergy(30);
    stepSeconds(0.2f);
    station->healPlayer();
    character->setPosition({0, 0, 10});
    stepSeconds(0.3f);
    EXPECT_FALSE(station->healing);
    // The refill's sound loops, so it has to be stopped together with the refill.
    EXPECT_FALSE(station->object->get<SoundSource>()->loop);
    character->setPosition({0, 0, 0});
    stepSeconds(0.3f);
    EXPECT_TRUE(offered());
}

TEST_F(Recharger, APlayerWhoLeavesWithoutStartingItCanStartItOnComingBack) {
    powers->removeEnergy(30);
    stepSeconds(0.2f);
    ASSERT_TRUE(offered());
    character->setPosition({0, 0, 10});
    stepSeconds(0.3f);
    character->setPosition({0, 0, 0});
    stepSeconds(0.3f);
    station->healPlayer();
    EXPECT_TRUE(station->healing) << "the station was never full";
}

} // namespace
} // namespace game
