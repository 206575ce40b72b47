/*
 * Walks a guard in and out of a trigger zone and checks when the zone makes him invisible to other
 * brains. The zone keeps a record for a character inside and writes the motor's visible flag,
 * which `seen` reads back. Detection is played by the watcher, a bare faction member to which
 * tests add or remove the guard by hand. The last test leaves the hiding aside and edits the
 * zone's polygon.
 */
#include "ai/ai_on_floor.h"
#include "ai/factions/character_faction_manager.h"
#include "ai/hiding/hide_from_enemies_system.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace game {
namespace {

/// A zone 4 m square at z = 10, a guard who walks into it, and a watcher of the player's faction.
class HidingZone : public AIOnFloor {
protected:
    // The formatter prints a bool as `true` or `false`, which is valid JSON as it stands.
    void openZone(bool needToCrouch) {
        open(fmt::format(R"({{"name": "Zone", "position": [0, 1, 10], "components": {{
                "BoxCollider": {{"trigger": true, "size": [4, 2, 4]}},
                "hideFromEnemiesSystem": {{"layerToCharacters": ["Enemy"], "characterNeedToCrouch": {}}}}}}},
            {{"name": "Watcher", "position": [0, 0, 30], "components": {{
                "characterFactionManager": {{"factionName": "Player", "factionIndex": 0}}}}}})",
                         needToCrouch));
        zone = at("Zone")->get<hideFromEnemiesSystem>();
        watcher = at("Watcher")->get<characterFactionManager>();
        step();
    }
    void goIn() {
        // The zone reaches from z = 8 to 12, so this is its middle. The frames after the move let
        // the trigger report him.
        guard->setPosition({0, 0, 10});
        step(2);
    }
    void goOut() {
        guard->setPosition({0, 0, 0});
        step(2);
    }
    bool seen() const { return motor->isCharacterVisibleToAI(); }

    Ref<hideFromEnemiesSystem> zone;
    Ref<characterFactionManager> watcher;
};

TEST_F(HidingZone, HidesInEveryFrameInsideAndShowsOnLeaving) {
    openZone(false);
    goIn();
    ASSERT_EQ(zone->hiddenCharacterInfoList.size(), 1);
    EXPECT_FALSE(seen());
    motor->setVisibleToAIState(true); // Whatever made it visible, the zone hides it again.
    // Even a guard held as detected is hidden again at the next frame, as this zone does not ask
    // for crouching.
    watcher->addDetectedEnemyFromFaction(guard);
    step();
    EXPECT_FALSE(seen());
    goOut();
    EXPECT_TRUE(seen());
    EXPECT_TRUE(zone->hiddenCharacterInfoList.empty());
}

TEST_F(HidingZone, AskingToCrouchShowsOneWhoStandsAndHidesOneWhoCrouches) {
    openZone(true);
    goIn();
    // He is recorded although he stands in plain view. The record is what lets the zone notice
    // later that he crouches.
    ASSERT_EQ(zone->hiddenCharacterInfoList.size(), 1);
    EXPECT_TRUE(seen()) << "standing";
    EXPECT_FALSE(zone->hiddenCharacterInfoList[0].canBeHidden);
    motor->crouch();
    ASSERT_TRUE(motor->isCrouching());
    step();
    EXPECT_FALSE(seen());
}

TEST_F(HidingZone, ACroucherWhoIsSpottedShowsAtTheNextCheckUntilNoEnemyHoldsHim) {
    openZone(true);
    goIn();
    motor->crouch();
    step();
    ASSERT_FALSE(seen());
    watcher->addDetectedEnemyFromFaction(guard);
    motor->setVisibleToAIState(true); // The brain that spots him does this.
    // While he crouches, a spotted guard is looked at again at this interval, so the wait is a
    // little longer than one.
    stepSeconds(zone->checkIfCharacterCanBeHiddenAgainRate + 0.1f);
    EXPECT_TRUE(seen());
    // A further second shows that time alone does not hide him as long as the watcher holds him.
    stepSeconds(1);
    EXPECT_TRUE(seen()) << "while he is held as detected";
    watcher->removeDetectedEnemyFromFaction(guard);
    // One frame suffices once he is no longer held.
    step();
    EXPECT_FALSE(seen());
}

TEST_F(HidingZone, KeepsOneRecordForTwoCollidersAndEndsItAtTheFirstToLeave) {
    openZone(false);
    const auto second = guard->add<SphereCollider>();
    // Low in the body and inside the zone, so two colliders of one character enter together.
    second->setCenter({0, 0.4f, 0});
    second->setRadius(0.3f);
    goIn();
    EXPECT_EQ(zone->hiddenCharacterInfoList.size(), 1);
    // Moves just this collider 20 m back, out of the zone, while the guard and his body stay where
    // they are.
    second->setCenter({0, 0.4f, -20});
    step(2);
    EXPECT_TRUE(zone->hiddenCharacterInfoList.empty()) << "though the body is still inside";
    EXPECT_TRUE(seen());
}

TEST_F(HidingZone, ForgetsACharacterThatIsGone) {
    openZone(false);
    goIn();
    // Removed at once, so the zone is left with a record of a character that no longer exists and
    // has to drop it.
    destroyNow(at("Guard"));
    step();
    EXPECT_TRUE(zone->hiddenCharacterInfoList.empty());
}

TEST_F(HidingZone, LeavesWhatHasNoMotorAlone) {
    openZone(false);
    // The crate is on the layer the zone listens to, so it is the missing motor and not the layer
    // that keeps it out.
    make(R"({"name": "Crate", "layer": "Enemy", "position": [0, 0.5, 10],
        "components": {"BoxCollider": {}, "RigidBody": {"kinematic": true}}})");
    step(2);
    EXPECT_TRUE(zone->hiddenCharacterInfoList.empty());
}

TEST_F(HidingZone, AuthoringBuildsAFlatTriggerFromThePolygon) {
    openZone(false);
    zone->newPositionOffset = {3, 0};
    // -1 appends, while an index inserts after that vertex. After `addNewVertex(0)` the new one is
    // at place 1, and its name, "002", counts from one.
    zone->addNewVertex(-1);
    zone->addNewVertex(-1);
    zone->addNewVertex(0);
    EXPECT_EQ(zone->vertexPosition[1]->name(), "002");
    EXPECT_TRUE(isNear(zone->vertexPosition[1]->localPosition(), Vec3::zero)) << "an insert starts where its vertex is";
    // The inserted vertex is moved off the others, since three corners on one line would enclose
    // no area.
    zone->vertexPosition[1]->setLocalPosition({0, 3, 0});
    zone->vertexPosition[2]->setLocalPosition({3, 0, 0});
    zone->triggerLayer = "Ignore Raycast";
    zone->createTileElement();
    ASSERT_TRUE(zone->wallRenderer);
    EXPECT_EQ(zone->wallRenderer->layer(), ignoreRaycastLayer);
    // Three corners make one triangle, hence three indices.
    EXPECT_EQ(zone->mainMeshRenderer->mesh->indices.size(), 3u);
    EXPECT_FALSE(zone->mainMeshRenderer->isEnabled());
    zone->removeAllVertex();
    EXPECT_TRUE(zone->vertexPosition.empty());
}

} // namespace
} // namespace game
