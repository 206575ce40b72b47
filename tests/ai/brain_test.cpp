/*
 * Puts one guard's brain into small scenes written as JSON text and checks whom it lists, whom it
 * spots and what it then orders. A test opens its scene with `openWith` or `openWithHero`, which
 * fill the shared `brain`, `arms` and `hero` handles, then sets public fields, moves characters
 * and steps frames. Outcomes are read from the brain's own fields, from `walker`, which takes its
 * targets from the brain, and from the listener that records the messages sent by name. Tests that
 * loop over cases open the scene again for each one, so the handles and field settings are renewed
 * every time.
 */
#include "ai/ai_on_floor.h"
#include "ai/brain/find_objectives_system.h"
#include "ai/factions/character_faction_manager.h"
#include "platform/physics/collider.h"

namespace game {

/// Stands in for the weapons and the close combat that the brain drives by message, and for its event lists.
class armsListener : public Component {
public:
    // A list rather than a flag, so that a test sees repeated or missing messages as well as the
    // last state.
    List<bool> draws; ///< The argument of each draw-or-keep message: true draws.
    int blows = 0;
    int spottedEvents = 0;

    // The tests name this one method both as the function to keep and as the function to draw, so
    // the argument alone tells the two messages apart.
    void drawOrKeepWeapon(bool state) { draws.add(state); }
    void AIMeleeAttack() { ++blows; }
    void countSpotted() { ++spottedEvents; }
};
// The tests refer to these methods by strings such as "AIMeleeAttack", which the compiler cannot
// check, so a rename has to reach those strings as well.
COMPONENT(armsListener, METHODS(drawOrKeepWeapon, AIMeleeAttack, countSpotted), CODE_ONLY(draws, blows, spottedEvents));

namespace {

using AIAttackType = findObjectivesSystem::AIAttackType;

/// The guard of `AIOnFloor`, with his brain, and characters for him to see. Theirs see nothing, so they stand.
class Brain : public AIOnFloor {
protected:
    /// A character of that faction, of the template's own body and motor, at `position`.
    static std::string character(const std::string& name, Vec3 position, const std::string& faction, int index,
                                 const std::string& layer = "Player") {
        // In the format string a doubled brace yields one brace of JSON and a single pair takes
        // the next argument, so the arguments must keep the order name, x, y, z, faction, index,
        // layer. The empty `layerToCheckTargets` is what blinds these characters.
        return fmt::format(R"({{"template": "ai/character", "name": "{}", "position": [{}, {}, {}],
            "with": {{"faction": "{}", "factionIndex": {}}},
            "overrides": {{"Character": {{"layer": "{}", "components": {{
              "findObjectivesSystem": {{"layerToCheckTargets": []}}}}}}}}}})",
                           name, position.x, position.y, position.z, faction, index, layer);
    }
    /// The guard fights with his fists unless a test says otherwise: without an attack type a brain does not suspect.
    void openWith(const std::string& objects) {
        // The scene comes first, because the brain and the listener belong to the guard that
        // stands in it.
        open(objects);
        brain = guard->get<findObjectivesSystem>();
        brain->attackType = AIAttackType::melee;
        arms = guard->add<armsListener>();
    }
    /// The player's kind, at `position`.
    void openWithHero(Vec3 position, const std::string& more = "") {
        // The comma is put in just when `more` holds something, since a trailing one would spoil
        // the JSON list.
        openWith(character("Hero", position, "Player", 0) + (more.empty() ? "" : ", " + more));
        // The template's body is the child `Character` under the named root. The brain's lists and
        // targets hold that child, so the tests compare with it and not with the root.
        hero = at("Hero/Character");
        heroMotor = hero->get<playerController>();
    }
    // Read from the collider itself, so it follows the widening on spotting and the return to the
    // original size.
    float sphereRadius() const { return brain->fovTrigger->radius(); }
    // The brain rests the cone by switching the `Sight` object off, so the object's own active
    // flag is the thing to read.
    bool coneOn() const { return at("Guard/Character/Sight")->isActiveSelf(); }

    Ref<findObjectivesSystem> brain;
    Ref<armsListener> arms;
    Ref<SceneObject> hero;
    Ref<playerController> heroMotor;
};

