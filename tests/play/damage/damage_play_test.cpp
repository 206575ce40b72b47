/*
 * Plays fights, hazards and a high fall at the yard's stations, and checks what they do to health,
 * ragdolls, props and the camera. A test enters a station, which also fetches the player's health
 * and ragdoll, and a bot then runs him to places given in the station's coordinates. Blows, deaths
 * and recoveries take a varying number of steps, so the helpers mostly wait for a state, not for a
 * fixed time.
 */
#include "damage/combat/close_combat_system.h"
#include "damage/health/health.h"
#include "damage/props/destroyable_object.h"
#include "damage/props/explosive_barrel.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/motor/player_controller.h"
#include "movement/hook/grappling_hook.h"
#include "platform/animation/animator.h"
#include "platform/render/line_renderer.h"
#include "support/runner_bot.h"
#include "support/yard_player_test.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using State = ragdollActivator::healthState;

// Call enter before the other helpers: running needs the station and the player's health, and
// getting up needs his ragdoll.
class DamageYard : public YardPlayerTest {
protected:
    /// Stands the player at a station's entrance. All that follows is keys and mouse.
    void enter(const std::string& stationName) {
        openStation(stationName, {0, 0, -13}, 1);
        life = hero->get<health>();
        ragdoll = hero->get<ragdollActivator>();
    }
    // Runs after each test, so a single warning fails it even when its own checks have passed.
    void TearDown() override { EXPECT_EQ(drive("stats")["warnings"], 0); }

    /// Runs at a point of the station until within `reach` of it, or dead.
    void runTo(Vec3 place, float reach = 0.5f) {
        // Worked out anew at each call, as the hero moves. Height is left out, so a target above
        // or below him can still be reached. Death ends the run too, since a dead runner would
        // never arrive.
        const auto way = [&] { return (station->pointToWorld(place) - hero->position()).withY(0); };
        EXPECT_TRUE(RunnerBot(*world).moveUntil(way, [&] { return way().length() < reach || life->dead; }));
    }
    void stepUpTo(Ref<SceneObject> target) {
        // Stops 1.3 m short of the target's centre, since its body keeps him from standing there.
        runTo(station->pointToLocal(target->position()), 1.3f);
        stepSeconds(0.5f);
    }
    void mash(const std::string& key, int times) {
        for (int i = 0; i < times; ++i)
            press(key, 6);
    }
    void finishCombo() {
        EXPECT_TRUE(stepUntil([&] { return !hero->get<closeCombatSystem>()->fighting; }));
        step(10);
    }
    /// Steps until all are up again, with no jump in their poses, and gives the animator states that were seen.
    List<std::string> watchGetUps(const List<Ref<ragdollActivator>>& fallen) {
        // Call this while the bodies are still down. The stored heads start at the origin, so the
        // first distance means nothing, and it goes unchecked only because a body that is not yet
        // alive is skipped.
        List<std::string> states;
        std::vector<Vec3> heads(fallen.size());
        EXPECT_TRUE(stepUntil([&] {
            for (int i = 0; i < fallen.size(); ++i) {
                const Vec3 head = fallen[i]->mainAnimator->bone(HumanBone::Head)->position();
                // The exchange must come before the skip, so that the stored head is from the last
                // step when the body comes alive.
                const float moved = distance(std::exchange(heads[i], head), head);
                if (fallen[i]->playerState != State::alive) continue;
                // At 1/60 s a step this allows about 7 m/s, more than rising needs but less than a
                // snap from the ragdoll's pose to the animation's.
                EXPECT_LT(moved, 0.12f);
                states.addOnce(fallen[i]->mainAnimator->stateName());
            }
            return !fallen.any([](Ref<ragdollActivator> body) { return !body->canMove; });
        }));
        return states;
    }
    void runIntoTheBlade() {
        runTo({4, 0, 2});
        runTo({0, 0, 3});
        // With a reach of 0 no distance is short enough, so only death ends this run.
        runTo({0, 0, 7}, 0);
        ASSERT_TRUE(life->dead);
    }
    void takeGetUpButton() {
        const std::string button = "Players/Player 1/Managers/Menus/Death/Get Up";
        // The button appears some time after the death, so it is awaited before the tap. Being
        // able to move again marks the end of getting up.
        ASSERT_TRUE(stepUntil([&] { return at(button)->isActive(); }));
        stepSeconds(0.5f);
        tap(button);
        EXPECT_TRUE(stepUntil([&] { return ragdoll->canMove; }));
    }

