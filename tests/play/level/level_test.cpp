/*
 * Plays levels from the start panel to the success or fail panel and compares what the HUD shows
 * with what Preferences stores. A test puts its stored values or settings in place first, then
 * starts the level, and reaches a fight by running or by jumping to it. Tests that go through
 * several cases relaunch before each one. Pauses, walls and bad stored values are thrown in on the
 * way, and the level must still be playable afterwards.
 */
#include "support/level_test.h"
#include "frontend/prompts/links.h"

#include "movement/gravity/character/gravity_system.h"
#include "platform/audio/audio.h"
#include "platform/render/renderer.h"

namespace game {
namespace {

TEST_F(LevelTest, ItWaitsFrozenBehindTheStartPanelAndThenRunsInTheChosenSkin) {
    // Chosen before the level opens; the 3 comes back at the end as the hero_3 mesh.
    game_data::Instance()->set_ist_character_no(3);
    openLevel(1);
    const auto runner = at("Rooftops/Runner/Character");
    const Vec3 start = runner->position();
    // The same 30 frames of W are pressed again after Return, so the start panel is what makes the
    // difference between no movement and more than 2.
    press("W", 30);
    EXPECT_EQ(Clock::scale(), 0);
    EXPECT_EQ(runner->position(), start);
    EXPECT_FALSE(Input::cursorLocked());

    press("Return");
    press("W", 30);
    EXPECT_GT(distance(runner->position(), start), 2);
    EXPECT_TRUE(Input::cursorLocked());
    EXPECT_TRUE(shown("Canvas/HUD/Roof Hint/Rope/Keys") && shown("Canvas/HUD/Runner Hints/Move Hint"));
    EXPECT_EQ(runner->find("Model/Body Mesh")->get<MeshRenderer>()->mesh, Asset<Mesh>::load("hero_3#Body Mesh"));
}

TEST_F(LevelTest, TheFirstLevelIsWonFromRoofToRoofAndPaysItsCoins) {
    startLevel(1);
    ASSERT_TRUE(runToNextFight());
    step();
    EXPECT_EQ(findAllWithTag("Enemy").size(), 2);
    EXPECT_TRUE(shown("Canvas/HUD/Always/Timer"));
    // The cursor is locked while running and free during a fight.
    EXPECT_FALSE(Input::cursorLocked());
    const auto health = fighterHealth();
    // Some health is taken off so that the later comparison means something: if the second fight
    // began at full health, it would no longer match healthLeft.
    health->SubstractHealth(7);
    ASSERT_TRUE(winFight());
    const int healthLeft = health->CurrentHp;
    // One of the two fights is won, so the bar stands at 1 / 2.
    EXPECT_EQ(at("Canvas/HUD/Always/Progress/Fill")->get<Image>()->fillAmount(), 0.5f);

    press("Escape");
    EXPECT_TRUE(shown("Canvas/Pause") && Clock::scale() == 0 && !Input::cursorLocked());
    press("Escape");
    ASSERT_TRUE(runToNextFight());
    // The fighter's health is looked up anew for the second fight instead of reusing the earlier
    // reference.
    EXPECT_EQ(fighterHealth()->CurrentHp, healthLeft);
    ASSERT_TRUE(winFight());

    EXPECT_EQ(textAt("Canvas/Success/Figures/Coins/Value"), "20");
    EXPECT_EQ(textAt("Canvas/Success/Figures/Kills/Value"), "4");
    EXPECT_EQ(textAt("Canvas/Success/Figures/Time/Value"), textAt("Canvas/HUD/Always/Timer/Value"));
    EXPECT_EQ(Preferences::getInt("total_coins"), 20);
    EXPECT_EQ(Preferences::getInt("levels_unlocked"), 2);
    EXPECT_EQ(world->troubles().warnings, 0);
}

TEST_F(LevelTest, StandingIdleLosesTheFightAndPaysNothing) {
    startLevel(1);
    jumpToNextFight();
    const auto health = fighterHealth();
    ASSERT_TRUE(stepUntil([&] { return health->isDead(); }, 300));
    // Brackets the delay: the panel is still hidden 2.3 seconds after death and must show by 2.7.
    stepSeconds(2.3f);
    EXPECT_FALSE(shown("Canvas/Fail"));
    stepSeconds(0.4f);
    EXPECT_TRUE(shown("Canvas/Fail"));
    // Asks whether the keys exist, so even a stored zero would fail.
    EXPECT_FALSE(Preferences::has("total_coins") || Preferences::has("rank_value"));
}

TEST_F(LevelTest, ItemsAreSpentAndTheStoreOpensWhenNoneIsLeft) {
    // A single medic is stored, so the first H uses it up and the second finds none.
    Preferences::setInt("Player_Medic", 1);
    startLevel(2);
    jumpToNextFight();
    // The loss of 50 leaves room for the full 30 that the medic gives back.
    fighterHealth()->SubstractHealth(50);
    const int hurt = fighterHealth()->CurrentHp;
    press("H");
    EXPECT_EQ(fighterHealth()->CurrentHp, hurt + 30);
    EXPECT_EQ(textAt("Canvas/HUD/Fight/Medic/Count"), "0");

    press("F");
    // One enemy is left in the wave, so the fight is still on when H is pressed again.
    EXPECT_TRUE(stepUntil([] { return waves()->totalEnemiesLeft_IN_Wave == 1; }, 2));
    EXPECT_EQ(Preferences::getInt("Intant_Power_Kill"), 1);

    press("H");
    EXPECT_TRUE(shown("Canvas/Store"));
    EXPECT_EQ(Clock::scale(), 0);
}

TEST_F(LevelTest, TheTogglesStartFromTheStoredChoiceAndSilenceTheirGroup) {
    // The stored word tells whether the group is muted, not whether it plays. Music goes from
    // "yes" to "no" by its tap and Sound, with nothing stored, to "yes", which joined reads
    // "noyes".
    Preferences::setString("Music", "yes");
    startLevel(1);
    EXPECT_TRUE(Audio::isMuted(SoundGroup::music));
    press("Escape");
    tap("Canvas/Pause/Music");
    tap("Canvas/Pause/Sound");
    EXPECT_TRUE(!Audio::isMuted(SoundGroup::music) && Audio::isMuted(SoundGroup::effects));
    EXPECT_EQ(Preferences::getString("Music") + Preferences::getString("Sound"), "noyes");
}

TEST_F(LevelTest, APauseAtAnyMomentOfAThrowLeavesTheRoofWithinReach) {
    // How long Q is held decides how far the throw has come when the pause falls on it.
    for (int frames : {3, 25, 50}) {
        relaunch();
        startLevel(1);
        ASSERT_TRUE(RunnerBot(*world).aimAt(nextRoof() + Vec3::down * 3));
        press("Q", frames);
        press("Escape", 5);
        press("Escape");
        stepSeconds(3);
        // The runner may already have landed in the fight during the three seconds; if not, the
        // roof must still be reachable by running.
        EXPECT_TRUE(inFight() || runToNextFight()) << frames;
    }
}

TEST_F(LevelTest, APauseWhileTheRunnerTurnsOntoAWallLeavesTheRoofWithinReach) {
    startLevel(1);
    const auto gravity = findComponent<gravitySystem>();
    press("Q");
    // Waits for the turn to begin, so that the pause falls in the middle of it.
    ASSERT_TRUE(stepUntil([&] { return gravity->isCharacterRotatingToSurface(); }));
    press("Escape");
    press("Escape");
    EXPECT_TRUE(runToNextFight());
}

TEST_F(LevelTest, AFighterShovedAgainstTheArenasSideWalksAlongItAndAwayFromIt) {
    startLevel(1);
    jumpToNextFight();
    const auto fighter = findWithTag("Player");
    fighter->setPosition(fighter->position().withZ(2.16f));
    step(10);
    for (const char* key : {"A", "W"}) {
        // Measured afresh for each key, so W has to move the fighter from wherever A left it.
        const Vec3 start = fighter->position();
        press(key, 20);
        EXPECT_GT(distance(fighter->position(), start), 0.5f) << key;
    }
}

TEST_F(LevelTest, ALevelHasOneOpenRoofForEachWaveAndItsOwnDistrict) {
    struct Case {
        int level, roofs;
        const char* district;
    };
    // A zero or a null means that the column is not checked, not that nothing is expected: level
    // 11 is checked for its roofs alone, level 21 for its district alone.
    for (const Case& c : {Case{1, 5, "city/district_1"}, Case{2, 2, "city/district_2"}, Case{11, 5, nullptr},
                          Case{21, 0, "city/district_5"}}) {
        relaunch();
        openLevel(c.level);
        if (c.roofs) {
            EXPECT_EQ(findAllWithTag("roof_reached").size(), c.roofs) << c.level;
        }
        if (c.district) {
            const auto modelOf = [](Ref<SceneObject> district) {
                return district->getInChildren<MeshRenderer>()->mesh;
            };
            // The district in the scene is a clone, so the two are matched by the mesh they share
            // rather than as objects.
            EXPECT_EQ(modelOf(findObject("District(Clone)")), modelOf(loadTemplate(c.district))) << c.level;
        }
    }
}

TEST_F(LevelTest, AWaveOpensWithItsGroupAndKillsBringTheRest) {
    startLevel(8); // Groups of three; waves of four and five.
    jumpToNextFight();
    while (findWithTag("Enemy"))
        killOneEnemy();
    // The first fight has to be over before the jump to the next one.
    ASSERT_TRUE(stepUntil([] { return !inFight(); }, 2.2f));
    step();
    jumpToNextFight();
    // Five enemies in a group of three: the first two kills each bring in a replacement, so three
    // stay alive, and then the count runs down to 2 and 1.
    for (int living : {3, 3, 3, 2, 1}) {
        ASSERT_EQ(findAllWithTag("Enemy").size(), living);
        killOneEnemy();
    }
    EXPECT_FALSE(findWithTag("Enemy"));
}

TEST_F(LevelTest, AFirstWinUnlocksAndPaysByLevelWhileAReplayPaysLittle) {
    struct Case {
        int level, unlocked, leastCoins, mostCoins, unlockedAfter, rank, powerKills;
    };
    // Level 3 with 7 unlocked is a replay: 8 to 15 coins and still 7 unlocked. Level 7 with 7
    // unlocked is a first win: exactly 50, as least and most are equal, and 8 unlocked.
    for (const Case& c : {Case{3, 7, 8, 15, 7, 16, 2}, Case{7, 7, 50, 50, 8, 16, 2}, Case{9, 9, 60, 60, 10, 20, 5}}) {
        SCOPED_TRACE(c.level);
        relaunch();
        // The coins are compared as totals, so those of the case before must be gone. The unlocked
        // level is set after this, or the clear could take it away.
        Preferences::clear();
        game_data::Instance()->set_level_no(c.unlocked);
        startLevel(c.level);
        skipToSuccess();
        EXPECT_GE(Preferences::getInt("total_coins"), c.leastCoins);
        EXPECT_LE(Preferences::getInt("total_coins"), c.mostCoins);
        EXPECT_EQ(Preferences::getInt("levels_unlocked"), c.unlockedAfter);
        EXPECT_EQ(Preferences::getInt("rank_value"), c.rank);
        EXPECT_EQ(Preferences::getInt("Intant_Power_Kill"), c.powerKills);
    }
}

TEST_F(LevelTest, TheSecondWinAsksForARatingAndSharingPaysOnce) {
    settings.touch = true; // Only a phone can share.
    relaunch();
    links::all().rate_us_link = "https://example.org/rate";
    Preferences::setInt("yes_no_rate_us", -1);
    game_data::Instance()->set_level_no(2);
    startLevel(2);
    skipToSuccess();
    // A question or a reward over the panel hides its frame instead of sitting on it.
    const auto answer = [&](const std::string& notice, const std::string& button) {
        // Both frames are read before the tap, since the answer may close the notice. The notice
        // must reach at least as far as the panel on all four sides.
        const Rect success = at("Canvas/Success")->get<Widget>()->screenRect();
        const Rect over = at("Canvas/" + notice)->get<Widget>()->screenRect();
        EXPECT_TRUE(over.min().x <= success.min().x && over.min().y <= success.min().y &&
                    over.max().x >= success.max().x && over.max().y >= success.max().y)
            << notice;
        tap("Canvas/" + notice + "/Answers/" + button);
    };
    // The order matters: Yes to the first question brings up the rating, and the offer to share is
    // tapped once both are answered.
    answer("Like", "Yes");
    answer("Rate", "Later");
    tap("Canvas/Success/Offers/Share");
    answer("Share", "Share");
    answer("Shared", "OK");
    // The total holds the win's coins and the sharing reward together, and the open panel must be
    // brought up to the same figure.
    EXPECT_EQ(Preferences::getInt("total_coins"), 125);
    EXPECT_EQ(textAt("Canvas/Success/Figures/Coins/Value"), "125");
    EXPECT_FALSE(shown("Canvas/Success/Offers/Share"));
}

TEST_F(LevelTest, StoredSelectionsOutOfRangeStillGiveAPlayableLevel) {
    for (const char* key : {"character_sel_1", "weapon_sel_1"})
        Preferences::setInt(key, 99);
    Preferences::setInt("levels_unlocked", -5);
    startLevel(1);
    EXPECT_TRUE(winLevel());
    // The same value that a first win of level 1 leaves with nothing stored, so the -5 has no
    // lasting effect.
    EXPECT_EQ(Preferences::getInt("levels_unlocked"), 2);
}

/// The first level a newcomer meets is won at the first try by one who plays only as its hints say.
TEST_F(LevelTest, ANewcomerWhoKnowsOnlyTheHintsWinsLevelOneTheFirstTime) {
    sloppyFighter = true;
    for (int seed = 1; seed <= 5; ++seed) {
        // Set before the relaunch, so that the new run starts with this seed.
        settings.seed = seed;
        relaunch();
        startLevel(1);
        EXPECT_TRUE(winLevel()) << seed;
    }
}

} // namespace
} // namespace game
