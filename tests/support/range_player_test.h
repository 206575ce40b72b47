#pragma once

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "support/runner_bot.h"
#include "support/yard_player_test.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

/// The range's armed player at one of its stations, played by keys and mouse. A test fails on any warning logged
/// while it plays.
class RangePlayerTest : public YardPlayerTest {
protected:
    RangePlayerTest() { sceneName = "range"; }
    void TearDown() override { EXPECT_EQ(drive("stats")["warnings"], 0); }

    /// Where the player starts, before the stations, with the weapons manager at hand.
    void openAtTheStart() {
        openScene(sceneName);
        hero = at("Players/Player 1/Character");
        eye = at("Players/Player 1")->find("**/Main Camera");
        arms = hero->get<playerWeaponsManager>();
    }
    /// At that point of a station, facing its far end, with the weapons manager at hand.
    void enter(const std::string& stationName, Vec3 place) {
        openStation(stationName, place, 1);
        arms = hero->get<playerWeaponsManager>();
    }
    /// Walks forward until the player is at that z of the station.
    void walkTo(float z) {
        drive("key W down");
        EXPECT_TRUE(stepUntil([&] { return station->pointToLocal(hero->position()).z >= z; })) << z;
        drive("key W up");
        step(2);
    }
    /// Runs to a point of the station, steering the view, until within `reach` of it.
    void runTo(Vec3 place, float reach = 0.4f) {
        const auto way = [&] { return (station->pointToWorld(place) - hero->position()).withY(0); };
        EXPECT_TRUE(RunnerBot(*world).moveUntil(way, [&] { return way().length() < reach; }));
    }
    /// The weapon of that name that the player carries, owned or not; in first person it hangs from the camera.
    Ref<IKWeaponSystem> weapon(const std::string& name) const {
        return hero->parent()->find("**/Weapons/" + name)->get<IKWeaponSystem>();
    }
    Ref<playerWeaponSystem> firing(const std::string& name) const { return weapon(name)->weaponSystemManager; }
    /// Takes the weapon from the stand in front, by the use key.
    void take(const std::string& name) {
        press("E");
        ASSERT_TRUE(stepUntil([&] { return weapon(name)->weaponEnabled; }, 2)) << name;
    }
    /// Draws the weapon in hand and waits for the other hand to come to it.
    void draw(const std::string& name) {
        press("H");
        ASSERT_TRUE(stepUntil([&] { return weapon(name)->carryingWeapon; }, 3)) << name;
        stepSeconds(1);
    }
    /// Holds the aim down until the weapon has come up, in either view.
    void aim(const std::string& name) {
        drive("key Mouse1 down");
        const auto aimed = [&] { return arms->aimingInThirdPerson || arms->aimingInFirstPerson; };
        ASSERT_TRUE(stepUntil([&] { return aimed() && !weapon(name)->moving; }, 3)) << name;
    }
    /// At that point of a station, with the weapon taken from the stand in front, drawn and aimed.
    void armWith(const std::string& stationName, Vec3 place, const std::string& name) {
        enter(stationName, place);
        take(name);
        draw(name);
        aim(name);
    }
    /// The chest of the body at that path of the station.
    Vec3 chestOf(const std::string& path) const {
        return station->find(path)->get<Animator>()->bone(HumanBone::Chest)->position();
    }
    /// Fires once and gives the projectile once it has struck something; none when nothing is struck in 2 s.
    Ref<projectileSystem> fireUntilStruck() {
        press("Mouse0");
        Ref<projectileSystem> struck;
        EXPECT_TRUE(stepUntil([&] {
            struck = findAllComponents<projectileSystem>().find([](auto each) { return each->isProjectileUsed(); });
            return static_cast<bool>(struck);
        }, 2));
        return struck;
    }

    Ref<playerWeaponsManager> arms;
};

} // namespace game
