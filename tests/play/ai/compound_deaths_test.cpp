#include "ai/allies/friend_list_manager.h"
#include "ai/brain/find_objectives_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "damage/combat/close_combat_system.h"
#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "platform/animation/animator.h"
#include "support/range_player_test.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {
namespace {

/// The compound's computer characters dying, and the ally fighting, played by keys and mouse.
class CompoundDeaths : public RangePlayerTest {
protected:
    CompoundDeaths() {
        sceneName = "compound";
        openAtTheStart();
        guard = at("Guards/Yard Guard/Character");
        ally = at("People/Ally/Character");
        car = at("Car");
        carBody = car->find("Body");
        seats = car->get<IKDrivingSystem>();
        hero->get<health>()->invincible = true; // Set-up: whoever is fought fights back.
        step();
    }
    /// The hips of a character's body, which a ragdoll carries.
    static Ref<Transform> hipsOf(Ref<SceneObject> character) { return character->get<ragdollActivator>()->getRootMotion(); }
    /// Gives the ally an order from the player's ally menu.
    void order(const std::string& button) {
        tap("Players/Player 1/Managers/Canvas/Player HUD/Allies Button");
        step(5);
        tap("Players/Player 1/Managers/Canvas/Allies/List/New Friend List Element 1/" + button);
        step(3);
        tap("Players/Player 1/Managers/Canvas/Player HUD/Allies Button");
        step(2);
    }
    /// Walks at the ally until he takes the player for his partner.
    void joinTheAlly() {
        hero->setPosition(ally->position() + Vec3{-5, 0, 0});
        hero->lookAt(ally->position());
        step(2);
        drive("key W down");
        ASSERT_TRUE(stepUntil([&] { return ally->get<findObjectivesSystem>()->partner == hero; }, 3));
        drive("key W up");
        step();
    }
    /// The player stands by the car's door and gets in by the use key.
    void getIntoTheCar() {
        hero->setPosition(carBody->pointToWorld({-2, 0, 0}));
        step(2);
        press("E");
        ASSERT_TRUE(stepUntil([&] { return carBody->get<vehicleHUDManager>()->isVehicleBeingDriven(); }, 2));
    }
    /// The player, with the pistol his own, stands that many metres ahead of the yard guard; the others are sent off.
    void faceTheYardGuardAlone(float metres) {
        arms->enableWeaponByName("Pistol");
        at("Guards/Dock Guard/Character")->setPosition({26, 0, 22});
        ally->setPosition({26, 0, 18});
        hero->setPosition(guard->position() - guard->forward() * metres);
        hero->lookAt(guard->position());
        step(2);
    }
    /// Fires round after round at the chest of `target`, aimed again each time, until he is dead; gives the rounds.
    int shootDead(Ref<SceneObject> target) {
        draw("Pistol");
        aim("Pistol");
        const auto life = target->get<health>();
        const auto chest = target->find("Model")->get<Animator>()->bone(HumanBone::Chest);
        int rounds = 0;
        for (; rounds < 40 && !life->dead; ++rounds) {
            EXPECT_TRUE(aimAt(chest->position()));
            press("Mouse0");
            stepSeconds(0.25f);
        }
        drive("key Mouse1 up");
        step();
        return rounds;
    }