TEST_F(Brain, NoticesAnEnemyInItsSphereConeAndSightThenChasesHimWithAWiderSphere) {
    // 3 m ahead is inside the sphere of 5 m and the cone, yet beyond the close range of 2 m, so
    // nearness alone cannot explain the spotting.
    openWithHero({0, 0, 3});
    step(3);
    ASSERT_TRUE(brain->onSpotted);
    EXPECT_EQ(brain->enemyToShoot, hero);
    EXPECT_TRUE(brain->seeingCurrentTarget);
    EXPECT_EQ(walker->currentTarget, hero);
    EXPECT_FALSE(walker->targetIsFriendly);
    EXPECT_FALSE(walker->targetIsObject);
    // The expected radius starts from the brain's present distance and not from the 3 m of the
    // scene, so the check still holds if the guard has begun to walk.
    EXPECT_NEAR(sphereRadius(), brain->distanceToTarget + brain->extraFieldOfViewRadiusOnSpot, 0.1f);
    EXPECT_FALSE(coneOn()) << "the cone rests while the target is spotted";
    EXPECT_TRUE(brain->fullEnemyList.contains(hero));
}

TEST_F(Brain, NoticesByConeCrouchingVisibilityAndNearnessAsTheRulesSay) {
    struct Case {
        const char* what;
        Vec3 at;
        // `hidden` is turned round into the motor's visible state, `attacked` becomes a reported
        // shot, `suspecting` leaves the cone's relay on, and `closeEvenHidden` lets the close
        // range ignore hiding.
        bool crouching, hidden, attacked, suspecting, closeEvenHidden;
        bool spotted;
    };
    // The close range is `minDistanceToAdquireTarget`, 2 m by default; the cone opens 100 degrees in the template.
    // Its relay starts a suspicion of whoever comes into it, so it is off unless the case suspects.
    for (const Case& c :
         {Case{"ahead", {0, 0, 3}, false, false, false, false, false, true},
          {"ahead, crouching", {0, 0, 3}, true, false, false, false, false, false},
          {"ahead, crouching, after an attack", {0, 0, 3}, true, false, true, false, false, true},
          {"ahead, crouching, while suspected", {0, 0, 3}, true, false, false, true, false, true},
          {"ahead, hidden", {0, 0, 3}, false, true, false, true, false, false},
          {"behind, near", {0, 0, -1.5f}, false, false, false, false, false, true},
          {"behind, near, hidden", {0, 0, -1.5f}, false, true, false, false, false, false},
          {"behind, near, hidden, close range sees all", {0, 0, -1.5f}, false, true, false, false, true, true},
          {"behind, beyond the close range", {0, 0, -3}, false, false, false, false, false, false},
          {"behind, after an attack", {0, 0, -3}, false, false, true, false, false, true}}) {
        SCOPED_TRACE(c.what);
        // He begins 40 m behind, outside sphere and cone, so that no frame can notice him before
        // the case's flags are set.
        openWithHero({0, 0, -40});
        at("Guard/Character/Sight")->setActive(c.suspecting);
        heroMotor->crouching = c.crouching;
        heroMotor->setVisibleToAIState(!c.hidden);
        brain->allowDetectionWhenTooCloseEvenNotVisible = c.closeEvenHidden;
        // The report comes before he is moved in. It outweighs both crouching ahead and standing
        // behind at 3 m, as two of the cases show.
        if (c.attacked) brain->checkShootOrigin(hero);
        // The positions lie 1.5 m or 3 m from the guard, inside the sphere of 5 m, which is why he
        // must be in `enemies` in every case, spotted or not.
        hero->setPosition(c.at);
        step(3);
        // Suspicion overrules crouching but not hiding: with the relay on, the crouching hero 3 m
        // ahead is spotted and the hidden one at the same place is not.
        EXPECT_EQ(brain->onSpotted, c.spotted);
        EXPECT_TRUE(brain->enemies.contains(hero)) << "seen or not, he is an enemy in the sphere";
    }
}

TEST_F(Brain, TakesTheNearestEnemyTheEarlierOfEqualsAndDropsThoseDestroyed) {
    openWith(R"({"name": "$name", "position": "$at", "each": [
        {"name": "Far", "at": [0, 0, 9]}, {"name": "Doomed", "at": [1, 0, 0]},
        {"name": "First", "at": [0, 0, -4]}, {"name": "Second", "at": [4, 0, 0]}]})");
    // The order of adding is the order of the list, and it decides ties. The distances are 9, 1, 4
    // and 4 m.
    for (const char* name : {"Far", "Doomed", "First", "Second"})
        brain->addEnemy(at(name));
    brain->closestTarget();
    EXPECT_EQ(brain->enemyToShoot, at("Doomed"));
    destroy(at("Doomed"));
    // The frame between lets the destruction take effect before the list is searched again.
    step();
    brain->closestTarget();
    // First and Second are both 4 m away. First was added earlier and wins, so the search has to
    // replace its best on a strictly smaller distance; accepting an equal one would give Second.
    EXPECT_EQ(brain->enemyToShoot, at("First"));
    EXPECT_FLOAT_EQ(brain->distanceToTarget, 4);
    // Doomed has left the list too, and the others keep their order, on which the tie rule rests.
    EXPECT_EQ(brain->enemies, (List<Ref<SceneObject>>{at("Far"), at("First"), at("Second")}));
}

