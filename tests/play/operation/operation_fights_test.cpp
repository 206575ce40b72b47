#include "ai/brain/find_objectives_system.h"
#include "damage/health/health.h"
#include "operation_bot.h"
#include "support/range_player_test.h"

namespace game {
namespace {

/// The operation's player armed with the handler's pistol once the opening cut-in is over, played by keys and mouse.
class OperationFights : public RangePlayerTest {
protected:
    OperationFights() {
        sceneName = "operation";
        openAtTheStart();
        EXPECT_TRUE(OperationBot(*world).waitForPlay());
        press("Return");
        arms->enableWeaponByName("Pistol");
    }
};

// Shot from beyond where he draws, the yard's guard turns on the player and comes to fire at him. The scout, locked
// in the vault, is no one's target: a guard once took him, the nearer, through the vault's walls, stood at them and
// never fired at the player who shot him. Set-up: the player stands in the open yard by the gate, where the guard's
// round brings him into the shot; he fires once the guard is beyond his drawing distance, within twice it, and
// nearer the scout than the player.
TEST_F(OperationFights, AGuardShotFromAfarTurnsOnThePlayerAndFires) {
    const Ref<SceneObject> guard = at("Guards/Yard Guard/Character");
    const auto brain = guard->get<findObjectivesSystem>();
    const auto life = guard->get<health>();
    const auto own = hero->get<health>();
    const Ref<SceneObject> scout = at("Strongroom/Scout/Character");
    hero->setPosition({-1, 0, -4});
    step(2);
    draw("Pistol");
    aim("Pistol");
    const float far = brain->minDistanceToDraw;
    const auto away = [&] { return distance(hero->position(), guard->position()); };
    const float full = life->healthAmount;
    ASSERT_TRUE(stepUntil(
        [&] {
            if (away() < far || away() > 2 * far || distance(scout->position(), guard->position()) > away())
                return false;
            (void)aimAt(life->placeToShoot->position());
            press("Mouse0");
            return life->healthAmount < full;
        },
        30))
        << "hit from between " << far << " and " << 2 * far << " m, farther than the scout";
    drive("key Mouse1 up");
    const float shoots = brain->minDistanceToShoot;
    ASSERT_TRUE(stepUntil([&] { return away() <= shoots; }, 15)) << "comes within " << shoots << " m";
    EXPECT_EQ(brain->enemyToShoot, hero);
    const float unhurt = own->healthAmount;
    EXPECT_TRUE(stepUntil([&] { return own->healthAmount < unhurt; }, 3)) << "fired at";
    EXPECT_FALSE(brain->enemies.contains(scout));
}

} // namespace
} // namespace game
