/*
 * Plays the compound scene by keys, mouse and menu taps, and checks how its guards, brawler and
 * ally respond: spotting, chasing, shooting, striking, patrolling, following orders and riding
 * along. The fixture loads the scene and holds the player and the yard guard. Its tests place
 * people by hand, step the game until a condition holds or a time limit runs out, and then read
 * the components' own fields. Time limits and distances come from those fields where they exist,
 * so that a retuned scene needs fewer edits here. The last test stands apart from the fixture and
 * compares whole runs of the scene by their hashes.
 */
#include "ai/allies/friend_list_manager.h"
#include "ai/brain/find_objectives_system.h"
#include "ai/hiding/hide_from_enemies_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "ai/patrols/ai_patrol_system.h"
#include "ai/patrols/ai_way_point_patrol.h"
#include "ai/vision/field_of_view_mesh_system.h"
#include "damage/combat/close_combat_system.h"
#include "damage/health/health.h"
#include "foundation/motor/player_controller.h"
#include "hud/state_icons/character_state_icon_system.h"
#include "platform/render/renderer.h"
#include "support/play_test.h"
#include "support/runner_bot.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

// Keeps the player, the yard guard and the guard's patrol at hand, since most tests turn on these.
// Other characters are looked up by their scene paths in the tests that need them.
class Compound : public PlayTest {
protected:
    // The scene must be open before anything is looked up in it. The closing step lets the scene
    // run once before a test moves anyone.
    Compound() {
        openScene("compound");
        hero = at("Players/Player 1/Character");
        guard = at("Guards/Yard Guard/Character");
        patrol = guard->get<AIPatrolSystem>();
        step();
    }

    /// Set-up: the player stands at `at`, in world space, and looks `mouseTurn` pixels to the right.
    void standAt(Vec3 at, int mouseTurn) {
        hero->setPosition(at);
        step(2);
        // The turn is sent in four equal moves, one per step: 160 pixels go as 40 each. The
        // division is between whole numbers, so a turn should be a multiple of 4; 90 would come
        // out as 4 times 22, which is 88.
        for (int i = 0; i < 4; ++i) {
            drive("mouse by {} 0", mouseTurn / 4);
            step();
        }
    }
    /// The yard guard is spotted by walking at him from the south-west, out of his sight, as he waits at his first
    /// waypoint: he wonders first, then is surprised.
    void walkIntoTheYardGuardsSight() {
        standAt({-19.5f, 0, -23}, 160);
        // The player must go unnoticed here for a while. Otherwise the wait below would be met at
        // once, and the walk into sight would prove nothing.
        step(40);
        ASSERT_FALSE(brain()->checkingThreat);
        drive("key W down");
        ASSERT_TRUE(stepUntil([&] { return brain()->checkingThreat; }, 3));
        // He stops as soon as he is suspected, so what follows is the guard's suspicion ripening
        // on a player who stands still.
        drive("key W up");
        EXPECT_EQ(icons()->currentCharacterState.Name, brain()->wonderingCharacterStateName);
        // The limit is the guard's own time for checking a suspect and one second to spare, so it
        // follows the scene's setting.
        ASSERT_TRUE(stepUntil([&] { return brain()->onSpotted; }, brain()->timeToCheckSuspect + 1));
        EXPECT_EQ(icons()->currentCharacterState.Name, brain()->surprisedCharacterStateName);
    }
    // The yard guard's brain. Other characters' brains are fetched in the tests themselves.
    Ref<findObjectivesSystem> brain() const { return guard->get<findObjectivesSystem>(); }
    Ref<characterStateIconSystem> icons() const { return guard->get<characterStateIconSystem>(); }

    Ref<SceneObject> hero;
    Ref<SceneObject> guard;
    // The yard guard's patrol, from which the tests read his route, his current waypoint and
    // whether he is waiting.
    Ref<AIPatrolSystem> patrol;
};