TEST_F(Brain, AnOnceEnemyStaysOneWhateverTheFactionsSay) {
    // 8 m behind he is outside the sphere of 5 m, so the brain does not meet him by itself and the
    // lists change by the calls below alone.
    openWith(character("Walker", {0, 0, -8}, "Civilians", 3, "Enemy"));
    const Ref<SceneObject> walkerCharacter = at("Walker/Character");
    EXPECT_FALSE(brain->checkCharacterFaction(walkerCharacter, false)) << "guards leave civilians alone";
    brain->addEnemy(walkerCharacter);
    // Removing him ends the present hostility, but `fullEnemyList` keeps him, and the same
    // question that was answered false above is now answered true.
    brain->removeEnemy(walkerCharacter);
    EXPECT_TRUE(brain->checkCharacterFaction(walkerCharacter, false));
    EXPECT_TRUE(brain->fullEnemyList.contains(walkerCharacter));
}

TEST_F(Brain, EndsTheFightWhenTheTargetLeavesTheWideSphereAndHearsNothingForTwoSeconds) {
    openWithHero({0, 0, 3});
    // Replaces the fists given by `openWith`. It has to be set before the fight, as the message at
    // its end is expected of a gunman.
    brain->attackType = AIAttackType::weapons;
    brain->functionToKeepWeapon = "drawOrKeepWeapon";
    step(3);
    ASSERT_TRUE(brain->onSpotted);
    // Remembered while the sphere is wide, to show below that the end of the fight restores this
    // very radius.
    const float original = brain->originalFOVRaduis;
    // Out of the widened sphere, and behind the cone.
    hero->setPosition({0, 0, -3 - brain->extraFieldOfViewRadiusOnSpot - 2});
    step(3);
    EXPECT_FALSE(brain->onSpotted);
    EXPECT_FALSE(brain->enemyToShoot);
    EXPECT_FLOAT_EQ(sphereRadius(), original);
    EXPECT_TRUE(coneOn());
    EXPECT_FALSE(walker->currentTarget);
    EXPECT_EQ(arms->draws, List<bool>{false}) << "a gunman keeps his weapon";

    const Vec3 noise{3, 0, -3};
    brain->checkNoisePosition(noise);
    EXPECT_FALSE(walker->currentTarget) << "deaf for 2 s after a fight";
    // Just over the 2 s of deafness. The same noise is then repeated, so time is the one thing
    // that differs between the two answers.
    stepSeconds(2.1f);
    brain->checkNoisePosition(noise);
    // A noise is a mere position, while the walker follows objects, so the brain places its own
    // helper object there and hands that over.
    EXPECT_EQ(walker->currentTarget, brain->emptyTargetPositionTransform);
}

TEST_F(Brain, WalksToTheGroundUnderANoiseNotToTheBoxThatMadeIt) {
    openWith(R"({"name": "Box", "position": [3, 0.5, 3], "components": {
        "RigidBody": {}, "BoxCollider": {}}})");
    // Longer than the 2 s for which a brain can be deaf, so deafness cannot keep it from hearing
    // the noise.
    stepSeconds(2.1f);
    // The noise lies at the box's centre, half a metre up. If the search for ground stopped at the
    // box, whose top is at 1 m, the spot would stand near 1.3 m and not at 0.3 m.
    brain->checkNoisePosition(at("Box")->position());
    ASSERT_EQ(walker->currentTarget, brain->emptyTargetPositionTransform);
    EXPECT_TRUE(walker->targetIsObject);
    // The floor's top is at 0; the spot stands 0.3 m off it along its normal.
    EXPECT_NEAR(brain->emptyTargetPositionTransform->position().y, 0.3f, 0.01f);
    EXPECT_NEAR(brain->emptyTargetPositionTransform->position().x, 3, 0.01f);
}

