#include "operation_play.h"

#include "ai/navigation/ai_nav_mesh.h"
#include "ai/brain/find_objectives_system.h"
#include "platform/physics/collider.h"

#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

// Quitting at the save and starting again from the same data folder: the title page's Continue opens the operation
// in the vault, in front of the console, with what the player carried. A save keeps no mission's progress, so the
// console's zone starts the getaway, and the doors' releases let him out to win it.
TEST_F(Operation, AfterQuittingAtTheSaveContinueStartsTheGetawayInTheVaultAndTheGameIsWon) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    const int weaponsAtTheSave = bot->hero->get<playerWeaponsManager>()->getNumberOfWeaponsAvailable();
    ASSERT_NO_FATAL_FAILURE(continueTheSavedGame());
    picture("continued");
    EXPECT_FALSE(at("Title Card")->isActive()) << "and not with the one that says how to begin outside the fence";
    EXPECT_TRUE(isNear(bot->hero->position(), at("Strongroom/Save Station/Spot")->position(), 0.05f));
    EXPECT_EQ(bot->hero->get<playerWeaponsManager>()->getNumberOfWeaponsAvailable(), weaponsAtTheSave);
    EXPECT_FALSE(bot->mission->objectiveInProcess) << "the night shift is not told again";
    ASSERT_TRUE(missionAt("Getaway")->objectiveInProcess) << "the player starts in the console's zone";
    EXPECT_EQ(marked(), std::set<std::string>{"Body"});

    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    ASSERT_NO_FATAL_FAILURE(takeTheCar());
    ASSERT_NO_FATAL_FAILURE(driveOut());
}

// Out by another line than the bot's: at a run along the front of the strongroom and up its west side, where a guard
// stands at the warehouse's corner, a wait beside him, and on to the car. He is stopped and sees no one, so that
// nobody fights: the scout, who sees him, keeps to the player, and gets into the car beside him.
TEST_F(Operation, AContinuedGameLeftByTheWestSidePastAGuardKeepsTheScoutWithThePlayerToTheCar) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(continueTheSavedGame());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());

    const Ref<SceneObject> guard = at("Guards/Yard Guard/Character");
    guard->get<AINavMesh>()->pauseAI(true);
    guard->get<findObjectivesSystem>()->pauseAction(true);
    const Bounds warehouse = at("Grounds/Warehouse[1]")->get<Collider>()->bounds();
    guard->setPosition({warehouse.max.x - 1, 0, warehouse.min.z - 1});

    const Ref<SceneObject> scout = at("Strongroom/Scout/Character");
    const float sight = scout->find("Vision")->get<SphereCollider>()->radius();
    const auto following = scout->get<AINavMesh>();
    float nearestGuard = std::numeric_limits<float>::infinity();
    std::set<std::string> otherTargets;
    const auto watch = [&] {
        nearestGuard = std::min(nearestGuard, distance(scout->position(), guard->position()));
        if (following->currentTarget && following->currentTarget != bot->hero)
            otherTargets.insert(following->currentTarget->path());
    };
    bot->watch(watch);
    constexpr float wait = 3; // s
    ASSERT_NO_FATAL_FAILURE(runUpTheWestSide(wait));
    watch();
    ASSERT_NO_FATAL_FAILURE(takeTheCar());
    bot->watch(nullptr);
    EXPECT_LT(nearestGuard, sight) << "the guard was within the scout's sight";
    EXPECT_EQ(otherTargets, std::set<std::string>{}) << "the scout followed no one but the player";
    ASSERT_NO_FATAL_FAILURE(driveOut());
}

} // namespace
} // namespace game