TEST_F(Compound, ASpottedPlayerIsChasedByTheGuardAndANeighbourWithinTheAlertRadius) {
    walkIntoTheYardGuardsSight();
    EXPECT_EQ(guard->get<AINavMesh>()->currentTarget, hero);
    const auto brawler = at("People/Brawler/Character");
    // The alert reaches only so far, so the brawler must stand within its radius of the guard, or
    // the checks below would fail for the wrong reason.
    ASSERT_LT(distance(brawler->position(), guard->position()), brain()->alertFactionRadius);
    step(2);
    EXPECT_TRUE(brawler->get<findObjectivesSystem>()->onSpotted) << "alerted, he notices the player from any side";
    EXPECT_EQ(brawler->get<AINavMesh>()->currentTarget, hero);
    // The stats come back as JSON text. The count of faults is read last, so that it covers the
    // whole of the play above.
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

TEST_F(Compound, TheGuardWhoSpotsThePlayerDrawsAimsAndShootsHim) {
    walkIntoTheYardGuardsSight();
    // The guard must already be near enough to draw. Were he farther off, the one second allowed
    // for drawing would have to cover his approach as well.
    ASSERT_LT(distance(guard->position(), hero->position()), brain()->minDistanceToDraw);
    const auto weapons = guard->get<playerWeaponsManager>();
    const auto life = hero->get<health>();
    // Read before the pistol is out, so that the first round to land shows as a loss, whichever
    // stage it falls in.
    const float full = life->healthAmount;
    ASSERT_TRUE(stepUntil([&] { return weapons->carryingWeaponInThirdPerson; }, 1)) << "drawn within reach";
    EXPECT_EQ(weapons->currentWeaponName, "Pistol");
    ASSERT_TRUE(stepUntil([&] { return weapons->aimingInThirdPerson; }, 4)) << "aimed once the hands hold it";
    ASSERT_TRUE(stepUntil([&] { return life->healthAmount < full; }, 2)) << "a round lands";
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
    EXPECT_EQ(Json(drive("stats"))["warnings"], 0);
}

TEST_F(Compound, TheBrawlerWhoSpotsThePlayerClosesInAndLandsABlow) {
    guard->setPosition({24, 0, 20}); // Set-up: the yard guard's gun stays out of it.
    const auto brawler = at("People/Brawler/Character");
    const auto fists = brawler->get<closeCombatSystem>();
    const auto life = hero->get<health>();
    // Seven metres in front of the brawler, with no mouse turn, because the next line faces the
    // player towards him.
    standAt(brawler->position() + brawler->forward() * 7, 0);
    hero->lookAt(brawler->position());
    step(2);
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return brawler->get<findObjectivesSystem>()->onSpotted; }, 4));
    drive("key W up");
    const float full = life->healthAmount;
    // Gathered over all the frames of the wait, since the fists need not still be fighting in the
    // very frame in which the health drops.
    bool struck = false;
    ASSERT_TRUE(stepUntil(
        [&] {
            struck = struck || fists->fighting;
            return life->healthAmount < full;
        },
        6))
        << "he closes to within " << brawler->get<findObjectivesSystem>()->minDistanceToMelee << " m and strikes";
    EXPECT_TRUE(struck);
    const float blow = full - life->healthAmount;
    // The loss must equal one arm hit or one leg hit exactly, which ties it to a single blow of
    // his fists.
    EXPECT_TRUE(blow == fists->defaultArmHitDamage || blow == fists->defaultLegHitDamage) << blow;
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