    Ref<health> life;
    Ref<ragdollActivator> ragdoll;
};

TEST_F(DamageYard, CombosWearADummyDownUntilItDrops) {
    enter("Sparring");
    const auto dummy = station->find("Dummy");
    // Held by reference, so that each count of the trails reads the limbs as they are at that
    // moment.
    const auto& limbs = hero->get<closeCombatSystem>()->combatLimbList;
    const auto trails = [&] {
        return std::ranges::count_if(limbs.items, [](auto& limb) { return limb.trail->isEnabled(); });
    };
    press("M");
    stepUpTo(dummy);
    mash("Mouse0", 3);
    EXPECT_EQ(trails(), 2);
    // The mouse button that strikes must not fire the hook as well.
    EXPECT_FALSE(hero->get<GrapplingHook>()->isInUse());
    finishCombo();
    EXPECT_LE(dummy->get<health>()->healthAmount, 70);
    mash("F", 4);
    finishCombo();
    // The dummy needs time to drop before the height of its head tells that it lies on the floor.
    stepSeconds(1.5f);
    EXPECT_TRUE(dummy->get<health>()->dead);
    EXPECT_LT(dummy->get<Animator>()->bone(HumanBone::Head)->position().y, 0.5f);
    EXPECT_EQ(trails(), 0);
}

TEST_F(DamageYard, ACrateIsShovedThenBreaksAndFades) {
    enter("Sparring");
    const auto crate = station->find("Crate");
    const Vec3 start = crate->position();
    press("M");
    runTo({-2, 0, -8});
    stepUpTo(crate);
    mash("F", 1);
    finishCombo();
    EXPECT_GT(distance(crate->position(), start), 0.3f);
    EXPECT_FALSE(crate->get<destroyableObject>()->destroyed);
    // The shove has moved the crate, so he has to close up again before the next kicks can land.
    stepUpTo(crate);
    mash("F", 2);
    ASSERT_TRUE(stepUntil([&] { return crate->get<destroyableObject>()->destroyed; }, 3));
    // A Ref turns false once its object is gone, so this waits for the broken crate to be removed.
    EXPECT_TRUE(stepUntil([&] { return !crate; }));
}

TEST_F(DamageYard, AKickedBarrelSetsOffTheOthersAndFloorsTheBystanders) {
    enter("Sparring");
    const List<Ref<explosiveBarrel>> barrels = station->getAllInChildren<explosiveBarrel>();
    const auto bystander = station->find("Bystander")->get<ragdollActivator>();
    press("M");
    runTo({6, 0, -4});
    stepUpTo(barrels[0]->object);
    // Only the first barrel is kicked; the other two have to go off through the blast.
    mash("F", 1);
    ASSERT_TRUE(stepUntil([&] { return barrels[0]->exploded; }, 2));
    EXPECT_EQ(bystander->playerState, State::fallen);
    EXPECT_EQ(bystander->healthManager->healthAmount, 75);
    EXPECT_EQ(life->healthAmount, 100);
    // Two bystanders are watched because one rises from his back and the other from his belly, and
    // both animations must be seen.
    const auto rise = watchGetUps({bystander, station->find("Bystander[1]")->get<ragdollActivator>()});
    EXPECT_TRUE(rise.contains("Get Up From Back") && rise.contains("Get Up From Belly"));
    EXPECT_TRUE(stepUntil([&] { return !barrels[0] && !barrels[1] && !barrels[2]; }));
    EXPECT_NEAR(at("Scorch")->position().y, 0.03f, 0.005f);
    EXPECT_FALSE(hero->get<playerController>()->crouching) << "it ducked under the debris";
}

