/*
 * Checks how a checkpoint manager creates, numbers, removes and selects its checkpoints, and when
 * a checkpoint's trigger responds. The manager keeps two lists, one of scene objects and one of
 * their checkpoint elements, which must stay parallel as checkpoints come and go.
 */
#include "inventory/checkpoints/checkpoint_system.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

using namespace game;

namespace {

class Checkpoints : public GameTest {
protected:
    Checkpoints() {
        manager = make(R"({"name": "Checkpoints", "components": {"checkpointSystem": {
            "checkPointTemplate": "@saves/checkpoint", "triggerScale": [3, 2, 3]}}})")
                      ->get<checkpointSystem>();
    }

    Ref<checkpointSystem> manager;
};

TEST_F(Checkpoints, AreNumberedAsTheyAreAddedAndKeepTheirNumbers) {
    for (int i = 0; i < 3; ++i)
        manager->addNewCheckpoint();
    EXPECT_EQ(manager->checkPointList[1]->name(), "Checkpoint 2");
    // The second checkpoint stands one unit forward of the manager, and the third takes its
    // collider size from triggerScale.
    EXPECT_TRUE(isNear(manager->checkPointList[1]->position(), manager->object->position() + Vec3::forward));
    EXPECT_EQ(manager->checkPointList[2]->get<BoxCollider>()->size(), Vec3(3, 2, 3));
    EXPECT_TRUE(manager->checkPoinElementtList[0]->checkpointManager == manager);

    manager->removeCheckpoint(0);
    ASSERT_EQ(manager->checkPoinElementtList.size(), 2);
    // Numbers are not reassigned after a removal, so index and number part: indices 0 and 1 now
    // hold checkpoints 2 and 3. Code that needs the number must read checkpointID rather than
    // derive it from the position in the list.
    EXPECT_EQ(manager->checkPoinElementtList[0]->checkpointID, 2);
    EXPECT_EQ(manager->checkPoinElementtList[1]->checkpointID, 3);
    manager->setCurrentCheckpointElement(manager->checkPointList[1]);
    EXPECT_EQ(manager->currentCheckpointElement->checkpointID, 3);
    manager->removeAllCheckpoints();
    EXPECT_TRUE(manager->checkPointList.empty() && manager->checkPoinElementtList.empty());
}

// Only a player, whose motor leads to a save menu, reaches a checkpoint; anything else that bears the tag leaves it
// unreached, as one of another tag does.
TEST_F(Checkpoints, AreReachedOnlyByAPlayer) {
    manager->addNewCheckpoint();
    const auto checkpoint = manager->checkPoinElementtList[0];
    const auto tagged = make(R"({"name": "Crate", "tag": "Player", "components": {"BoxCollider": {}}})");
    const auto other = make(R"({"name": "Ball", "tag": "enemy", "components": {"SphereCollider": {}}})");
    for (Ref<SceneObject> visitor : {tagged, other}) {
        // The handler is called directly, so the check does not depend on the trigger's collider,
        // which is still disabled this soon after creation.
        checkpoint->onTriggerEnter(visitor->get<Collider>());
        EXPECT_FALSE(checkpoint->checkpointAlreadyFound) << visitor->name();
    }
    EXPECT_FALSE(manager->thereIsLasCheckpoint());
}

TEST_F(Checkpoints, TheTriggerWaitsASecondAfterCreation) {
    manager->addNewCheckpoint();
    const auto trigger = manager->checkPointList[0]->get<BoxCollider>();
    EXPECT_FALSE(trigger->isEnabled());
    // The extra tenth carries the clock clearly past the one-second wait.
    stepSeconds(1.1f);
    EXPECT_TRUE(trigger->isEnabled());
}

} // namespace