TEST_F(Compound, TheBrawlerChasesThePlayerRoundTheCratesAndOverTheGapAndStrikesHim) {
    // Set-up: only the brawler takes part; he waits west of the stacked crates, and the player stands beyond them.
    for (const char* other : {"Guards/Yard Guard/Character", "Guards/Dock Guard/Character"})
        at(other)->setPosition({26, 0, 22});
    at("Turret Stations")->setActive(false);
    const auto brawler = at("People/Brawler/Character");
    // Within this test the name stands for the brawler's brain and hides the fixture's method,
    // which gives the yard guard's.
    const auto brain = brawler->get<findObjectivesSystem>();
    const auto fists = brawler->get<closeCombatSystem>();
    const auto life = hero->get<health>();
    brawler->setPosition({3, 0, -6});
    brawler->lookAt({12, 0, -6});
    // The straight line from the brawler at (3, -6) to this spot at (11, -3.5) passes x = 8.5 at
    // about z = -4.3. That is some 1.7 m to the side of the stack's middle, so he can see the
    // player past it.
    standAt({11, 0, -3.5f}, 0);
    hero->lookAt(brawler->position());
    step(2);
    ASSERT_TRUE(stepUntil([&] { return brain->onSpotted; }, 3)) << "he sees the player over the crates' corner";

    // The player steps behind the stack, which stands on the brawler's straight way to him.
    List<Ref<SceneObject>> crates;
    // Where the crates stood at the start, in the same order as the list of crates, so that the
    // two can be compared by index later on.
    std::vector<Vec3> placed;
    for (const Ref<SceneObject>& crate : at("Crates")->children())
        if (distance(crate->position().withY(0), Vec3{8.5f, 0, -6}) < 1) {
            crates.add(crate);
            placed.push_back(crate->position());
        }
    // Heights are left out of the search above, so crates lying on top of one another are all
    // found. A changed stack stops the test here rather than spoiling its distances.
    ASSERT_EQ(crates.size(), 3);
    RunnerBot runner(*world);
    // The way is worked out afresh from where the player is now whenever it is asked for, and
    // heights are ignored, so a drift on the run corrects itself.
    const auto runTo = [&](Vec3 place, float reach) {
        const auto way = [&] { return (place - hero->position()).withY(0); };
        return runner.moveUntil(way, [&] { return way().length() < reach; });
    };
    // Starts at infinity, so the first distance measured replaces it, and each later one can only
    // lower it.
    float nearestToACrate = infinity;
    const auto watchTheCrates = [&] {
        for (const Vec3 crate : placed)
            nearestToACrate = std::min(nearestToACrate, distance(brawler->position().withY(0), crate.withY(0)));
    };
    // The runner's hook covers the frames in which the player runs. The waits below call the same
    // check from their conditions, so the brawler is watched then too.
    runner.afterFrame = watchTheCrates;
    ASSERT_TRUE(runTo({12, 0, -6}, 0.4f));
    // Taken only once the player stands behind the stack, so a blow struck during the run does not
    // count as the one awaited.
    const float full = life->healthAmount;
    ASSERT_TRUE(stepUntil(
        [&] {
            watchTheCrates();
            return life->healthAmount < full;
        },
        10))
        << "he comes round the crates and strikes";
    const float blow = full - life->healthAmount;
    EXPECT_TRUE(blow == fists->defaultArmHitDamage || blow == fists->defaultLegHitDamage) << blow;
    stepSeconds(1);
    ASSERT_TRUE(brain->onSpotted) << "his own blows do not make him lose the player in front of him";
    // The closest approach so far must exceed 0.75 m, measured on the flat between his position
    // and a crate's starting position.
    EXPECT_GT(nearestToACrate, 0.45f + 0.3f) << "he steers round them rather than into them";
    for (int i = 0; i < crates.size(); ++i)
        EXPECT_LT(distance(crates[i]->position(), placed[i]), 0.05f) << "nobody shoved the crates";

    // Then off to the dock, by the south side of the crates: up the ramp, across the west deck, a running jump over
    // the gap, and a wait beyond it.
    const Vec3 gapEdge = at("Loading Dock/Gap")->position() + Vec3{-0.6f, 0, 0};
    // The crossing check further down leans on this point: its far limit is 3 m short of here,
    // which is 1.5 m west of the east deck's own position.
    const Vec3 farSide = at("Loading Dock/East Deck")->position() + Vec3{1.5f, 0.6f, 0};
    // Only x and z of these points steer the run, as the heights are dropped wherever the way is
    // measured. The first point, at z = -10, leads south of the stack at z = -6.
    const std::vector<Vec3> route = {{10, 0, -10},
                                     at("Loading Dock/Ramp")->position() + Vec3{0, -0.6f, -2.5f},
                                     at("Loading Dock/West Deck")->position() + Vec3{0, 0.6f, -1},
                                     gapEdge,
                                     farSide};
    // The index of the route point being run to. It moves on within 0.6 m of a point and stays at
    // the last: with five points it ends at 4.
    std::size_t leg = 0;
    // The first keeps the jump from being repeated on the last leg; the second marks that Space is
    // down and must be let go at the next frame.
    bool jumped = false, spaceHeld = false;
    // This takes the place of the earlier hook, so it has to call the crate check itself.
    runner.afterFrame = [&] {
        watchTheCrates();
        if (leg + 1 < route.size() && distance(hero->position().withY(0), route[leg].withY(0)) < 0.6f) ++leg;
        // Space for one frame, at the gap's edge.
        if (spaceHeld) {
            drive("key Space up");
            spaceHeld = false;
        } else if (!jumped && leg == route.size() - 1) {
            drive("key Space down");
            spaceHeld = jumped = true;
        }
    };
    const auto toGo = [&] { return (route[leg] - hero->position()).withY(0); };
    // The leg is tested along with the distance, so that nearness to an earlier point cannot end
    // the run.
    ASSERT_TRUE(runner.moveUntil(
        toGo, [&] { return leg == route.size() - 1 && toGo().length() < 0.4f; }, 20));
    // The run's end was judged on the flat, so a player down in the gap or beside the deck could
    // have met it. His height settles that he is on the deck.
    ASSERT_GT(hero->position().y, 1) << "the player is on the east deck";
    // From the west deck's edge to a little into the east deck, within the decks' width.
    const auto overTheGap = [&](Vec3 at) {
        return at.x > gapEdge.x && at.x < farSide.x - 3 && std::abs(at.z - gapEdge.z) < 2.5f;
    };
    // Stays infinite unless the brawler is seen within the strip above. That is why it is first
    // checked against infinity below: an infinite height would pass the test for a jump without
    // one.
    float lowestOverTheGap = infinity;
    const float before = life->healthAmount;
    ASSERT_TRUE(stepUntil(
        [&] {
            watchTheCrates();
            if (overTheGap(brawler->position())) lowestOverTheGap = std::min(lowestOverTheGap, brawler->position().y);
            return life->healthAmount < before;
        },
        20))
        << "he follows and strikes again";
    // A blow needs him near, so his distance at the moment of the loss shows that it came from
    // him.
    EXPECT_LT(distance(brawler->position(), hero->position()), brain->minDistanceToMelee + 0.5f) << "by his hand";
    ASSERT_NE(lowestOverTheGap, infinity) << "he comes by the gap, not round by the back ramp";
    EXPECT_GT(lowestOverTheGap, 0.8f) << "he jumps it rather than going down into it";
    EXPECT_GT(brawler->position().y, 1);
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

TEST_F(Compound, APlayerWhoRunsOffIsLetGoAndTheGuardResumesAtTheNearestWaypoint) {
    hero->get<health>()->invincible = true; // Set-up: no round or missile floors him as he runs.
    walkIntoTheYardGuardsSight();
    step(30);
    // Turn the view by the mouse until it looks east, along the south wall and away from the guard.
    const Ref<SceneObject> view = hero->parent()->find("**/Main Camera");
    const Vec3 away = Vec3{1, 0, 0};
    // Steers by the angle still left, four pixels to the degree and at most 80 a frame: 90 degrees
    // sends 80, 10 degrees sends 40. It stops within 3 degrees of east.
    for (int frame = 0; frame < 120; ++frame) {
        const float yaw = signedAngle(view->forward().withY(0), away, Vec3::up);
        if (std::abs(yaw) < 3) break;
        drive("mouse by {} 0", clamp(yaw * 4, -80, 80));
        step();
    }
    drive("key W down");
    drive("key LeftShift down");
    ASSERT_TRUE(stepUntil([&] { return !brain()->onSpotted; }, 8));
    drive("key LeftShift up");
    drive("key W up");
    EXPECT_FALSE(brain()->weaponEquiped);
    EXPECT_FALSE(brain()->checkingThreat);
    // One more step lets the patrol choose its waypoint before the route and the guard's place are
    // read.
    step();
    const auto& route = patrol->patrolPath->patrolList[patrol->currentPatrolIndex].wayPoints;
    float nearest = infinity;
    for (const Ref<Transform>& point : route)
        nearest = std::min(nearest, distance(point->position(), guard->position()));
    // Distances are compared rather than waypoints, so if two lie equally near, either will do.
    EXPECT_NEAR(distance(patrol->currentWayPoint->position(), guard->position()), nearest, 0.01f);
    EXPECT_TRUE(guard->get<AINavMesh>()->patrolling);
    stepSeconds(3);
    EXPECT_FALSE(brain()->onSpotted) << "noticed no more from afar";
}

TEST_F(Compound, TheAllyJoinsThePlayerAndTakesHisOrdersFromTheMenu) {
    const auto ally = at("People/Ally/Character");
    const auto walker = ally->get<AINavMesh>();
    standAt(ally->position() + Vec3{-5, 0, 0}, 120);
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return ally->get<findObjectivesSystem>()->partner == hero; }, 3));
    drive("key W up");
    const auto list = hero->get<friendListManager>();
    // Exactly one friend is expected, because the menu row tapped below is the one numbered 1.
    ASSERT_EQ(list->friendsList.size(), 1);
    tap("Players/Player 1/Managers/Canvas/Player HUD/Allies Button");
    step(5);
    ASSERT_TRUE(list->menuOpened);
    const std::string row = "Players/Player 1/Managers/Canvas/Allies/List/New Friend List Element 1/";
    // Pairs a button's name in the ally's row with the state that shows the order was taken.
    struct Order {
        const char* button;
        std::function<bool()> taken;
    };
    // The orders run one after another on the same ally, so each is given while the one before is
    // in force. Hide and Attack need some target; Follow needs the player himself.
    for (const Order& order : {Order{"Wait", [&] { return walker->waiting; }},
                               {"Hide", [&] { return walker->hiding && walker->currentTarget; }},
                               {"Attack", [&] { return walker->attacking && walker->currentTarget; }},
                               {"Follow", [&] { return walker->following && walker->currentTarget == hero; }}}) {
        // Names the button in any failure inside the loop, which would otherwise look alike for
        // all four orders.
        SCOPED_TRACE(order.button);
        tap(row + order.button);
        step(3);
        EXPECT_TRUE(order.taken());
    }
    tap("Players/Player 1/Managers/Canvas/Player HUD/Allies Button");
    step(2);
    EXPECT_FALSE(list->menuOpened);
}

