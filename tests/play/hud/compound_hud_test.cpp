#include "ai/navigation/ai_nav_mesh.h"
#include "ai/patrols/ai_patrol_system.h"
#include "damage/health/health.h"
#include "hud/damage/damage_screen_system.h"
#include "hud/pickups/player_pickup_icon_manager.h"
#include "hud/player_damage_on_screen_info_system.h"
#include "hud/player_health_bar_management_system.h"
#include "hud/state_icons/character_state_icon_system.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/pickup_markers.h"
#include "support/range_player_test.h"

namespace game {
namespace {

/// The compound's armed player, with one guard brought near him.
class CompoundHud : public RangePlayerTest {
protected:
    CompoundHud() {
        sceneName = "compound";
        openAtTheStart();
        managers = at("Players/Player 1/Managers");
        guard = at("Guards/Yard Guard/Character");
        // Set-up: the other guard is sent to the far corner, so that only this one takes part.
        at("Guards/Dock Guard/Character")->setPosition({26, 0, 22});
        step();
    }
    /// Six metres ahead of the player, his back to him.
    void turnGuardAway() {
        // He stands still: his round would take him out of the shot.
        guard->get<AIPatrolSystem>()->pauseOrPlayPatrol(true);
        guard->get<AINavMesh>()->setPatrolState(false);
        guard->setPosition(hero->position() + hero->forward() * 6);
        guard->lookAt(guard->position() + hero->forward());
        step(2);
    }
    /// Draws the weapon, aims at the guard's chest and fires until the round lands.
    void shootGuard(const std::string& weapon, const std::function<bool()>& landed) {
        arms->enableWeaponByName(weapon);
        draw(weapon);
        aim(weapon);
        ASSERT_TRUE(aimAt(guard->get<health>()->placeToShoot->position()));
        drive("key Mouse0 down");
        ASSERT_TRUE(stepUntil(landed, 3)) << weapon << " lands";
        drive("key Mouse0 up");
        drive("key Mouse1 up");
        step();
    }