TEST_F(Brain, ASuspectInTheConeBecomesAnEnemyAfterTheAimRayHoldsHim) {
    // Beyond the sphere of 5 m and inside the cone of 9 m: suspected first, then noticed.
    openWithHero({0, 0, 7});
    // One frame is enough for the cone to report him, and far too short for the suspicion to run
    // out.
    step();
    ASSERT_TRUE(brain->checkingThreat);
    EXPECT_EQ(brain->posibleThreat, hero);
    EXPECT_FALSE(brain->enemies.contains(hero));
    // The limit is the time of suspicion plus 0.2 s for the frames around it, so a suspicion that
    // lasts noticeably longer fails here.
    ASSERT_TRUE(stepUntil([&] { return brain->onSpotted; }, brain->timeToCheckSuspect + 0.2f));
    EXPECT_TRUE(brain->enemies.contains(hero));
    // A few more frames show that the suspicion is gone and does not start afresh while the fight
    // goes on.
    step(5);
    EXPECT_FALSE(brain->checkingThreat) << "the spotting ends the suspicion, which the fight would otherwise outlive";
    EXPECT_FALSE(brain->posibleThreat);
}

TEST_F(Brain, WithNoTimeToSuspectTheFirstRayDecidesEitherWay) {
    struct Case {
        const char* what;
        // The side position is atan(3.5 / 7), about 27 degrees, off the axis and 7.8 m away. That
        // is inside the 50 degrees to either side and the 9 m of the cone, so both cases begin
        // with a suspicion.
        Vec3 at;
        bool becomesEnemy;
    };
    // Off to the side the eyes have not yet turned to him: the first ray meets the wall behind.
    for (const Case& c : {Case{"straight ahead", {0, 0, 7}, true}, {"off to the side", {3.5f, 0, 7}, false}}) {
        SCOPED_TRACE(c.what);
        // The wall spans 20 m behind him, so a ray that misses him still hits something, and what
        // it hits is not an enemy.
        openWithHero(c.at, R"({"name": "Wall", "position": [0, 1.5, 10], "components": {
            "BoxCollider": {"size": [20, 3, 0.5]}}})");
        brain->timeToCheckSuspect = 0;
        // Either sign ends the wait, because with no time to suspect he may already be an enemy
        // when the condition is first looked at, and waiting for the suspicion alone could miss
        // it.
        EXPECT_TRUE(stepUntil([&] { return brain->checkingThreat || brain->enemies.contains(hero); }, 0.5f));
        step(2);
        EXPECT_EQ(brain->enemies.contains(hero), c.becomesEnemy);
    }
}

TEST_F(Brain, WithoutAnAttackTypeASuspicionNeverEndsByTimeYetACrouchingEnemyIsNoticed) {
    openWithHero({0, 0, 7});
    brain->attackType = AIAttackType::none;
    // A second more than a suspicion lasts for an armed brain, so an end by time would have shown
    // by now.
    stepSeconds(1 + brain->timeToCheckSuspect);
    EXPECT_TRUE(brain->checkingThreat);
    EXPECT_FALSE(brain->enemies.contains(hero));
    // Crouching 3 m ahead normally goes unnoticed. Here the suspicion still runs, and it is what
    // gives him away.
    heroMotor->crouching = true;
    hero->setPosition({0, 0, 3});
    step(3);
    EXPECT_TRUE(brain->onSpotted);
}

TEST_F(Brain, StrikesWithinItsMeleeDistanceOnly) {
    for (const float distance : {1.2f, 3.0f}) {
        SCOPED_TRACE(distance);
        // He is spotted at both distances, so the count of blows depends on the melee distance
        // alone: 1.2 m is within 1.5 m and 3 m is not.
        openWithHero({0, 0, distance});
        brain->attackType = AIAttackType::melee;
        brain->functionToMelee = "AIMeleeAttack";
        // Despite its name this is an upper limit: the brain strikes when the target is nearer
        // than this.
        brain->minDistanceToMelee = 1.5f;
        // Ten frames give time for more than five blows, yet are too few for the guard to walk
        // from 3 m to within 1.5 m.
        step(10);
        ASSERT_TRUE(brain->onSpotted);
        if (distance < brain->minDistanceToMelee)
            EXPECT_GT(arms->blows, 5) << "a blow is asked for in every frame of the attack";
        else
            EXPECT_EQ(arms->blows, 0);
    }
}