TEST_F(Compound, TheAllyBoardsThePlayersCarBesideHimRidesAlongAndGetsOffWithHim) {
    const auto ally = at("People/Ally/Character");
    const auto brainOfAlly = ally->get<findObjectivesSystem>();
    standAt(ally->position() + Vec3{-5, 0, 0}, 120);
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return brainOfAlly->partner == hero; }, 3));
    drive("key W up");
    // Set-up: the player stands by the car's door, facing it, and gets in by the use key.
    const Ref<SceneObject> car = at("Car");
    // The car's body is what drives off, so positions are measured on it, while the seats belong
    // to the car object above it.
    const Ref<SceneObject> body = car->find("Body");
    const auto seats = car->get<IKDrivingSystem>();
    // The offset is in the body's own space, so the player ends up at the same side of the car
    // whichever way it faces.
    hero->setPosition(body->pointToWorld({-2, 0, 0}));
    step(2);
    press("E");
    ASSERT_TRUE(stepUntil([&] { return body->get<vehicleHUDManager>()->isVehicleBeingDriven(); }, 2));
    ASSERT_TRUE(stepUntil([&] { return brainOfAlly->characterOnVehicle; }, 10)) << "he comes and gets in";
    // The ally's own flag and the car's list of passengers are kept apart, so each is waited for.
    // The same holds when he gets off.
    ASSERT_TRUE(stepUntil([&] { return seats->getPassengerSceneObjectList().contains(ally); }, 3));
    EXPECT_TRUE(seats->isVehicleFull()) << "in the seat beside the driver";
    stepSeconds(1);
    drive("shot {}ally_aboard.png", testing::TempDir());
    const Vec3 start = body->position();
    drive("key W down");
    stepSeconds(2);
    drive("key W up");
    EXPECT_GT(distance(body->position(), start), 3) << "the car drives off";
    EXPECT_LT(distance(ally->position(), body->position()), 2) << "with him in it";
    // W is already up, which gives the car time to slow before they get out.
    stepSeconds(2);
    press("E");
    ASSERT_TRUE(stepUntil([&] { return !brainOfAlly->characterOnVehicle; }, 3)) << "he gets off with the player";
    ASSERT_TRUE(stepUntil([&] { return !seats->getPassengerSceneObjectList().contains(ally); }, 3));
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

