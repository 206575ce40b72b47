/*
 * Fights out single situations in a small arena and checks damage, states, poses and the objects
 * that appear. A typical test opens the arena, places an enemy at a chosen x, presses buttons
 * through the bot and steps until a hit or a state arrives. The fighter starts near x = 0, and D
 * or a steer to the right takes him towards negative x, where many of the enemies are placed.
 * Waiting for a condition before the next press matters, because range, cooldowns and knockdowns
 * decide what a button does.
 */
#include "support/fight_test.h"

#include "level/fighter/player_movement.h"
#include "level/input/ui_joystick.h"
#include "level/waves/enemy_wave_system.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"

namespace game {
namespace {

using enum UNITSTATE;
using FightPlay = FightTest;

// Takes a plain name or a path such as Grip/Axe. Hidden parts such as Buttons are expected to
// count as not found.
bool isShown(const std::string& name) { return static_cast<bool>(findObject(name)); }

TEST_F(FightPlay, WalksStepsRunsAndJumpKicksWithTheCameraFollowing) {
    openArena();
    const Ref<PlayerMovement> moves = fighter->object->get<PlayerMovement>();
    press("D", 60); // A second of each key, the view looking back along x.
    EXPECT_NEAR(place().x, -moves->walkSpeed, 0.15f);
    // Two seconds of W, more than the way to the edge needs, so the final z shows the limit and
    // not the speed. The S check below then measures from that limit.
    press("W", 120);
    EXPECT_NEAR(place().z, -1.8f, 0.1f) << "the back edge of the arena stops it";
    press("S", 60);
    EXPECT_NEAR(place().z, -1.8f + moves->ZSpeed, 0.15f);

    press("A", 3);
    // Read after the short first tap, so that the distance covers the second press alone, which is
    // the run.
    const float from = place().x;
    press("A", 60);
    EXPECT_NEAR(place().x - from, moves->runSpeed, 0.3f) << "a double tap runs";
    stepSeconds(1.5f);
    EXPECT_NEAR(Camera::main()->object->position().x, place().x, 0.05f);

    // Placed on the side of larger x, the way the fighter now faces and jumps.
    const Ref<EnemyAI> enemy = addSparringPartner(place().x + 3.6f);
    bot->steer(Vec2::left);
    bot->press("Jump");
    step(4);
    EXPECT_TRUE(isShown("Jump Dust(Clone)") && isShown("hero_jump"));
    step(20);
    EXPECT_GT(place().y, 1.1f);
    bot->press("Kick");
    EXPECT_EQ(nextDamageTo(enemy, 1), 9);
    bot->steer(Vec2::zero);
    ASSERT_TRUE(fighterReaches(LAND));
    EXPECT_TRUE(isShown("Dust(Clone)"));
    stepSeconds(0.6f);
    // The partner starts with 500, so one hit of 9 leaves 491. A kick that struck again on a later
    // frame of the same jump would leave less.
    EXPECT_EQ(healthOf(enemy).CurrentHp, 491) << "one hit for one kick";
    EXPECT_EQ(poseOf(fighter), "Stand");
}

TEST_F(FightPlay, EnemiesReachAFighterAtTheBackEdge) {
    openArena();
    press("W", 90);
    const Ref<EnemyAI> enemy = addSparringPartner(-8);
    stepSeconds(0.2f);
    enemy->ZSpread = 1.1f;
    EXPECT_TRUE(stepUntil([&] { return enemy->range == RANGE::ATTACKRANGE; }));
}

TEST_F(FightPlay, ChainsLandEveryBlowAndFloorWithTheLast) {
    openArena();
    const Ref<EnemyAI> enemy = addSparringPartner(-3);
    const List<int> punches{4, 5, 6, 10};
    const List<int> kicks{6, 7, 7, 12};
    // With the least and the most that an enemy of any kind is pushed back.
    for (const auto& [button, damages, push] : {std::tuple{"Punch", punches, 1.8f},
                                                {"Punch", punches, 5.25f},
                                                {"Kick", kicks, 1.8f},
                                                {"Kick", kicks, 5.25f}}) {
        enemy->KnockbackForce = push;
        // The push may have carried the enemy out of reach and the last blow of the round before
        // has floored it, so a new chain waits for both to pass. The four rounds take 2 x 25 + 2 x
        // 32 = 114 health, well within the partner's 500.
        ASSERT_TRUE(stepUntil([&] { return enemy->range == RANGE::ATTACKRANGE && !enemy->isDown(); }));
        for (const int damage : damages) {
            bot->press(button);
            // Waiting for each blow to land before the next press is what carries the chain
            // forward; the expected damages are in chain order.
            EXPECT_EQ(nextDamageTo(enemy), damage) << button;
            EXPECT_TRUE(isShown("Hit(Clone)"));
            EXPECT_NE(Camera::main()->object->localPosition(), Vec3::zero);
        }
        EXPECT_TRUE(reaches(enemy, KNOCKDOWNGROUNDED));
    }
}

TEST_F(FightPlay, AnEnemyKilledOnTheGroundFlickersAwayAndTheNextComes) {
    // The text starts with a comma because it is added to the arena's own list of objects. With
    // one attacker at a time in a wave of four, a single kill can be followed through to the next
    // enemy.
    openArena(R"(,
        {"name": "Switcher", "active": false, "components": {"player_switchwer": {}}},
        {"name": "Progress", "components": {"Image": {"fillAmount": 0}}},
        {"name": "Waves", "position": [-4, 0, 0], "components": {"EnemyWave_System": {
            "LEVELS": [{"NumOf_MaxAttackers": 1, "Waves": [{"NumOfEnemies_In_Wave": 4}]}],
            "Enemy_Templates": ["@fight/enemies/punk"], "EnemySpawnPos_RoofBoxRing": ".", "PlayerSwitcher": "/Switcher",
            "Level_Complete_Bar": "/Progress", "Joystick": "/**/Stick", "ingameguiScript": "/Practice/Game"}}})");
    const Ref<EnemyAI> enemy = EnemyAI::first();
    ASSERT_TRUE(stepUntil([&] { return enemy->range == RANGE::ATTACKRANGE; }));
    for (int i = 0; i < 4; ++i) {
        bot->press("Punch");
        ASSERT_GT(nextDamageTo(enemy), 0);
    }
    // Four punches floor the enemy and push it away, so the fighter must walk after it before a
    // kick can count as a ground kick.
    bot->steer(Vec2::right);
    ASSERT_TRUE(stepUntil([&] { return fighter->NearbyEnemyDown(); }, 3));
    bot->steer(Vec2::zero);
    bot->press("Kick");
    EXPECT_EQ(state(), GROUNDKICK);
    ASSERT_TRUE(reaches(enemy, DEATH, 1));

    // One kill out of a wave of four fills 1/4 of the bar.
    EXPECT_EQ(at("Progress")->get<Image>()->fillAmount(), 0.25f);
    EXPECT_EQ(EnemyAI::all().size(), 1);
    ASSERT_TRUE(stepUntil([&] { return !enemy->mesh->isEnabled(); }, 3));
    EXPECT_EQ(enemy->enemyState, DEATH);
    EXPECT_EQ(poseOf(enemy), "Still");
    // The reference turns false once the enemy is destroyed, so this waits for its removal and not
    // just for the hidden mesh.
    EXPECT_TRUE(stepUntil([&] { return !enemy; }, 2.5f));
}

/// Counts the times that a wave is cleared.
struct WaveCount : Component {
    int cleared = 0;
    void count() { ++cleared; }
};
// Registers the type by name, so that the scene text below can add a WaveCount and name its count
// method as a listener of onWaveCleared.
COMPONENT(WaveCount, STATE(cleared), METHODS(count));

TEST_F(FightPlay, AWaveEndsOnceThoughEnemiesOfItsOpeningGroupAreLeft) {
    // An opening group of three for a wave of two leaves one enemy standing when the wave is won.
    openArena(R"(,
        {"name": "Switcher", "active": false, "components": {"player_switchwer": {}}},
        {"name": "Progress", "components": {"Image": {"fillAmount": 0}}},
        {"name": "Waves", "position": [-4, 0, 0], "components": {"WaveCount": {}, "EnemyWave_System": {
            "LEVELS": [{"NumOf_MaxAttackers": 3, "Waves": [{"NumOfEnemies_In_Wave": 2}]}],
            "Enemy_Templates": ["@fight/enemies/punk"], "EnemySpawnPos_RoofBoxRing": ".", "PlayerSwitcher": "/Switcher",
            "Level_Complete_Bar": "/Progress", "Joystick": "/**/Stick", "ingameguiScript": "/Practice/Game",
            "onWaveCleared": [[".", "count"]]}}})");
    const auto waves = at("Waves")->get<EnemyWave_System>();
    const auto cleared = [&] { return at("Waves")->get<WaveCount>()->cleared; };
    ASSERT_EQ(EnemyAI::all().size(), 3);
    // The wave is won at the second kill, and the third must not clear it again: the count runs 0,
    // 1, 1.
    for (const auto& [kills, wavesCleared] : {std::pair{1, 0}, {2, 1}, {3, 1}}) {
        // Raises the destroy event directly, without a fight, so that just the wave's bookkeeping
        // is tested. The list is read again each time because a kill may change it.
        EnemyActions::OnUnitDestroy()(EnemyAI::all()[0]->object);
        EXPECT_EQ(cleared(), wavesCleared) << kills << " kills";
    }
    // Three kills for a wave of two would give 1.5 as a plain ratio; the bar must stay at 1.
    EXPECT_EQ(at("Progress")->get<Image>()->fillAmount(), 1);
    EXPECT_EQ(waves->currentWave, 0);
}

TEST_F(FightPlay, BlocksInFrontGoesDownAfterThreeHitsAndHealsWithAKit) {
    openArena();
    const Ref<EnemyAI> enemy = addEnemy("thug", -2);
    enemy->attackInterval = 1;
    // All attacks get the same damage, so the sums below hold whichever one the enemy picks.
    for (const Shared<DamageObject>& attack : enemy->AttackList)
        attack->damage = 15;

    bot->hold("Defend", true);
    ASSERT_TRUE(stepUntil([&] { return isShown("Block(Clone)"); }));
    EXPECT_EQ(poseOf(fighter), "Guard");
    EXPECT_EQ(healthOf(fighter).CurrentHp, 100);
    bot->hold("Defend", false);

    // Two hits make the fighter flinch and the third floors him, which leaves 100 - 3 x 15 = 55
    // health.
    for (const UNITSTATE reaction : {HIT, HIT, KNOCKDOWN}) {
        EXPECT_EQ(nextDamageTo(fighter), 15);
        EXPECT_EQ(state(), reaction);
    }
    ASSERT_TRUE(fighterReaches(STANDUP));
    // The kit is used while he is still getting up. It adds 30, so 55 becomes 85, and he must
    // still get back to IDLE afterwards.
    press("H");
    EXPECT_EQ(healthOf(fighter).CurrentHp, 85);
    EXPECT_FLOAT_EQ(findWithTag("health_bar")->get<Image>()->fillAmount(), 0.85f);
    EXPECT_TRUE(fighterReaches(IDLE));
}

TEST_F(FightPlay, GrabsFinishTheirChainOrLetGo) {
    openArena();
    const Ref<EnemyAI> enemy = addSparringPartner(-1.2f);
    step(5);
    // The first press takes hold and deals 1; the next three are the blows of the grab, and the
    // last floors the enemy.
    for (const int damage : {1, 6, 7, 12}) {
        bot->press("Grab");
        EXPECT_EQ(nextDamageTo(enemy), damage);
    }
    ASSERT_TRUE(reaches(enemy, KNOCKDOWNGROUNDED));
    EXPECT_FALSE(fighter->stick()->Stop_JoyStick_During_Grab);

    ASSERT_TRUE(stepUntil([&] { return enemy->range == RANGE::ATTACKRANGE; }));
    bot->press("Grab");
    // With no further press the hold must end by itself, between 1.8 and 2.2 seconds after the
    // grab, and leave both sides free to act and be hit.
    stepSeconds(1.8f);
    EXPECT_EQ(poseOf(enemy), "Grabed");
    stepSeconds(0.4f);
    EXPECT_TRUE(enemy->enableAI && fighter->Can_Get_Hit);
    EXPECT_NE(poseOf(enemy), "Grabed");
    EXPECT_EQ(poseOf(fighter), "Stand");

    // A flurry that kills must give the buttons back too.
    healthOf(enemy).CurrentHp = 8;
    bot->press("Flurry");
    step(20);
    EXPECT_FALSE(isShown("Buttons"));
    ASSERT_TRUE(reaches(enemy, DEATH));
    EXPECT_TRUE(isShown("Buttons"));
    EXPECT_TRUE(fighterReaches(IDLE));
}

TEST_F(FightPlay, HitAtAClosingEnemyCutsInSlowlyAndGivesControlBack) {
    openArena();
    const Ref<EnemyAI> enemy = addSparringPartner(-4);
    List<std::string> moves;
    // One press may repeat a move already seen, so up to 12 rounds are allowed to meet three
    // different ones; addOnce keeps repeats out of the count.
    for (int round = 0; round < 12 && moves.size() < 3; ++round) {
        ASSERT_TRUE(stepUntil([&] { return enemy->enemyState == WALK && enemy->distance < 2.2f; }));
        bot->press("Hit");
        SCOPED_TRACE(fighter->LastAttackAction);
        moves.addOnce(fighter->LastAttackAction);
        // Checked straight after the press: slow motion and the extra camera must start at once,
        // and both must be gone when the fighter is back in IDLE.
        EXPECT_FLOAT_EQ(Clock::scale(), 0.2f);
        EXPECT_GT(Camera::all().size(), 1);
        EXPECT_GT(nextDamageTo(enemy), 10);
        ASSERT_TRUE(fighterReaches(IDLE));
        EXPECT_EQ(Clock::scale(), 1);
        EXPECT_EQ(Camera::all().size(), 1);
    }
    EXPECT_EQ(moves.size(), 3);
}

TEST_F(FightPlay, HurricaneAndSwordShowTheChosenWeaponAndCoolDown) {
    // Stored before the arena opens, so the choice is in place when the fighter loads. The value 3
    // shows as the axe.
    Preferences::setInt("weapon_sel_1", 3);
    openArena();
    for (const auto& [button, attack, locked] :
         {std::tuple{"Hurricane", BaseBallBatAttack, 7}, {"Sword", SwordAttacks, 12}}) {
        SCOPED_TRACE(button);
        bot->press(button);
        step(10);
        EXPECT_TRUE(isShown("Grip/Axe"));
        // Together with the 10 steps above, the second press comes about 6.7 seconds after the
        // first for a lock of 7, and must be refused. Half a second later, at about 7.2, the same
        // press must work.
        stepSeconds(locked - 0.5f);
        EXPECT_FALSE(isShown("Grip/Axe"));
        bot->press(button);
        EXPECT_EQ(state(), IDLE);
        stepSeconds(0.5f);
        bot->press(button);
        EXPECT_EQ(state(), attack);
        // Gives the attack just started time to end before the loop tries the other button.
        stepSeconds(1.5f);
    }
}

TEST_F(FightPlay, PowerKickDashesAtAnEnemyBehindForOneItem) {
    openArena();
    const Ref<EnemyAI> enemy = addSparringPartner(4.9f);
    step(15);
    bot->press("Power Kick");
    EXPECT_EQ(nextDamageTo(enemy, 0.5f), 20);
    // The fighter began near 0 and the enemy at 4.9, so an x above 2 shows that he dashed and did
    // not strike from where he stood.
    EXPECT_GT(place().x, 2);
    stepSeconds(1.2f);
    EXPECT_EQ(Preferences::getInt("Intant_Power_Kill"), 1);
    EXPECT_TRUE(isShown("Buttons") && fighter->Can_Get_Hit);
    EXPECT_NEAR(Camera::main()->fieldOfView, 32, 0.01f);
}

TEST_F(FightPlay, PowerKickWithTheBackToAWallStaysInTheArena) {
    openArena();
    fighter->object->setPosition({29.6f, 0, 0});
    const Ref<EnemyAI> enemy = addSparringPartner(28.8f);
    // The enemy can't back away, so the fighter stays squeezed between it and the wall, 0.8 apart
    // at the start.
    enemy->walkBackwardSpeed = 0;
    stepSeconds(1.5f);
    bot->press("Power Kick");
    // Looks two steps into the move, when a dash that first shifts the fighter backwards would
    // already have put him past the wall.
    step(2);
    EXPECT_LT(place().x, 29.7f);
    EXPECT_EQ(nextDamageTo(enemy, 0.5f), 20);
}

TEST_F(FightPlay, TheDojoShowsTheLastActionsAndOffersOtherViews) {
    openScene("dojo");
    step(10);
    // Eleven kicks overfill the ten places. The flurry comes last and must not take one, so the
    // first icon is still a kick.
    for (int i = 0; i < 12; ++i)
        press(i < 11 ? "J" : "K");
    press("O");
    const List<Ref<SceneObject>> icons = findObject("Inputs")->children();
    EXPECT_EQ(icons.size(), 10);
    EXPECT_EQ(icons[0]->name(), "Kick") << "the flurry has no icon";

    for (const char* view : {"Orbit", "Chase", "Tilt"}) {
        press("C");
        stepSeconds(1.5f);
        const Ref<SceneObject> camera = findObject(view);
        ASSERT_TRUE(camera) << view;
        const Vec3 toFighter = findWithTag("Player")->position() + Vec3::up - camera->position();
        // The aim is a point one unit above the fighter's position. A dot product above 0.9 keeps
        // it within about 26 degrees of the camera's axis.
        EXPECT_GT(dot(camera->forward(), toFighter.normalized()), 0.9f) << view;
        EXPECT_EQ(Camera::all().size(), 2);
    }
    // The fourth press ends the cycle: the extra camera goes and the main one is left alone.
    press("C");
    EXPECT_EQ(Camera::all().size(), 1);
}

TEST_F(FightPlay, BreaksACrateAndEatsItsDrop) {
    openArena(R"(, {"template": "fight/items/crate", "position": [-1.4, 0, 0]})");
    // Makes room for healing: 100 falls to 50, and the 70 checked below shows that the pack gives
    // back 20.
    healthOf(fighter).SubstractHealth(50);
    bot->press("Punch");
    stepSeconds(2);
    EXPECT_FALSE(isShown("Crate"));
    EXPECT_TRUE(isShown("Plank"));
    press("D", 40);
    EXPECT_EQ(healthOf(fighter).CurrentHp, 70);
    EXPECT_FALSE(isShown("Health Pack(Clone)"));
}

TEST_F(FightPlay, AnEnemyPicksUpAKnifeAndThrowsWhileTheOthersWait) {
    // The each entry makes one knife per value of x, at -9 and -3; the thrower starts right beside
    // the first.
    openArena(R"(, {"template": "fight/items/knife", "position": ["$x", 0, 0], "each": {"x": [-9, -3]}})");
    const Ref<EnemyAI> thrower = addSparringPartner(-10);
    const Ref<EnemyAI> other = addSparringPartner(20);
    ASSERT_TRUE(stepUntil([&] { return thrower->Picked_Item; }));
    EXPECT_TRUE(thrower->PlayerWeapon->isInside(thrower->weaponBone));
    ASSERT_TRUE(stepUntil([&] { return poseOf(thrower) == "Throw"; }));
    // While one enemy throws, the AI of the other is switched off; it must be on again once the
    // throw is over, and the thrown knife no longer held.
    EXPECT_FALSE(other->enableAI);
    EXPECT_EQ(nextDamageTo(fighter), 9);
    stepSeconds(1.7f);
    EXPECT_TRUE(other->enableAI);
    EXPECT_FALSE(thrower->PlayerWeapon);
}

TEST_F(FightPlay, MashingTheButtonsNeverLocksAnyoneUp) {
    openArena();
    // Keeps the fighter alive through all 800 presses, so a stuck state can't be mistaken for a
    // death.
    healthOf(fighter).invulnerable = true;
    // Hit is listed twice, which doubles its chance to 2 in 10.
    const List<std::string> buttons{"Hit",    "Hit",  "Punch",  "Kick",      "Jump",
                                    "Defend", "Grab", "Flurry", "Hurricane", "Sword"};
    for (int round = 0; round < 20; ++round) {
        for (int presses = 0; presses < 40; ++presses) {
            if (EnemyAI::all().size() < 3) addEnemy("guard", clamp(place().x + Random().range(-5, 5), -28, 28));
            // The upper bound of index is exclusive, so this gives -1, 0 or 1. Steering on every
            // third press lets a direction last over several buttons.
            if (presses % 3 == 0) bot->steer({static_cast<float>(Random().index(-1, 2)), 0});
            bot->press(buttons[Random().index(0, buttons.size())]);
            step(Random().index(0, 14));
        }
        bot->steer(Vec2::zero);
        // The stick is released first, then whatever move is running gets time to end; a lock that
        // remains is reported with the last attack.
        ASSERT_TRUE(stepUntil([&] { return isNothingLocked(fighter); }))
            << "round " << round << ", after " << fighter->lastAttack->animTrigger;
    }
}

TEST_F(FightPlay, TheGangCanBeBeatenWithAnyOneDevice) {
    for (const InputDevice device : {InputDevice::keyboardAndMouse, InputDevice::pad, InputDevice::touch}) {
        SCOPED_TRACE(static_cast<int>(device));
        // Set before the relaunch so that the game starts with it; the bot is made afterwards, for
        // the world then running.
        settings.touch = device == InputDevice::touch;
        relaunch();
        openScene("dojo");
        step(10);
        EXPECT_TRUE(FighterBot(*world, device).winFight());
        EXPECT_EQ(findObject("Stick Area")->get<WidgetGroup>()->alpha, settings.touch ? 1 : 0);
    }
}

} // namespace
} // namespace game
