#include "ai/brain/find_objectives_system.h"
#include "ai/factions/character_faction_manager.h"
#include "ai/turrets/ai_turret.h"
#include "ai/turrets/manage_ai_target.h"
#include "damage/health/health.h"
#include "inventory/pickups/pick_up_object.h"
#include "platform/render/renderer.h"
#include "support/range_player_test.h"

namespace game {
namespace {

/// The compound's armed player, played by keys and mouse, with the pistol his own.
class CompoundFights : public RangePlayerTest {
protected:
    CompoundFights() {
        sceneName = "compound";
        openAtTheStart();
        // Set-up: the guards are sent to the far corner, so that only the people here take part.
        for (const char* guard : {"Guards/Yard Guard/Character", "Guards/Dock Guard/Character"})
            at(guard)->setPosition({26, 0, 22});
        arms->enableWeaponByName("Pistol");
        step();
    }
    /// Draws the pistol, aims at the chest of `target` and fires until he is hurt.
    void shoot(Ref<SceneObject> target) {
        draw("Pistol");
        aim("Pistol");
        const auto life = target->get<health>();
        const float full = life->healthAmount;
        ASSERT_TRUE(aimAt(target->get<health>()->placeToShoot->position()));
        drive("key Mouse0 down");
        ASSERT_TRUE(stepUntil([&] { return life->healthAmount < full; }, 2)) << "a round lands";
        drive("key Mouse0 up");
        drive("key Mouse1 up");
        step();
    }
};

TEST_F(CompoundFights, AShotCivilianTurnsHisKindOnThePlayerAndRunsFromHim) {
    const auto civilian = at("People/Civilian/Character");
    hero->setPosition(civilian->position() + Vec3{-7, 0, 0});
    hero->lookAt(civilian->position());
    step(2);
    const auto kind = civilian->get<characterFactionManager>();
    ASSERT_TRUE(kind->isCharacterNeutral("Player"));
    shoot(civilian);
    EXPECT_TRUE(kind->isCharacterEnemy("Player")) << "his faction turns";
    const float before = distance(civilian->position(), hero->position());
    stepSeconds(3);
    EXPECT_GT(distance(civilian->position(), hero->position()), before + 3) << "he runs, facing where he runs";
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

// The player's pistol comes first in the scene, and the worker may not take it: it is brought nearest to him, his
// own is sent farther off, and another that he may take, the last of the scene, is laid nearer than his own.
TEST_F(CompoundFights, AShotWorkerFetchesTheFirstPistolThatHeMayTake) {
    const auto worker = at("People/Worker/Character");
    hero->setPosition(worker->position() + Vec3{8, 0, 0});
    hero->lookAt(worker->position());
    const Ref<SceneObject> playersPistol = at("Player Pistol");
    const Ref<SceneObject> his = at("Pistol Pickup");
    ASSERT_FALSE(playersPistol->get<pickUpObject>()->usableByCharacters);
    playersPistol->setPosition(worker->position() + Vec3{-3, 0, 0});
    his->setPosition(worker->position() + Vec3{0, 0, 9});
    const Ref<SceneObject> nearer = clone(his, worker->position() + Vec3{0, 0, -6}, Quat::identity);
    step(2);
    const auto workersArms = worker->get<playerWeaponsManager>();
    ASSERT_FALSE(workersArms->checkIfWeaponsAvailable()) << "unarmed";
    shoot(worker);
    EXPECT_TRUE(at("People/Civilian/Character")->get<characterFactionManager>()->isCharacterEnemy("Player"))
        << "his whole kind turns";
    ASSERT_TRUE(stepUntil([&] { return workersArms->checkIfWeaponsAvailable(); }, 10)) << "he fetches his pistol";
    EXPECT_EQ(workersArms->currentWeaponName, "Pistol");
    EXPECT_FALSE(his) << "taken from the ground";
    EXPECT_TRUE(nearer) << "not the nearest";
    EXPECT_TRUE(playersPistol);
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

// A hacked turret is a "Friend Turret", an enemy of the guards: a guard before it sees it as he would the player, and
// it takes him for a target in turn.
TEST_F(CompoundFights, GuardsFightAHackedTurretAndItFightsThem) {
    const Ref<SceneObject> turret = at("Turret Stations/Turrets/Gun Turret");
    const Ref<SceneObject> guard = at("Guards/Yard Guard/Character");
    const auto guardBrain = guard->get<findObjectivesSystem>();
    turret->get<manageAITarget>()->setHackResult(true); // Set-up: the hack itself is played on its own.
    hero->setPosition({-20, 0, -22}); // Set-up: out of everyone's sight.
    // Set-up: the turret holds its fire at first, so that the guard finds it by sight, not by being shot.
    turret->get<manageAITarget>()->pauseAI(true);
    guard->setPosition(turret->position() + turret->forward() * 6);
    guard->lookAt(turret->position());
    EXPECT_TRUE(stepUntil([&] { return guardBrain->onSpotted && guardBrain->enemyToShoot == turret; }, 6));
    turret->get<manageAITarget>()->pauseAI(false);
    EXPECT_TRUE(stepUntil([&] { return turret->get<manageAITarget>()->enemyToShoot == guard; }, 3));
}

// The player looks at a hacked turret and takes it with the remote control's key: W raises its aim, Space brings its
// weapons out, C fires, Backspace lets it go.
TEST_F(CompoundFights, AHackedTurretIsTakenByTheRemoteControlSteeredAndFired) {
    const Ref<SceneObject> turret = at("Turret Stations/Turrets/Gun Turret");
    const auto body = turret->get<AITurret>();
    hero->get<health>()->invincible = true; // Set-up: the other turrets fire at him meanwhile.
    turret->get<manageAITarget>()->setHackResult(true); // Set-up: the hack itself is played on its own.
    hero->setPosition(turret->position() + turret->forward() * 6);
    hero->lookAt(turret->position());
    step(2);
    ASSERT_TRUE(aimAt(turret->position() + Vec3::up * 0.8f));
    press("R");
    ASSERT_TRUE(stepUntil([&] { return body->controlOverriden; }, 3));
    const float pitch = body->currentLookAngle.y;
    drive("key W down");
    step(10);
    drive("key W up");
    EXPECT_LT(body->currentLookAngle.y, pitch - body->inputRotationSpeed) << "W raises the aim";
    press("Space");
    ASSERT_TRUE(body->weaponsActive);
    // Fire is taken once the weapons have been out for 0.6 s.
    stepSeconds(0.7f);
    const int shells = body->bulletShells.size();
    drive("key C down");
    EXPECT_TRUE(stepUntil([&] { return body->bulletShells.size() > shells; }, 1)) << "it fires";
    drive("key C up");
    press("Backspace");
    EXPECT_TRUE(stepUntil([&] { return !body->controlOverriden; }, 2));
    EXPECT_FALSE(turret->get<manageAITarget>()->paused) << "its brain takes over again";
}

TEST_F(CompoundFights, RoundsDestroyTheCannonTurretWhosePiecesFlyAndFade) {
    const Ref<SceneObject> turret = at("Turret Stations/Turrets/Cannon Turret");
    const auto body = turret->get<AITurret>();
    hero->get<health>()->invincible = true; // Set-up: the cannon fires back.
    hero->setPosition(turret->position() + turret->forward() * 10);
    hero->lookAt(turret->position());
    step(2);
    draw("Pistol");
    aim("Pistol");
    // Shot by shot, aimed again each time, since the turret's head turns and rises as it fights back.
    for (int shot = 0; shot < 60 && !body->dead; ++shot) {
        ASSERT_TRUE(aimAt(turret->position() + Vec3::up * 0.6f));
        press("Mouse0");
        stepSeconds(0.2f);
    }
    ASSERT_TRUE(body->dead) << "rounds bring its health of " << turret->get<health>()->maxhealthAmount << " down";
    ASSERT_FALSE(body->rendererParts.empty());
    const Ref<SceneObject> piece = body->rendererParts.last()->object;
    const Vec3 before = piece->position();
    stepSeconds(0.5f);
    EXPECT_GT(distance(piece->position(), before), 0.3f) << "its pieces fly";
    EXPECT_TRUE(stepUntil([&] { return !turret; }, 10)) << "and fade away";
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

} // namespace
} // namespace game