TEST_F(Compound, AGuardWalksHisRouteWaitingAtEachWaypoint) {
    const auto& route = patrol->patrolPath->patrolList[patrol->currentPatrolIndex].wayPoints;
    const float wait = patrol->generalWaitTimeBetweenPoints;
    int expected = patrol->currentWaypointIndex;
    // One visit more than there are waypoints, so the step from the last back to the first is
    // played too: with four, starting at 0, he is expected at 0, 1, 2, 3 and 0.
    for (int visit = 0; visit < route.size() + 1; ++visit) {
        ASSERT_TRUE(stepUntil([&] { return patrol->settingNextPoint; }, 40)) << "waypoint " << expected;
        EXPECT_LT(distance(guard->position(), route[expected]->position()), patrol->minDistanceToNextPoint);
        const Vec3 waitedAt = guard->position();
        // Looks just before the wait is due to end and then allows one second more. The pause must
        // therefore last at least 0.3 s less than its setting and at most about 0.7 s more.
        stepSeconds(wait - 0.3f);
        EXPECT_TRUE(patrol->settingNextPoint);
        EXPECT_LT(distance(guard->position(), waitedAt), 0.15f) << "he stands while he waits";
        ASSERT_TRUE(stepUntil([&] { return !patrol->settingNextPoint; }, 1));
        expected = (expected + 1) % route.size();
        EXPECT_EQ(patrol->currentWaypointIndex, expected);
    }
}