    Ref<SceneObject> guard;
    Ref<SceneObject> ally;
    Ref<SceneObject> car;
    Ref<SceneObject> carBody;
    Ref<IKDrivingSystem> seats;
};

TEST_F(CompoundDeaths, AGuardShotDeadFallsAndLiesStillNeitherFiringNorWalkingNorSeen) {
    faceTheYardGuardAlone(8);
    const auto life = guard->get<health>();
    const float damage = firing("Pistol")->weaponSettings.projectileDamage;
    const int rounds = shootDead(guard);
    ASSERT_TRUE(life->dead);
    EXPECT_GE(rounds, std::ceil(life->maxhealthAmount / damage)) << "his health over the pistol's damage, a round each";

    const auto body = guard->get<ragdollActivator>();
    EXPECT_EQ(body->currentState, ragdollActivator::ragdollState::ragdolled) << "he falls limp";
    EXPECT_FALSE(guard->hasTag("enemy")) << "no one's target any more";
    EXPECT_FALSE(guard->find("Vision Cone")->isActive()) << "his field of view goes from the ground";
    stepSeconds(2);
    drive("shot {}guard_fallen.png", testing::TempDir());
    const Vec3 lying = hipsOf(guard)->position();
    EXPECT_LT(lying.y, 0.5f) << "on the ground";
    const float lastShot = guard->get<playerWeaponsManager>()->getLastTimeFired();
    // The player walks round him, in his sight if he had any.
    drive("key D down");
    stepSeconds(4);
    drive("key D up");
    EXPECT_LT(distance(hipsOf(guard)->position(), lying), 0.1f) << "he stays where he fell";
    EXPECT_EQ(guard->get<playerWeaponsManager>()->getLastTimeFired(), lastShot) << "and fires no more";
    EXPECT_TRUE(guard->get<findObjectivesSystem>()->paused);
    EXPECT_TRUE(guard->get<AINavMesh>()->navMeshPaused);
    EXPECT_EQ(body->currentState, ragdollActivator::ragdollState::ragdolled) << "nothing gets him up";
    EXPECT_EQ(drive("stats")["faults"], 0);
}

// Shot from 10 m as he comes on, the yard guard loses the pistol's whole damage to every round and nothing more: no
// armour, no spot that softens it, no round lost on the way. Six hits leave him standing, since his health takes
// more than twelve, a clip and a reload, and the one that empties it drops him.
TEST_F(CompoundDeaths, EveryPistolRoundFromTenMetresTakesItsDamageFromTheYardGuard) {
    faceTheYardGuardAlone(10);
    const auto life = guard->get<health>();
    const float damage = firing("Pistol")->weaponSettings.projectileDamage;
    const int roundsToStopHim = static_cast<int>(std::ceil(life->maxhealthAmount / damage));
    draw("Pistol");
    aim("Pistol");
    const auto chest = guard->find("Model")->get<Animator>()->bone(HumanBone::Chest);
    const auto pistol = firing("Pistol");
    for (int round = 1; round <= roundsToStopHim; ++round) {
        const float before = life->healthAmount;
        // A clip of twelve: the pistol reloads by itself once it is empty.
        ASSERT_TRUE(stepUntil([&] { return !pistol->reloading; }, 4)) << "round " << round;
        ASSERT_TRUE(aimAt(chest->position()));
        press("Mouse0");
        stepSeconds(0.25f);
        EXPECT_EQ(before - life->healthAmount, std::min(damage, before)) << "round " << round;
        EXPECT_EQ(life->dead, round == roundsToStopHim) << "round " << round;
        if (round == 6) {
            EXPECT_GT(life->healthAmount, 0) << "six hits leave him standing";
        }
    }
}

TEST_F(CompoundDeaths, AKnockedDownGuardLiesThinkingOfNothingThenGetsUpAndWalksHisRoundAgain) {
    hero->setPosition({-20, 0, -22}); // Set-up: out of everyone's sight.
    const auto body = guard->get<ragdollActivator>();
    body->pushCharacter({0, 3, 6}); // Set-up: the powers that push are played on their own.
    step();
    EXPECT_EQ(body->playerState, ragdollActivator::healthState::fallen);
    EXPECT_TRUE(guard->get<findObjectivesSystem>()->paused);
    EXPECT_TRUE(guard->get<AINavMesh>()->navMeshPaused);
    // He lies still for timeToGetUp, then the get-up runs its blend and its delay.
    ASSERT_TRUE(stepUntil([&] { return body->canMove; }, 8)) << "he gets up";
    EXPECT_EQ(body->playerState, ragdollActivator::healthState::alive);
    EXPECT_FALSE(guard->get<findObjectivesSystem>()->paused);
    EXPECT_FALSE(guard->get<AINavMesh>()->navMeshPaused);
    const Vec3 risen = guard->position();
    stepSeconds(4);
    EXPECT_GT(distance(guard->position(), risen), 1) << "back on his round";
    EXPECT_EQ(drive("stats")["faults"], 0);
}

TEST_F(CompoundDeaths, TheAllyToldToAttackClosesInAndHurtsTheBrawlerWithHisFists) {
    for (const char* other : {"Guards/Yard Guard/Character", "Guards/Dock Guard/Character"})
        at(other)->setPosition({26, 0, 22}); // Set-up: only the brawler is there to fight.
    joinTheAlly();
    const auto brawler = at("People/Brawler/Character");
    brawler->get<findObjectivesSystem>()->pauseAction(true); // Set-up: he takes the blows and gives none back.
    brawler->setPosition(hero->position() + Vec3{0, 0, 5});
    step(2);
    const auto life = brawler->get<health>();
    const float full = life->healthAmount;
    order("Attack");
    ASSERT_EQ(ally->get<AINavMesh>()->currentTarget, brawler) << "the enemy nearest to the player";
    const auto fists = ally->get<closeCombatSystem>();
    ASSERT_TRUE(stepUntil([&] { return life->healthAmount < full; }, 8))
        << "he closes within " << ally->get<findObjectivesSystem>()->minDistanceToMelee << " m and strikes";
    const float blow = full - life->healthAmount;
    EXPECT_TRUE(blow == fists->defaultArmHitDamage || blow == fists->defaultLegHitDamage) << blow;
    EXPECT_EQ(drive("stats")["faults"], 0);
}

TEST_F(CompoundDeaths, AGuardStopsShootingAtTheAllyWhoDiesAndTheDeadAllyIsNoFollower) {
    joinTheAlly();
    const auto list = hero->get<friendListManager>();
    ASSERT_EQ(list->friendsList.size(), 1);
    // The ally, told to wait, is put before the yard guard.
    order("Wait");
    ally->setPosition({-12, 0, -18});
    guard->setPosition(ally->position() + Vec3{0, 0, 4});
    guard->lookAt(ally->position());
    const auto guardsBrain = guard->get<findObjectivesSystem>();
    ASSERT_TRUE(stepUntil([&] { return guardsBrain->enemies.contains(ally); }, 6)) << "the guard fights him";
    drive("call \"People/Ally/Character\" health killCharacter"); // Set-up: how he dies is played above.
    step();
    const auto guardsArms = guard->get<playerWeaponsManager>();
    EXPECT_TRUE(stepUntil([&] { return !guardsBrain->enemies.contains(ally); }, 1)) << "the guard drops him";
    stepSeconds(1);
    const float lastShot = guardsArms->getLastTimeFired();
    stepSeconds(2);
    EXPECT_EQ(guardsArms->getLastTimeFired(), lastShot) << "and fires at him no more";
    EXPECT_TRUE(list->friendsList.empty()) << "he leaves the player's followers";
    EXPECT_EQ(drive("stats")["faults"], 0);
}

// A follower boards when his partner drives off; one who lies boards nothing, and is not taken for seated.
TEST_F(CompoundDeaths, TheDeadFollowerRidesWithNoOneAndLiesStillWhenThePlayerGetsOutAgain) {
    joinTheAlly();
    drive("call \"People/Ally/Character\" health killCharacter"); // Set-up: how he dies is played above.
    step();
    getIntoTheCar();
    stepSeconds(4);
    EXPECT_FALSE(seats->getPassengerSceneObjectList().contains(ally));
    EXPECT_FALSE(ally->get<findObjectivesSystem>()->characterOnVehicle);
    const Vec3 lying = hipsOf(ally)->position();
    press("E");
    ASSERT_TRUE(stepUntil([&] { return !carBody->get<vehicleHUDManager>()->isVehicleBeingDriven(); }, 2));
    stepSeconds(2);
    EXPECT_TRUE(ally->get<AINavMesh>()->navMeshPaused) << "getting off a car he never got on wakes nothing";
    EXPECT_LT(distance(hipsOf(ally)->position(), lying), 0.1f);
    EXPECT_EQ(drive("stats")["faults"], 0);
}

TEST_F(CompoundDeaths, AFollowerKnockedDownAsThePlayerDrivesOffBoardsOnceHeIsUp) {
    joinTheAlly();
    const auto body = ally->get<ragdollActivator>();
    body->pushCharacter({0, 3, 6}); // Set-up: the powers that push are played on their own.
    step();
    getIntoTheCar();
    ASSERT_EQ(body->playerState, ragdollActivator::healthState::fallen) << "still down as the car starts";
    ASSERT_TRUE(stepUntil([&] { return body->canMove; }, 8)) << "he gets up";
    EXPECT_TRUE(stepUntil([&] { return seats->getPassengerSceneObjectList().contains(ally); }, 10));
    EXPECT_EQ(drive("stats")["faults"], 0);
}

// The car shields whoever sits in it; destroyed, it puts its passengers out and kills them.
TEST_F(CompoundDeaths, TheAllyAboardACarThatIsDestroyedIsPutOutDeadAndLiesWhereHeFell) {
    joinTheAlly();
    getIntoTheCar();
    ASSERT_TRUE(stepUntil([&] { return seats->getPassengerSceneObjectList().contains(ally); }, 10));
    const auto life = ally->get<health>();
    life->takeHealth(life->maxhealthAmount);
    EXPECT_FALSE(life->dead) << "the car shields him";
    drive("call Car/Body vehicleHUDManager destroyVehicle"); // Set-up: how a car is wrecked is played on its own.
    step();
    EXPECT_FALSE(seats->getPassengerSceneObjectList().contains(ally)) << "put out";
    EXPECT_TRUE(life->dead);
    EXPECT_FALSE(ally->isInside(car));
    EXPECT_TRUE(hero->get<friendListManager>()->friendsList.empty());
    stepSeconds(2);
    const Vec3 lying = hipsOf(ally)->position();
    stepSeconds(3);
    // The wreck that he lies against may still nudge him; walking, he would be metres away.
    EXPECT_LT(distance(hipsOf(ally)->position(), lying), 0.5f) << "he stays where he fell";
    EXPECT_EQ(ally->get<ragdollActivator>()->currentState, ragdollActivator::ragdollState::ragdolled);
    EXPECT_TRUE(ally->get<AINavMesh>()->navMeshPaused) << "leaving the wreck wakes nothing";
    EXPECT_EQ(drive("stats")["faults"], 0);
}

} // namespace
} // namespace game
