/*
 * Plays levels frame by frame and checks the seams between running, fighting and winning. The
 * tests send simulated buttons and keys, step the world until a condition holds or time runs out,
 * then read positions and states straight from the scene. A level has to be started before the
 * fighter, the waves or the arena's centre can be looked up.
 */
#include "level/units/unit_animator.h"
#include "support/fight_test.h"
#include "support/level_test.h"

namespace game {
namespace {

using FightInLevel = LevelTest;

TEST_F(FightInLevel, WhateverTheFighterWasDoingAsAWaveEndedItStartsTheNextAtEase) {
    for (const std::string button : {"Grab", "Sword", "Power Kick"}) {
        SCOPED_TRACE(button);
        relaunch();
        startLevel(1);
        jumpToNextFight();
        const Ref<PlayerCombat> fighter = findComponent<PlayerCombat>();
        killOneEnemy();
        killOneEnemy();
        FighterBot bot(*world);
        stepSeconds(1.8f);
        bot.press(button);
        // The fight must end within 0.3 s of the press, so the button goes in at the very tail of
        // the wave.
        ASSERT_TRUE(stepUntil([] { return !inFight(); }, 0.3f));
        stepSeconds(3);

        jumpToNextFight();
        stepSeconds(1.2f);
        EXPECT_EQ(fighter->playerState->currentState, UNITSTATE::IDLE);
        EXPECT_EQ(fighter->animator->animator->stateName(), "Stand");
        // A weapon still active under the bone here would have been carried over from the last
        // wave.
        EXPECT_FALSE(fighter->weaponBone->children().any([](Ref<SceneObject> weapon) { return weapon->isActive(); }));
        const float from = fighter->object->position().x;
        press("A", 20);
        // The difference is signed: A must carry him 0.85 to 1.15 towards +x. A fighter who is
        // still locked stays near 0 and fails.
        EXPECT_NEAR(fighter->object->position().x - from, 1, 0.15f);
    }
}

/// A runner who climbs with W held arrives in the fight still holding it.
TEST_F(FightInLevel, EnemiesComeOnlyOnceTheClimbsKeyIsLetGoOrTheBeatIsOver) {
    for (const bool letGo : {true, false}) {
        SCOPED_TRACE(letGo);
        relaunch();
        startLevel(1);
        step(30);
        press("Mouse0");
        ASSERT_TRUE(stepUntil([] { return shown("Canvas/HUD/Roof Hint/Climb"); }, 4));
        drive("key W down");
        ASSERT_TRUE(stepUntil(inFight, 8));
        const float arrived = Clock::now();
        // The beat's timing is read from the scene, so the waits below follow its settings.
        const Json beat = drive("find ArrivalBeat")["objects"][0]["fields"];
        const float fade = beat["fade"], longest = beat["longest"];
        const auto nearest = [] {
            // With no enemy about the gap stays 1000, so a first enemy turning up also counts as
            // coming closer.
            float gap = 1000;
            for (const Ref<SceneObject> enemy : findAllWithTag("Enemy"))
                gap = std::min(gap, std::abs(enemy->position().x - findWithTag("Player")->position().x));
            return gap;
        };
        const float entrance = nearest();
        stepSeconds(fade + 0.5f);
        if (letGo) drive("key W up");
        // The earliest moment at which enemies may come: now, if the key has just gone up, or else
        // the end of the longest beat, counted from the arrival.
        const float release = letGo ? Clock::now() : arrived + longest;
        // One unit nearer than at the entrance counts as coming on.
        ASSERT_TRUE(stepUntil([&] { return nearest() < entrance - 1; }, longest + 2));
        EXPECT_GE(Clock::now(), release);
        drive("key W up");
    }
}

TEST_F(FightInLevel, TheWinPoseStandsStillThoughTheFighterWasWalking) {
    startLevel(1);
    for (int wave = 0; wave < 2; ++wave) {
        ASSERT_TRUE(stepUntil([] { return !inFight(); }));
        step();
        jumpToNextFight();
        killOneEnemy();
        killOneEnemy();
    }
    const Ref<PlayerCombat> fighter = findComponent<PlayerCombat>();
    FighterBot(*world).steer(Vec2::left);
    ASSERT_TRUE(stepUntil([&] { return fighter->animator->animator->stateName() == "WonBattle"; }));
    const float x = fighter->object->position().x;
    stepSeconds(1);
    EXPECT_NEAR(fighter->object->position().x, x, 0.1f);
    EXPECT_TRUE(findObject("Close-up"));
}

TEST_F(FightInLevel, EnemiesArriveOutOfViewAndWithinTheWallsWhereverTheFighterIs) {
    startLevel(6);
    jumpToNextFight();
    // With walls at 30 either side, a fighter at -7 has room for an arrival at -14 or at 0. At -28
    // the left side would give -35, beyond the wall, so only -21 passes both checks.
    for (const float x : {-7.f, -28.f}) {
        const Vec3 place = at("Fight")->position() + Vec3::right * x;
        findWithTag("Player")->setPosition(place);
        step(2);
        killOneEnemy();
        const float arrival = waves()->obj_Enemy->position().x;
        EXPECT_NEAR(std::abs(arrival - place.x), 7, 0.2f);
        EXPECT_LT(std::abs(arrival - at("Fight")->position().x), 30);
    }
}

// True when no unit is outside the bounds, and so also when there are no units. The 30.5 leaves
// half a unit of slack over the 30 that arrivals must keep to.
bool isEveryoneInArena(Vec3 middle) {
    return !findAllComponents<HealthSystem>().any([&](Ref<HealthSystem> unit) {
        const Vec3 place = unit->object->position() - middle;
        return std::abs(place.x) > 30.5f || std::abs(place.z) > 3 || place.y < -0.5f;
    });
}

TEST_F(FightInLevel, MashingAndPausingFromCornerToCornerLocksNothingAndLosesNobody) {
    const List<std::string> buttons{"Hit",    "Hit",  "Punch",  "Kick",      "Jump",  "Run",
                                    "Defend", "Grab", "Flurry", "Hurricane", "Sword", "Power Kick"};
    Preferences::setInt("Intant_Power_Kill", 1000);
    startLevel(11);
    FighterBot bot(*world);
    const Vec3 middle = at("Fight")->position();
    // The starts are the middle, a point off it, and one unit inside either wall.
    for (const float start : {0, -29, 8, 29}) {
        jumpToNextFight();
        const Ref<PlayerCombat> fighter = findComponent<PlayerCombat>();
        // He must outlast thousands of random presses, so that only the enemies' deaths end the
        // wave.
        fighterHealth()->invulnerable = true;
        fighter->object->setPosition(middle + Vec3::right * start);
        for (int presses = 1; findWithTag("Enemy"); ++presses) {
            // Turns a wave that cannot be won into a failure instead of an endless loop.
            ASSERT_LT(presses, 3000);
            // The upper bound of index is exclusive, so each axis gets -1, 0 or 1, and a double
            // zero lets the stick go.
            if (presses % 3 == 0) bot.steer({Random().index(-1, 2) * 1.f, Random().index(-1, 2) * 1.f});
            bot.press(buttons[Random().index(0, buttons.size())]);
            step(Random().index(0, 14));
            ASSERT_TRUE(isEveryoneInArena(middle));
            // Every 30th press is followed by a pause, unless that press has just finished the
            // last enemy.
            if (presses % 30 != 0 || !findWithTag("Enemy")) continue;

            bot.steer(Vec2::zero);
            press("Escape", 40);
            ASSERT_EQ(Clock::scale(), 0);
            press("Escape");
            // After the pause the fighter has 20 s to come free of whatever move he was in; the
            // end of the fight counts as well.
            ASSERT_TRUE(stepUntil([&] { return !inFight() || isNothingLocked(fighter); }, 20));
        }
        // Keeps the last direction from being held into the next wave.
        bot.steer(Vec2::zero);
        ASSERT_TRUE(stepUntil([] { return !inFight(); }));
        step();
    }
}

} // namespace
} // namespace game