// The sign over him, "HIDDEN", tells the player which he is: before it, nothing did.
TEST_F(Compound, ACrouchInTheThicketHidesThePlayerAndStandingShowsHim) {
    const auto zone = at("Thicket")->get<hideFromEnemiesSystem>();
    const auto motor = hero->get<playerController>();
    const Ref<SceneObject> sign = hero->find("State Icons/Not Visible");
    // Set up at the thicket's south edge, facing into it.
    hero->setPosition(at("Thicket")->position() + Vec3{0, 0, -4});
    stepSeconds(1);
    drive("key W down");
    // The outcome is kept and asserted only after W is released, so that a failed entry does not
    // leave the test with the key held down.
    const bool entered = stepUntil([&] { return !zone->hiddenCharacterInfoList.empty(); }, 2);
    step(10);
    drive("key W up");
    stepSeconds(0.5f);
    ASSERT_TRUE(entered);
    ASSERT_EQ(zone->hiddenCharacterInfoList.size(), 1) << "still inside";
    // Being listed by the thicket is not enough to hide him: he is inside here and still visible,
    // and only the crouch changes that.
    EXPECT_TRUE(motor->isCharacterVisibleToAI()) << "standing, he is seen";
    press("C");
    step(5);
    ASSERT_TRUE(motor->isCrouching());
    EXPECT_FALSE(motor->isCharacterVisibleToAI());
    EXPECT_TRUE(sign->isActive());
    drive("shot {}compound_hidden_in_the_thicket.png", testing::TempDir());
    // The same key stands him up again, while he is still in the thicket.
    press("C");
    step(5);
    EXPECT_TRUE(motor->isCharacterVisibleToAI());
    EXPECT_FALSE(sign->isActive());
    press("S", 60);
    stepSeconds(0.5f);
    EXPECT_TRUE(zone->hiddenCharacterInfoList.empty());
}

