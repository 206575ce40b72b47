/*
 * Plays out fights in an arena and checks the rules for attack chains, guarding, knockdowns,
 * deaths, group tactics, weapons and slow motion. Blows are mostly handed straight to a unit's
 * Hit, while the bot presses buttons where the fighter's own moves matter. The tests then run
 * frames until a state is reached or a fixed time has passed. The fighter starts near x = 0 facing
 * negative x, so an enemy at a negative position stands in front of it. Many checks depend on
 * exact frame counts and distances, so a change to a timing or a speed can break them.
 */
#include "level/cameras/cam_slow_motion_delay.h"
#include "level/enemies/enemy_manager.h"
#include "level/items/weapon_pickup.h"
#include "level/units/projectile.h"
#include "support/fight_test.h"

namespace game {
namespace {

using enum UNITSTATE;

// Opens the arena before each test, so the fighter, the bot and the camera are there from the
// first line.
class FightRules : public FightTest {
protected:
    FightRules() { openArena(); }

    // Builds a fresh blow on each call. The attacker's object goes with it, since the side a blow
    // comes from decides whether a guard stops it. A test that reuses one blow shares any change
    // made to it.
    static Shared<DamageObject> blowFrom(Ref<Component> attacker, int damage = 1, bool knockDown = false) {
        const auto blow = Shared<DamageObject>::make({damage, attacker->object});
        blow->knockDown = knockDown;
        return blow;
    }
};

TEST_F(FightRules, AMissEndsAChainAndAKickGoesOnFromAPunch) {
    stepSeconds(1);
    bot->press("Punch");
    bot->press("Punch");
    ASSERT_TRUE(fighterReaches(IDLE));
    // Nobody is in reach yet, so both punches miss and the chain is back at its start.
    EXPECT_EQ(fighter->attackNum, 0);

    addSparringPartner(place().x - 1.2f);
    bot->press("Punch");
    ASSERT_TRUE(fighterReaches(IDLE));
    bot->press("Kick");
    // The punch that landed counts as the first step of the chain, so the kick enters at the
    // second one.
    EXPECT_EQ(fighter->lastAttack->animTrigger, "Kick2");
}

TEST_F(FightRules, TheGuardHoldsOnlyToTheFrontAndAgainstPlainBlows) {
    const Ref<EnemyAI> front = addSparringPartner(-20);
    const Ref<EnemyAI> behind = addSparringPartner(20);
    bot->hold("Defend", true);
    // The guard takes a plain blow from the front without loss. The same blow with DefenceOverride
    // set costs one point, and so does a plain blow from behind.
    for (const auto& [attacker, unblockable, lost] :
         {std::tuple{front, false, 0}, {front, true, 1}, {behind, false, 1}}) {
        // A blow that gets through interrupts the guard, so each row waits until the held button
        // has brought it back.
        ASSERT_TRUE(fighterReaches(DEFEND));
        const int before = healthOf(fighter).CurrentHp;
        const auto blow = blowFrom(attacker);
        blow->DefenceOverride = unblockable;
        fighter->Hit(blow);
        fighter->Hit(blow); // Too soon after the first to count.
        EXPECT_EQ(before - healthOf(fighter).CurrentHp, lost);
    }
}

TEST_F(FightRules, AFighterHiddenWhileDownComesBackStanding) {
    fighter->Hit(blowFrom(addSparringPartner(-20), 1, true));
    step(20);
    // The fighter is switched off and on part-way through the knockdown. Anything left over from
    // it would make the fighter ignore the punch below.
    fighter->object->setActive(false);
    fighter->object->setActive(true);
    stepSeconds(1);
    bot->press("Punch");
    EXPECT_EQ(state(), PUNCH);
}

TEST_F(FightRules, DeathLosesTheLevelDespiteALateBlow) {
    const Ref<EnemyAI> enemy = addSparringPartner(-5);
    step();
    // A damage of 100 takes the whole of the fighter's health in one blow.
    fighter->Hit(blowFrom(enemy, 100));
    stepSeconds(1);
    fighter->Hit(blowFrom(enemy));
    EXPECT_FALSE(enemy->enableAI);
    stepSeconds(1.4f);
    // The late blow came one second after the deadly one. The screen is due between 2.4 and 2.6
    // seconds after the death, so a wait restarted by the late blow would miss the second check.
    EXPECT_FALSE(findObject("Knocked Out"));
    stepSeconds(0.2f);
    EXPECT_TRUE(findObject("Knocked Out"));
}

TEST_F(FightRules, HitInTheAirStartsNoCutInThatNothingWouldEnd) {
    const Ref<EnemyAI> enemy = addSparringPartner(-3);
    bot->press("Jump");
    // The enemy starts 3 away and has to come within 2.2 while the fighter is still in the air, so
    // the test waits for the distance and not for a set number of frames.
    ASSERT_TRUE(stepUntil([&] { return enemy->distanceToTarget.x < 2.2f; }));
    bot->press("Hit");
    EXPECT_EQ(state(), JUMPKICK);
    // A cut-in would change the clock's scale, and with the fighter in the air nothing would set
    // it back.
    EXPECT_EQ(Clock::scale(), 1);
}

TEST_F(FightRules, BeingKnockedIntoAWallShovesOnlyAnEnemyThatIsNear) {
    fighter->object->setPosition({29.3f, 0, 0});
    const Ref<EnemyAI> enemy = addSparringPartner(10);
    enemy->Allow_Cross_Wall_Enemy = true;
    step(2);
    fighter->Hit(blowFrom(enemy, 1, true));
    ASSERT_TRUE(fighterReaches(IDLE));
    // The enemy is about 19 away, too far to be shoved, so its AI must still be running even
    // though it is allowed to cross walls.
    EXPECT_TRUE(enemy->enableAI);

    fighter->object->setPosition({29.4f, 0, 0});
    fighter->playerState->Back_Wall_Pos->setLocalPosition({-3, 0, 0});
    // The enemy has to walk most of the arena to get here, hence the long limit of 15 seconds.
    ASSERT_TRUE(stepUntil([&] { return enemy->range == RANGE::ATTACKRANGE; }, 15));
    fighter->Hit(blowFrom(enemy, 1, true));
    EXPECT_TRUE(stepUntil([&] { return !enemy->enableAI; }, 1));
    EXPECT_TRUE(stepUntil([&] { return enemy->enableAI; }, 3));
    // Three units inward from 29.4 is 26.4, so a shoved enemy ends below 27.
    EXPECT_LT(enemy->object->position().x, 27);
}

TEST_F(FightRules, AFighterPinnedByTwoEnemiesShovesOneRoundToItsBack) {
    const Ref<EnemyAI> first = addSparringPartner(-1.9f);
    const Ref<EnemyAI> second = addSparringPartner(-1.1f);
    first->Allow_Cross_Wall_Enemy = second->Allow_Cross_Wall_Enemy = true;
    // Without any walking speed the first enemy stays put, and only the second can change sides.
    first->walkSpeed = 0;
    step(5);
    second->ATTACK();
    fighter->Hit(blowFrom(first));
    fighter->Hit(blowFrom(second));
    // The second enemy loses its AI while it is being moved. The blow that follows arrives during
    // that move and must not stop the AI from coming back.
    EXPECT_FALSE(second->enableAI);

    first->distance = 1;
    fighter->Hit(blowFrom(first));
    ASSERT_TRUE(stepUntil([&] { return second->enableAI; }, 2)) << "a blow in between must not leave it frozen";
    // The second enemy began on the negative side, so a greater x than the fighter's means that it
    // has passed to the back.
    EXPECT_GT(second->object->position().x, place().x + 0.5f);
    EXPECT_LT(place().length(), 1) << "it goes round the fighter";
}

TEST_F(FightRules, TheSixthHitFloorsWithoutChangingTheAttack) {
    const Ref<EnemyAI> enemy = addSparringPartner(-3);
    // All six hits share this one blow. The enemy must turn the sixth into a knockdown by itself,
    // because writing knockDown into the blow would make every later use of it a knockdown too.
    const auto blow = blowFrom(fighter);
    for (int hit = 1; hit <= 6; ++hit) {
        step(10);
        enemy->Hit(blow);
        EXPECT_EQ(enemy->enemyState, hit < 6 ? HIT : KNOCKDOWN);
    }
    EXPECT_FALSE(blow->knockDown);

    ASSERT_TRUE(reaches(enemy, KNOCKDOWNGROUNDED));
    // Neither a grab attack nor a plain blow affects an enemy on the ground. Only after
    // isGroundAttack is set does the same blow register.
    enemy->Hit(fighter->GRABCOMBO[0]);
    enemy->Hit(blow);
    EXPECT_EQ(enemy->enemyState, KNOCKDOWNGROUNDED) << "only ground attacks reach it";
    blow->isGroundAttack = true;
    enemy->Hit(blow);
    EXPECT_EQ(enemy->enemyState, GROUNDHIT);
    EXPECT_TRUE(reaches(enemy, WALK));
}

TEST_F(FightRules, AnEnemyFlooredAgainstAWallStillFallsAndGetsUp) {
    const Ref<EnemyAI> enemy = addSparringPartner(-29.65f);
    enemy->KnockbackForce = 5.25f;
    enemy->KnockdownUpForce = 2.2f;
    step();
    // The fighter stands near the middle, so the knockback drives the enemy into the wall beside
    // it. An enemy held up there would not land within the 1.5 seconds.
    enemy->Hit(blowFrom(fighter, 1, true));
    EXPECT_TRUE(reaches(enemy, KNOCKDOWNGROUNDED, 1.5f));
    EXPECT_TRUE(reaches(enemy, WALK));
}

TEST_F(FightRules, AnEnemyDiesOnceAndLeavesTheWayFree) {
    const Ref<EnemyAI> brute = addEnemy("brute", -1.5f);
    int deaths = 0;
    EnemyActions::OnUnitDestroy().subscribe(fighter, [&](Ref<SceneObject>) { ++deaths; });
    step(2);
    healthOf(brute).SubstractHealth(1000);
    // The second call comes in the same frame and finds no health left, so it must not announce
    // the death again.
    healthOf(brute).SubstractHealth(1000);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(findAllComponents(listingOf<RigidBody>).size(), 3) << "two units and one health pack";
    press("D", 80);
    EXPECT_EQ(brute->enemyState, DEATH);
    // The brute fell at -1.5. Passing -3 shows that its body no longer blocks the way.
    EXPECT_LT(place().x, -3);
}

TEST_F(FightRules, AThrowersFateDoesNotLeaveTheOthersFrozen) {
    const Ref<EnemyAI> other = addSparringPartner(25);
    // The first round only interrupts the thrower and the second kills it. In both cases the
    // others must be released and the weapon given up.
    for (const int damage : {1, 1000}) {
        const Ref<EnemyAI> thrower = addSparringPartner(damage == 1 ? -1.5f : 1.5f);
        // The pickup is handed over directly, so it does not matter that the knife lies at x = 10.
        spawn("fight/items/knife", {10, 0, 0})->getInChildren<WeaponPickup>()->OnPickup(thrower->object);
        ASSERT_TRUE(stepUntil([&] { return !other->enableAI; }));
        thrower->Hit(blowFrom(fighter, damage));
        stepSeconds(2.1f);
        EXPECT_TRUE(other->enableAI);
        EXPECT_FALSE(thrower->Picked_Item || thrower->currentWeapon);
    }
}

TEST_F(FightRules, ThreeEngageAndTheRestKeepTheirDistance) {
    List<Ref<EnemyAI>> gang;
    for (const float x : {-4.f, 4.f, -6.f, 8.f, -10.f})
        gang.add(addSparringPartner(x));
    // Writes one letter for each enemy in gang order, so that a whole line-up can be compared as a
    // string.
    const auto engaging = [&] {
        std::string marks;
        for (const Ref<EnemyAI> enemy : gang)
            marks += enemy->enemyTactic == ENEMYTACTIC::ENGAGE ? 'E' : '-';
        return marks;
    };
    step(10);
    // The first of the five gets 1.3 * -2 * 0.7 = -1.82 as its sideways spread.
    EXPECT_NEAR(gang[0]->ZSpread, 1.3f * -2 * 0.7f, 1e-4f);
    EnemyManager::SetEnemyTactics();
    // The first three of the gang are also the three nearest, at 4, 4 and 6.
    EXPECT_EQ(engaging(), "EEE--");
    stepSeconds(5);
    EXPECT_NEAR(gang[3]->distance, 2.5f, 0.55f);

    gang[4]->Hit(blowFrom(fighter));
    // The enemy just hit joins the fight and the first gives up its place, so the number engaged
    // stays at three.
    EXPECT_EQ(engaging(), "-EE-E");
    healthOf(gang[0]).SubstractHealth(1000);
    // After a death the places are dealt out anew. The first three still alive engage, and the one
    // that was hit loses its turn.
    EXPECT_EQ(engaging(), "-EEE-");
}

TEST_F(FightRules, ACarriedKnifeIsThrownAndUsedUp) {
    const auto knife =
        Shared<Weapon>::make({.weaponName = "Knife", .playerHandTemplate = loadTemplate("fight/items/knife_in_hand")});
    knife->damageObject->animTrigger = "Throw";
    fighter->equipWeapon(knife);
    bot->press("Punch");
    ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(findComponent<Projectile>()); }, 1));
    step(2);
    // The knife flies straight along the fighter's facing; after two frames gravity has not added
    // any fall.
    EXPECT_EQ(findComponent<Projectile>()->object->get<RigidBody>()->velocity(), (Vec3{-12, 0, 0}));
    stepSeconds(1);
    EXPECT_FALSE(fighter->currentWeapon || findWithTag("Hand_Knife"));
    // Full health shows that the thrower is not struck by its own knife.
    EXPECT_EQ(healthOf(fighter).CurrentHp, 100);
}