    Ref<SceneObject> managers, guard;
};

// The pistol in the yard, the worker's, is the player's too while he has none. It is taken as he walks up to it, not
// only with his feet on it: the view from behind him loses it some three metres short, where he lets go of the key,
// and he comes to rest a stride on. Its marker is a gun. Set-up: he starts a little nearer than its marker shows from.
TEST_F(CompoundHud, ThePistolShowsAGunOverItAndIsTakenWhereAPlayerWhoWalksUpToItStops) {
    const Ref<SceneObject> pistol = at("Pistol Pickup");
    const float markerShows = managers->get<playerPickupIconManager>()->maxDistanceIconEnabled;
    hero->setPosition(pistol->position() + Vec3{0, 0, -markerShows + 2});
    step(2);
    EXPECT_EQ(markerPictures(managers, pistol), std::vector<std::string>{"ui/gun"})
        << "the registry's picture for weapons, and not the plain ring's plus beneath it";

    constexpr float hiddenBehindHim = 3; // m
    const auto way = [&] { return (pistol->position() - hero->position()).withY(0); };
    ASSERT_TRUE(RunnerBot(*world).moveUntil(way, [&] { return way().length() < hiddenBehindHim; }));
    stepSeconds(1);
    EXPECT_FALSE(pistol) << "taken";
    EXPECT_TRUE(arms->checkIfWeaponIsAvailable("Pistol"));
}

TEST_F(CompoundHud, AShotGuardHasABarNumbersAndASurpriseOverHim) {
    turnGuardAway();
    const auto life = guard->get<health>();
    const float full = life->healthAmount;
    shootGuard("Pistol", [&] { return life->healthAmount < full; });
    stepSeconds(0.3f);

    const auto bars = managers->get<playerHealthBarManagementSystem>();
    EXPECT_TRUE(bars->healthSliderInfoList.any(
        [&](const auto& bar) { return bar->sliderOwner == guard && bar->sliderSceneObject->isActive(); }));
    // Each bar names the kind of character that it hangs over, not the side that he is on.
    const auto nameOver = [&](const std::string& path) {
        const auto bar = bars->healthSliderInfoList.find(
            [&](const auto& each) { return each->sliderOwner == at(path); });
        return bar ? bar->sliderInfo->nameText->text : "no bar";
    };
    EXPECT_EQ(nameOver("Guards/Yard Guard/Character"), "Guard");
    EXPECT_EQ(nameOver("People/Brawler/Character"), "Brawler");
    EXPECT_FALSE(managers->get<playerDamageOnScreenInfoSystem>()->targetInfoList.empty()) << "his numbers";
    const auto icons = guard->get<characterStateIconSystem>();
    EXPECT_TRUE(icons->currentIconSceneObjectThirdPerson && icons->currentIconSceneObjectThirdPerson->isActive())
        << "a state shows over him";
}

// A player who walks up to the brawler and looks up at him sees his bar high on the screen. It goes below the compass
// and the player's own bar, which it lay over, rather than cover them. Set-up: the brawler stands where his bar falls
// on each, on the ground, and waits there.
TEST_F(CompoundHud, TheBarOfSomeoneNearSeenFromBelowKeepsOffTheCompassAndThePlayersOwnBar) {
    const Ref<SceneObject> brawler = at("People/Brawler/Character");
    brawler->get<AINavMesh>()->pauseAI(true);
    const auto bars = managers->get<playerHealthBarManagementSystem>();
    const auto bar = bars->healthSliderInfoList.find([&](const auto& each) { return each->sliderOwner == brawler; });
    ASSERT_TRUE(bar);
    drive("mouse by 0 140");
    stepSeconds(0.5f);
    for (const char* path : {"Canvas/Map/Compass", "Canvas/Player HUD/Health/Bar"}) {
        const Rect part = managers->find(path)->get<Widget>()->screenRect();
        const Ray sight = bars->mainCamera->screenToRay(part.center());
        const float along = (bar->sliderOffset.y - sight.origin.y) / sight.direction.y;
        ASSERT_GT(along, 0) << "the view looks up enough";
        brawler->setPosition(sight.pointAt(along) - bar->sliderOffset);
        step(3);
        ASSERT_TRUE(bar->sliderSceneObject->isActive()) << path;
        EXPECT_FALSE(bar->sliderRectTransform->screenRect().overlaps(part)) << path;
    }
}

// Beside the minimap, the log's button stands in the row of the map's, just after it.
TEST_F(CompoundHud, BesideTheMinimapTheLogsButtonStandsAfterTheMaps) {
    const Rect map = managers->find("Canvas/Player HUD/Map Button")->get<Widget>()->screenRect();
    const Rect log = managers->find("Canvas/Player HUD/Log Button")->get<Widget>()->screenRect();
    EXPECT_TRUE(log.y < map.max().y && map.y < log.max().y) << "in one row";
    EXPECT_GT(log.x, map.max().x);
    EXPECT_LT(log.x - map.max().x, log.width) << "just after it";
}

TEST_F(CompoundHud, ACrateStackBetweenHidesABarUntilThePlayerStepsClear) {
    const auto bars = managers->get<playerHealthBarManagementSystem>();
    // The brawler, who waits where he stands, is set behind the stack of three crates by the east wall (1.8 m high,
    // above the point a metre up his body from which the sight ray starts), and the player before it.
    const Ref<SceneObject> brawler = at("People/Brawler/Character");
    const Vec3 stack{8.4f, 0, -6};
    hero->setPosition(stack - Vec3::forward * 6);
    brawler->setPosition(stack + Vec3::forward * 4);
    stepSeconds(1);
    const auto barShown = [&] {
        return bars->healthSliderInfoList.any(
            [&](const auto& bar) { return bar->sliderOwner == brawler && bar->sliderSceneObject->isActive(); });
    };
    EXPECT_FALSE(barShown()) << "the crates stand between him and the view";
    drive("shot {}bar_behind_crates.png", testing::TempDir());

    hold("D", 1.5f);
    stepSeconds(0.3f);
    EXPECT_TRUE(barShown()) << "stepped aside, the view is clear";
    drive("shot {}bar_in_the_clear.png", testing::TempDir());

    hold("A", 1.5f);
    stepSeconds(0.3f);
    EXPECT_FALSE(barShown()) << "back behind the crates";
}

TEST_F(CompoundHud, ShotFromBehindTheViewTurnsRedAndPointsBackUntilTheShooterStops) {
    const auto screen = hero->get<damageScreenSystem>();
    // The guard stands behind the player and faces him.
    guard->setPosition(hero->position() - hero->forward() * 8);
    guard->lookAt(hero->position());
    step(2);
    ASSERT_TRUE(stepUntil([&] { return screen->wounding; }, 15)) << "he spots the player and fires";
    stepSeconds(0.2f);
    ASSERT_FALSE(screen->enemiesDamageList.empty());
    EXPECT_EQ(screen->enemiesDamageList[0].enemy, guard);
    EXPECT_TRUE(screen->enemiesDamageList[0].damageDirection->isActiveSelf()) << "an arrow, for he is out of view";
    EXPECT_GT(screen->damageImage->color.a, 0);

    // The console's "kill enemies" ends the shooting.
    press("BackQuote");
    for (const char* key : {"K", "I", "L", "L", "Space", "E", "N", "E", "M", "I", "E", "S", "Return"})
        press(key);
    press("BackQuote");
    ASSERT_TRUE(guard->get<health>()->isDead());
    EXPECT_TRUE(stepUntil([&] { return screen->enemiesDamageList.empty(); }, 3 * screen->timeToStartToHeal))
        << "his entry expires once he has stopped hitting";
}

} // namespace
} // namespace game
