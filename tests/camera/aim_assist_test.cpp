/*
 * Checks which target the camera's aim assist picks, how long it holds on to it and how it turns
 * toward it. Most tests work on four tagged enemies placed around the player and change one
 * setting of the rig at a time. A search is started through setLookAtTargetState or through the
 * player's own input, and the two differ in when they end. The last test repeats the essentials in
 * a scene for two players, whose canvas is drawn by a camera.
 */
#include "hud/outline_object_system.h"
#include "platform/ui/widget.h"
#include "support/rig_test.h"

namespace game {
namespace {

class AimAssistTest : public RigTest {
protected:
    AimAssistTest() {
        // Each enemy fails in its own way: Near is close but far to the side, Behind is out of
        // view and Too far is 40 m off. Ahead lies nearest to the middle of the view.
        open(R"({"name": "$name", "tag": "enemy", "position": "$at", "each": [
                    {"name": "Near", "at": [-3, 1, 2]}, {"name": "Ahead", "at": [2, 1, 12]},
                    {"name": "Behind", "at": [0, 1, -8]}, {"name": "Too far", "at": [0, 1, 40]}]})");
    }

    // Switching the assist off again makes each call a new search and also drops a limit that was
    // set for the assist.
    std::string found() {
        rig->setLookAtTargetState(true, nullptr);
        const std::string name = rig->isPlayerLookingAtTarget() ? rig->targetToLook->name() : "";
        rig->setLookAtTargetState(false, nullptr);
        return name;
    }
};

TEST_F(AimAssistTest, TheSearchKeepsToItsSettings) {
    EXPECT_EQ(found(), "Ahead");
    rig->setMaxDistanceToCameraCenter(true, 20);
    EXPECT_EQ(found(), "");
    EXPECT_EQ(found(), "Ahead"); // The limit went with the assist.

    rig->checkObstaclesToTarget = true;
    // The box spans x 0 to 2 around z 6. A line from the origin to Ahead at [2, 1, 12] passes x 1
    // there, so Ahead is hidden and Near is next.
    make(R"({"position": [1, 1, 6], "components": {"BoxCollider": {"size": [2, 4, 1]}}})");
    EXPECT_EQ(found(), "Near");

    destroyNow(at("Near"));
    EXPECT_EQ(found(), "");
    // With neither the screen nor its middle counting, distance decides, and Behind is 8 m away
    // against 40.
    rig->lookOnlyIfTargetOnScreen = rig->getClosestToCameraCenter = false;
    EXPECT_EQ(found(), "Behind");
}

TEST_F(AimAssistTest, EndsWithItsTargetOrAfterATimeUnlessThePlayerAsked) {
    rig->setLookAtTargetState(true, nullptr);
    stepSeconds(rig->timeToStopAimAssist + 0.1f);
    EXPECT_FALSE(rig->isPlayerLookingAtTarget());

    // A target the player asked for outlasts the time limit and goes only when the target itself
    // does.
    rig->inputLookAtTarget();
    stepSeconds(3);
    EXPECT_TRUE(rig->lookAtTargetIcon->isActive());
    destroyNow(rig->targetToLook);
    step();
    EXPECT_FALSE(rig->lookAtTargetIcon->isActive());

    // The player's request is over, and does not keep the next one going.
    rig->setLookAtTargetState(true, at("Near"));
    stepSeconds(rig->timeToStopAimAssist + 0.1f);
    EXPECT_FALSE(rig->isPlayerLookingAtTarget());
}

TEST_F(AimAssistTest, PrefersAListedWeakSpotAndOutlinesTheWholeTarget) {
    const Ref<SceneObject> guard = make(R"({"tag": "enemy", "position": [0.5, 0, 6],
        "components": {"outlineObjectSystem": {}, "health": {"placeToShoot": "Chest", "settings": {"useHealthSlider": false},
            "advancedSettings": {"weakSpots": [{"name": "Head", "spotTransform": "Head"}]}}},
        "children": [{"name": "Chest", "position": [0, 0.4, 0]}, {"name": "Head", "position": [0, 1.7, 0]}]})");
    rig->useObjectToGrabFoundShader = rig->lookAtBodyPartsOnCharacters = true;
    EXPECT_EQ(found(), "Chest");
    // The search has already ended its assist, so the outline must be gone again.
    EXPECT_FALSE(guard->get<outlineObjectSystem>()->isOutlineActive());
    rig->bodyPartsToLook = {"Head"};
    EXPECT_EQ(found(), "Head");
    rig->inputLookAtTarget();
    EXPECT_TRUE(guard->get<outlineObjectSystem>()->isOutlineActive());
}

TEST_F(AimAssistTest, AMarkerCountsWithoutATag) {
    make(R"({"name": "Lever", "position": [0.5, 0.3, 5], "layer": "Ignore Raycast",
             "components": {"SphereCollider": {"trigger": true}, "pointToLook": {}}})");
    step();
    rig->pointToLookComponentsLayer = LayerMask::only(ignoreRaycastLayer);
    EXPECT_EQ(found(), "Ahead");
    // The right layer alone was not enough above; this switch is what lets an untagged marker in.
    rig->searchPointToLookComponents = true;
    EXPECT_EQ(found(), "Lever");
}

TEST_F(AimAssistTest, TurnsAtItsSpeedUntilWithinHalfADegreeThenAtTheCloserOne) {
    rig->lookCloserAtTargetSpeed = 0; // So that the turn stops where the closer speed takes over.
    rig->inputLookAtTarget();
    ASSERT_EQ(rig->targetToLook, at("Ahead"));
    step();
    EXPECT_GT(rig->currentLockedCameraAngle, 2);
    stepSeconds(2);
    EXPECT_LE(rig->currentLockedCameraAngle, 0.5f);
    EXPECT_GT(rig->currentLockedCameraAngle, 0.01f);
    // The turn has stopped short of the target, between 0.01 and 0.5 degrees. Standing still for
    // 30 more steps shows that the closer speed, here zero, has taken over.
    const Quat held = eye->rotation();
    step(30);
    EXPECT_LT(angleBetween(eye->rotation(), held), 0.01f);
}

using SplitScreenAimTest = RigTest;

TEST_F(SplitScreenAimTest, TheFlickAndTheIconWorkOnACameraCanvas) {
    openScene("two_players");
    findPlayer();
    step(30);
    ASSERT_TRUE(rig->isUsingScreenSpaceCamera());
    std::vector<Ref<SceneObject>> row;
    for (float x : {-2, 0, 2}) {
        row.push_back(make(R"({"tag": "enemy"})"));
        // Placing the row in the camera's own space puts the second enemy straight ahead,
        // whichever way the scene has the player facing.
        row.back()->setPosition(eye->pointToWorld({x, 0, 10}));
    }
    rig->lookAtTargetSpeed = rig->lookCloserAtTargetSpeed = 0; // So that the icon leaves the middle.
    rig->inputLookAtTarget();
    EXPECT_EQ(rig->targetToLook, row[1]);
    // A flick to the right has to pass the target on to the right-hand neighbour, row[2].
    moveMouse(30, 0);
    EXPECT_GT(rig->currentAxisValuesMagnitude, rig->minimumCameraDragToChangeTargetToLook);
    step(3);
    EXPECT_EQ(rig->targetToLook, row[2]);
    EXPECT_LT(distance(rig->lookAtTargetIcon->get<Widget>()->screenRect().center(),
                       rig->mainCamera->worldToScreen(row[2]->position()).xy()),
              2);
}

} // namespace
} // namespace game