TEST_F(FightRules, ADummyIsPushedAwayAndAKillBoxEatsWhatFalls) {
    const Ref<SceneObject> dummy = spawn("fight/items/dummy", {-1.2f, 0, 0});
    const Ref<SceneObject> fallen = spawn("fight/items/health", {0, -8, 0});
    step(2);
    bot->press("Kick");
    stepSeconds(2);
    EXPECT_LT(dummy->position().x, -1.35f);
    // A reference to a destroyed object tests false, which is how the loss of the fallen pack
    // shows.
    EXPECT_FALSE(fallen);
}

TEST_F(FightRules, SlowMotionEndsInRealTimeButLeavesAFrozenGameFrozen) {
    const auto camera = findComponent<CamSlowMotionDelay>();
    camera->StartSlowMotionDelay(0.5f);
    step(12);
    camera->StartSlowMotionDelay(0.5f);
    // The second call restarts the half second at frame 12, so it runs out near frame 42: still
    // slow at 40, normal at 44. The first call alone would have ended near frame 30. Counted in
    // slowed time at 0.2, it would last five times as long.
    step(28);
    EXPECT_FLOAT_EQ(Clock::scale(), 0.2f);
    step(4);
    EXPECT_EQ(Clock::scale(), 1);

    camera->StartSlowMotionDelay(0.5f);
    Clock::setScale(0);
    step(40);
    // The delay has run out by now, but it must not start a clock that something else has stopped.
    EXPECT_EQ(Clock::scale(), 0);
}

} // namespace
} // namespace game