TEST_F(Brain, AGunmanDrawsOnlyWithinItsDrawDistance) {
    for (const float draw : {2.0f, 4.0f}) {
        SCOPED_TRACE(draw);
        openWithHero({0, 0, 3});
        brain->attackType = AIAttackType::weapons;
        brain->functionToDrawWeapon = "drawOrKeepWeapon";
        brain->minDistanceToDraw = draw;
        // The scene has no real weapons, so the brain is told that it owns some.
        brain->characterHasWeapons = true;
        step(10);
        // The hero stands 3 m away, so `draw > 3` means that he is within the draw distance: false
        // for 2, true for 4.
        EXPECT_EQ(brain->weaponEquiped, draw > 3);
        // A single `true` after ten frames shows that the message is sent once and not for as long
        // as he is near.
        EXPECT_EQ(arms->draws, draw > 3 ? List<bool>{true} : List<bool>{});
    }
}

TEST_F(Brain, AFleeingBrainRunsItsSpottedEventEveryFrameAChaserOnce) {
    for (const bool flee : {false, true}) {
        SCOPED_TRACE(flee);
        openWithHero({0, 0, 3});
        brain->avoidEnemies = flee;
        brain->useEventOnSpotted = true;
        // Wired before the first frame, since the chaser runs the event a single time and a later
        // wiring would miss it.
        brain->eventOnSpotted.wire(RefBase(arms), "countSpotted");
        step(6);
        ASSERT_TRUE(brain->onSpotted);
        EXPECT_EQ(brain->runningAway, flee);
        EXPECT_EQ(walker->runFromTarget, flee);
        // Six frames were stepped. More than three leaves room for those that pass before he is
        // spotted.
        if (flee)
            EXPECT_GT(arms->spottedEvents, 3);
        else
            EXPECT_EQ(arms->spottedEvents, 1);
    }
}

TEST_F(Brain, AnAttackerBehindIsTakenForAnEnemyAndNoticed) {
    // 4 m behind is inside the sphere of 5 m, so he is listed as an enemy, but neither the cone
    // nor the close range of 2 m reaches him.
    openWithHero({0, 0, -4});
    step(3);
    ASSERT_TRUE(brain->enemies.contains(hero));
    EXPECT_FALSE(brain->onSpotted) << "behind and beyond the close range";
    brain->checkShootOrigin(hero);
    EXPECT_TRUE(brain->hasBeenAttacked);
    // The attacker is entered with the faction manager during the call itself, before any frame;
    // the spotting waits for the frames below.
    EXPECT_TRUE(guard->get<characterFactionManager>()->currentDetectedEnemyList.contains(hero));
    step(2);
    EXPECT_TRUE(brain->onSpotted);
    EXPECT_FALSE(brain->hasBeenAttacked) << "cleared once he is noticed";
}

TEST_F(Brain, DropsADriverAsTargetAndForgetsDestroyedFriendsInView) {
    // Mate shares the guard's own faction, number 1, and stands in view, so he is filed under
    // `notEnemies` and not under `enemies`.
    openWith(character("Hero", {0, 0, 3}, "Player", 0) + ", " + character("Mate", {2, 0, 2}, "Guards", 1));
    hero = at("Hero/Character");
    step(3);
    ASSERT_TRUE(brain->onSpotted);
    EXPECT_TRUE(brain->notEnemies.contains(at("Mate/Character")));
    // Set after he has been spotted, to show that driving also ends a fight that is under way.
    hero->get<playerController>()->driving = true;
    step();
    EXPECT_FALSE(brain->enemies.contains(hero)) << "a character who drives is no target";

    // Destroying the root takes the listed `Character` child with it.
    destroy(at("Mate"));
    step();
    // Called by hand because it is this look around that clears the destroyed friend out of the
    // list.
    brain->checkCharactersAroundAI();
    EXPECT_TRUE(brain->notEnemies.empty());
}

TEST_F(Brain, AnAllyFollowsAFriendOfThePartnerFactionAndLeavesHimOnceHeIsAnEnemy) {
    // He waits 30 m behind so that the guard changes faction before they meet; met earlier, he
    // would be listed as an enemy.
    openWith(character("Hero", {0, 0, -30}, "Player", 0));
    hero = at("Hero/Character");
    guard->get<characterFactionManager>()->changeCharacterToFaction("Allies");
    hero->setPosition({0, 0, 3});
    step(2);
    ASSERT_EQ(brain->partner, hero);
    EXPECT_EQ(brain->playerControllerPartner, hero->get<playerController>());
    EXPECT_TRUE(walker->targetIsFriendly);
    // The partner is let go within the call, without a frame between, so no frame sees one
    // character as both partner and enemy.
    brain->addEnemy(hero);
    EXPECT_FALSE(brain->partner);
    EXPECT_FALSE(brain->playerControllerPartner);
}

} // namespace
} // namespace game