TEST_F(DamageYard, AcidBurnsAndThePoolHeals) {
    enter("Hazards");
    runTo({0, 0, -6});
    // Waiting for a loss of more than 30 leaves the pool something to heal, and he leaves the acid
    // well before it kills him.
    ASSERT_TRUE(stepUntil([&] { return life->healthAmount < 70; }));
    runTo({0, 0, 0});
    EXPECT_TRUE(stepUntil([&] { return life->healthAmount == 100; }));
}

TEST_F(DamageYard, TheBladeKillsAndTheMenuBringsThePlayerBack) {
    enter("Hazards");
    runIntoTheBlade();
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::ragdolled);
    stepSeconds(1);
    // The angle is taken to the ragdoll's root and not to the hero's own position, as it is the
    // fallen body that the camera should watch.
    EXPECT_LT(angleBetween(eye->forward(), ragdoll->getRootMotion()->position() - eye->position()), 30);
    takeGetUpButton();
    runTo({0, 0, 3});
    EXPECT_EQ(life->healthAmount, 100);
    stepSeconds(3);
    // A second death shows that getting up has left him able to be hurt and to fall again.
    runIntoTheBlade();
}

TEST_F(DamageYard, AfterLyingFiveSecondsThePlayerRisesWithoutDroppingThroughTheFloorAsSeed22DidAtFrame1481) {
    enter("Hazards");
    const float floor = hero->position().y;
    runIntoTheBlade();
    const std::string button = "Players/Player 1/Managers/Menus/Death/Get Up";
    ASSERT_TRUE(stepUntil([&] { return at(button)->isActive(); }));
    stepSeconds(5);
    tap(button);
    float lowest = floor;
    EXPECT_TRUE(stepUntil([&] {
        // The lowest height is kept over all the steps, since a drop that is made good before he
        // can move would not show at the end.
        lowest = std::min(lowest, hero->position().y);
        return ragdoll->canMove;
    }));
    EXPECT_GT(lowest, floor - 0.3f);
}

TEST_F(DamageYard, TheFirstPersonCameraDropsAtDeathAndComesBack) {
    enter("Hazards");
    press("V");
    stepSeconds(1);
    const float eyeHeight = eye->position().y;
    runIntoTheBlade();
    stepSeconds(1);
    EXPECT_LT(eye->position().y, 0.8f);
    takeGetUpButton();
    stepSeconds(0.5f);
    // He steps away from the blade first, or it could kill him again before the eye's height is
    // compared.
    runTo({0, 0, 3});
    stepSeconds(1);
    EXPECT_FALSE(life->dead) << "it got up against the blade";
    EXPECT_NEAR(eye->position().y, eyeHeight, 0.05f);
}

TEST_F(DamageYard, TheDeathMenuComesWhenItsTimerLandsExactlyOnZero) {
    enter("Hazards");
    // Must be set before the death. The wait for the button in takeGetUpButton is then the real
    // check.
    ragdoll->timeToShowMenu = 0;
    runIntoTheBlade();
    takeGetUpButton();
}

TEST_F(DamageYard, AHighFallCostsHealth) {
    enter("High fall");
    // The corners lead up to the top, so their order matters: the next lines find him 16 m up and
    // unhurt, which leaves the fall as the cause of any later loss.
    for (const Vec3 corner : {Vec3{4, 0, -9.5f}, {4, 0, 8.5f}, {8, 0, 8.5f}, {8, 0, -9.5f}})
        runTo(corner);
    EXPECT_NEAR(hero->position().y, 16, 0.1f);
    EXPECT_EQ(life->healthAmount, 100);
    runTo({3, 0, -9.5f});
    // At Earth's gravity a drop of 16 m takes about 1.8 s, so three seconds leave room for the
    // step off the edge.
    ASSERT_TRUE(stepUntil([&] { return life->healthAmount < 100; }, 3));
    EXPECT_GT(life->healthAmount, 50);
    EXPECT_TRUE(stepUntil([&] { return ragdoll->canMove; }));
    EXPECT_NEAR(hero->position().y, 0, 0.2f);
}

} // namespace
} // namespace game
