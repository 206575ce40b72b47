// Push, swap, remote use and the carry, at their station of the range, by their keys in the powers' mode.

#include "devices/switches/simple_switch.h"
#include "powers/controller/other_powers.h"
#include "support/range_player_test.h"

namespace game {
namespace {

class RangeAbilities : public RangePlayerTest {
protected:
    /// At that point of the station in the powers' mode, aiming the power of that name by its number key, which the
    /// wheel gives by the power's place in the list.
    void aimPower(Vec3 place, const std::string& name) {
        openStation("Abilities", place);
        powers = hero->get<otherPowers>();
        press("M");
        for (const auto& power : powers->shootsettings.powersList)
            if (power->Name == name) press(std::to_string(power->numberKey));
        ASSERT_EQ(powers->getCurrentPower()->Name, name);
        press("Mouse1");
        stepSeconds(0.5f);
        ASSERT_TRUE(powers->isAimingPower());
    }
    Vec3 local(const std::string& name) const { return station->pointToLocal(station->find(name)->position()); }

    Ref<otherPowers> powers;
};

TEST_F(RangeAbilities, APushDrivesTheCratesAheadAway) {
    aimPower({0, 0, 1}, "Push");
    const float cost = powers->getCurrentPower()->amountPowerNeeded;
    const float before = powers->getCurrentEnergyAmount();
    const float nearest = local("Crate 2").z;
    press("Mouse0");
    stepSeconds(1);
    EXPECT_NEAR(before - powers->getCurrentEnergyAmount(), cost, 0.5f);
    EXPECT_GT(local("Crate 2").z, nearest + 2) << "pushed along the view";
}

TEST_F(RangeAbilities, ASwapTradesPlacesWithTheAimedCrate) {
    // The view looks past the right shoulder: the crate straight ahead of the camera, not of the character.
    aimPower({5.4f, 0, 2}, "Swap");
    const Vec3 crateWas = local("Far Crate");
    const Vec3 playerWas = station->pointToLocal(hero->position());
    press("Mouse0");
    stepSeconds(0.5f);
    EXPECT_LT(distance(station->pointToLocal(hero->position()).withY(0), crateWas.withY(0)), 0.3f);
    EXPECT_LT(distance(local("Far Crate").withY(0), playerWas.withY(0)), 0.3f);
    EXPECT_GT(local("Far Crate").y, -0.1f) << "set on the ground, not in it";
}

TEST_F(RangeAbilities, RemoteUseThrowsTheLeverAcrossThePlotAndLightsTheLamp) {
    aimPower({-5, 0, 2}, "Remote");
    const auto lever = station->find("Lever")->get<simpleSwitch>();
    const Ref<SceneObject> light = station->find("Lamp/Light");
    press("Mouse0");
    stepSeconds(1);
    EXPECT_TRUE(lever->switchTurnedOn);
    EXPECT_TRUE(light->isActiveSelf());
    stepSeconds(0.5f);
    press("Mouse0");
    stepSeconds(1);
    EXPECT_FALSE(light->isActiveSelf()) << "thrown back";
}

TEST_F(RangeAbilities, TheCarryLiftsTheCratesNearbyAndAHeldKeyThrowsThem) {
    openStation("Abilities", {0, 0, 1});
    powers = hero->get<otherPowers>();
    press("M");
    press("P");
    stepSeconds(1.5f);
    ASSERT_GE(powers->grabbedObjectList.size(), 3);
    const Ref<SceneObject> crate = powers->grabbedObjectList[0]->objectToMove;
    EXPECT_GT(crate->position().y, hero->position().y + 1.5f) << "floating about the head";
    List<Ref<SceneObject>> glows;
    for (const Shared<otherPowers::grabbedObject>& carried : powers->grabbedObjectList) {
        ASSERT_TRUE(carried->glow && carried->glow->isActive()) << "each carried crate glows";
        EXPECT_TRUE(carried->glow->isInside(carried->objectToMove)) << "and its glow rides with it";
        glows.add(carried->glow);
    }
    drive("shot {}carry_glow.png", testing::TempDir());

    drive("key P down");
    stepSeconds(0.5f); // a charge of 600, past the throw's 300
    drive("key P up");
    step();
    EXPECT_FALSE(powers->carryingObjects);
    EXPECT_FALSE(glows.any([](const Ref<SceneObject>& glow) { return bool(glow); })) << "thrown, they glow no more";
    const float thrownFrom = station->pointToLocal(crate->position()).z;
    stepSeconds(0.5f);
    EXPECT_GT(station->pointToLocal(crate->position()).z, thrownFrom + 2) << "thrown along the view";
}

} // namespace
} // namespace game