TEST_F(Compound, TheGuardsFieldOfViewIsAFlatFanWithinItsRadius) {
    const auto cone = guard->find("Vision Cone")->get<fieldOfViewMeshSystem>();
    stepSeconds(2);
    // A fan cut into n slices has n + 1 points along its rim and one at its tip: 10 slices need
    // 12. More are allowed.
    EXPECT_GE(cone->vertexCount, cone->stepCount + 2);
    EXPECT_EQ(cone->stepCount, roundToInt(cone->viewAngle * cone->meshResolution));
    float farthest = 0;
    for (const Vec3 point : cone->viewPoints.items) {
        farthest = std::max(farthest, distance(point, cone->object->position()));
        // The points must lie level with the cone's own object, whatever the ground does.
        EXPECT_NEAR(point.y, cone->object->position().y, 1e-3f);
    }
    EXPECT_LE(farthest, cone->viewRadius + 0.01f);
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

// The fan on the ground is what the guard sees: a player a little beyond its rim, off to one side, is no suspect,
// and one within it is. The wedge that he grows suspicious in reached 10.3 m at its corners, past the fan's 9 m.
// Set-up: the player stands by the guard as he waits at a waypoint, facing the way he came.
TEST_F(Compound, AGuardSuspectsAPlayerWithinHisFanAndNoneBeyondIt) {
    const auto fan = guard->find("Vision Cone")->get<fieldOfViewMeshSystem>();
    ASSERT_TRUE(stepUntil([&] { return patrol->settingNextPoint; }, 40));
    // Taken once, so both places below are measured from the same direction even if the guard
    // turns in between.
    const Vec3 ahead = guard->forward().withY(0).normalized();
    const auto standOff = [&](float away, float degrees) {
        // The guard's forward direction is turned about the vertical by the given degrees and
        // stretched to the given distance, so the player is placed relative to the guard wherever
        // he waits.
        hero->setPosition(guard->position() + Quat::euler(0, degrees, 0) * ahead * away);
        step(3);
    };
    // A quarter of the view angle is only halfway from the middle to the fan's edge, so distance
    // alone puts the player outside: 9.8 m against a radius of 9 m. This case goes first, as a
    // suspicion once raised might last into the next.
    standOff(fan->viewRadius + 0.8f, fan->viewAngle / 4);
    EXPECT_FALSE(brain()->checkingThreat) << "beyond the fan's rim";
    standOff(fan->viewRadius - 1, fan->viewAngle / 5);
    EXPECT_TRUE(brain()->checkingThreat) << "within the fan";
}

TEST_F(Compound, AGuardSentAcrossTheDockJumpsTheGap) {
    const auto walker = guard->get<AINavMesh>();
    const auto motor = guard->get<playerController>();
    // The patrol is stopped on both sides, in the patrol system and in the walker, so that no
    // waypoint competes with the goal set below.
    patrol->pauseOrPlayPatrol(true);
    walker->setPatrolState(false);
    guard->setPosition(at("Loading Dock/West Deck")->position() + Vec3{-1, 0.6f, 0});
    const Ref<SceneObject> goal = make(R"({"name": "Goal"})");
    goal->setPosition(at("Loading Dock/East Deck")->position() + Vec3{1, 0.6f, 0});
    walker->setTargetType(false, true);
    walker->setTarget(goal);
    float lowest = guard->position().y;
    // Arrival is read from the walker having dropped its target. The lowest height on the way is
    // collected in the same condition, frame by frame.
    const bool arrived = stepUntil(
        [&] {
            walker->setOnGroundState(motor->isPlayerOnGround()); // As the brain tells it every frame.
            lowest = std::min(lowest, guard->position().y);
            return !walker->currentTarget;
        },
        20);
    ASSERT_TRUE(arrived) << testing::PrintToString(guard->position());
    EXPECT_GT(lowest, 0.8f) << "over the gap, not down and round by the ramps";
}

using CompoundRepeats = PlayTest;

// Uses the plain play fixture, as the scene has to be opened anew for each run after its seed is
// set.
TEST_F(CompoundRepeats, TheSameSeedGivesTheSameRounds) {
    // The seed is set before the relaunch, so the fresh game starts with it. A hash is taken after
    // each of 30 seconds, so two runs must agree all along and not just at the end.
    const auto play = [&](std::uint64_t seed) {
        settings.seed = seed;
        relaunch();
        openScene("compound");
        std::vector<std::string> hashes;
        for (int second = 0; second < 30; ++second) {
            stepSeconds(1);
            hashes.push_back(drive("stats")["hash"]);
        }
        return hashes;
    };
    const auto first = play(3);
    // The other seed is played between the two equal ones. Its difference shows that the hashes do
    // respond to the seed, without which the equality below would say little.
    EXPECT_NE(play(4), first) << "the dock guard's random waypoints follow the seed";
    EXPECT_EQ(play(3), first);
}

} // namespace
} // namespace game
