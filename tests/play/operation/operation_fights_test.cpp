#include "ai/brain/find_objectives_system.h"
#include "ai/turrets/ai_turret.h"
#include "ai/turrets/manage_ai_target.h"
#include "damage/health/health.h"
#include "operation_bot.h"
#include "platform/physics/collider.h"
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

    /// Set-up: the player stands at that place with only the watcher at that path left to see him: the others of
    /// the depot's watch are sent away.
    void standBefore(const std::string& watcher, Vec3 place) {
        for (const char* other : {"Guards/Yard Guard", "Guards/Lane Guard", "Guards/Yard Turret"})
            if (watcher != other) at(other)->setActive(false);
        hero->setPosition(place);
        step(2);
    }
    /// Whether a round lands on the player within that many seconds.
    bool hurtWithin(float seconds) {
        const float unhurt = hero->get<health>()->healthAmount;
        return stepUntil([&] { return hero->get<health>()->healthAmount < unhurt; }, seconds);
    }
    /// How far the player's body reaches past his middle: a trigger meets it that far off.
    float bodyRadius() const { return hero->get<CapsuleCollider>()->radius(); }
};

// Each guard, walking his round toward the player who stands on it, grows suspicious of him only once he is within
// the wedge ahead of him (its far corner, as the guard turns), spots him once his suspicion has lasted, and fires
// at him: the wedge reaches about as far as he shoots. A place on each guard's round, a good way along a leg.
TEST_F(OperationFights, EachGuardSpotsThePlayerWithinHisSightAndFires) {
    struct Round {
        const char* guard;
        Vec3 stand;
    };
    for (const Round& round : {Round{"Lane Guard", {-5, 0, 23.5f}}, Round{"Yard Guard", {15, 0, 6}}}) {
        SCOPED_TRACE(round.guard);
        openAtTheStart();
        ASSERT_TRUE(OperationBot(*world).waitForPlay());
        const Ref<SceneObject> guard = at(fmt::format("Guards/{}/Character", round.guard));
        const auto brain = guard->get<findObjectivesSystem>();
        const auto wedge = guard->find("Sight")->get<BoxCollider>();
        const float depth = wedge->center().z + wedge->size().z / 2;
        const float reach = std::hypot(depth, wedge->size().x / 2) + bodyRadius();
        standBefore(fmt::format("Guards/{}", round.guard), round.stand);

        const auto away = [&] { return distance(guard->position().withY(0), round.stand.withY(0)); };
        float farthestSuspicion = 0;
        ASSERT_TRUE(stepUntil(
            [&] {
                if (brain->checkingThreat) farthestSuspicion = std::max(farthestSuspicion, away());
                return brain->onSpotted;
            },
            60))
            << "he walks his round up to the player";
        EXPECT_GT(farthestSuspicion, 0) << "suspicious first";
        EXPECT_LT(farthestSuspicion, reach + 0.25f) << "not before the player was in his wedge";
        EXPECT_TRUE(hurtWithin(3)) << "fired at from " << away() << " m";
    }
}

// The turret scans by turning its base, and spots whom the opening of its cone passes over within its sphere: a
// player standing inside it is spotted within one turn and fired at; one standing a little beyond it is not.
TEST_F(OperationFights, TheTurretSpotsThePlayerWithinItsSphereInOneTurnAndFires) {
    const Ref<SceneObject> turret = at("Guards/Yard Turret");
    const auto brain = turret->get<manageAITarget>();
    // Its base turns three times its turning rate in degrees a second while it scans.
    const float turnSeconds = 360 / (3 * turret->get<AITurret>()->rotationSpeed);
    const float sphere = brain->fovTrigger->radius();
    const auto standAt = [&](float away) {
        standBefore("Guards/Yard Turret", turret->position() + turret->forward().withY(0).normalized() * away);
    };

    standAt(sphere + 2);
    EXPECT_FALSE(stepUntil([&] { return brain->onSpotted; }, turnSeconds + 1)) << "beyond its sphere";
    standAt(sphere - 1);
    ASSERT_TRUE(stepUntil([&] { return brain->onSpotted; }, turnSeconds + 1)) << "within its sphere";
    EXPECT_TRUE(hurtWithin(3)) << "fired at";
}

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
