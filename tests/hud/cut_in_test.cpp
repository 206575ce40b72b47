/*
 * Checks how a cut-in pauses a player, borrows his camera and gives both back. With cameraIsMoved
 * set, pauseOrPlayPlayerComponents(true) detaches the camera, the test moves it as a scene would,
 * and resetCameraPosition brings it home and lets the player go on. The constructor records the
 * camera's parent and local position beforehand, as the state to which it has to return.
 */
#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A player on a floor, and a cut-in bound to him that lends the camera to the scene.
class CutIn : public GameTest {
protected:
    CutIn() {
        openObjects(R"([{"template": "managers"}, {"template": "player/players", "children": [
            {"template": "player/player", "name": "Player 1"}]},
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
            {"name": "Cut In", "components": {"pauseOrResumePlayerControllerAndCameraSystem": {
                "assignPlayerManually": true, "currentPlayer": "/Players/Player 1/Character", "cameraIsMoved": true,
                "resetCameraPositionSpeed": 10}}}])");
        // A second of frames lets the player and the camera settle before the home place is
        // recorded. That place is local to the parent, so it holds wherever the player stands.
        step(60);
        cutIn = at("Cut In")->get<pauseOrResumePlayerControllerAndCameraSystem>();
        camera = cutIn->mainCamera;
        home = camera->parent();
        homePlace = camera->localPosition();
    }
    void sendCameraAway() { camera->setPosition(camera->position() + Vec3{6, 4, -3}); }

    Ref<pauseOrResumePlayerControllerAndCameraSystem> cutIn;
    Ref<Transform> camera, home;
    Vec3 homePlace;
};

TEST_F(CutIn, TheCameraLeavesAndFliesBackBeforeThePlayerPlaysOn) {
    const Vec3 before = camera->position();
    cutIn->pauseOrPlayPlayerComponents(true);
    EXPECT_FALSE(camera->parent()) << "detached";
    EXPECT_TRUE(isNear(camera->position(), before)) << "where it was in the world";
    EXPECT_FALSE(cutIn->playerControllerManager->canMove);
    // The camera has no parent by now, and this second pause must not store that as its home.
    cutIn->pauseOrPlayPlayerComponents(true);
    sendCameraAway();

    cutIn->resetCameraPosition();
    EXPECT_EQ(camera->parent(), home) << "a second pause kept the place it belongs to";
    // The parent is back at once, but the flight takes several frames. The player stays paused
    // until it ends, and canMove may follow a little later.
    step();
    EXPECT_FALSE(cutIn->playerControllerManager->canMove) << "still flying";
    ASSERT_TRUE(stepUntil([&] { return !cutIn->playerComponentsPaused; }, 3));
    EXPECT_TRUE(isNear(camera->localPosition(), homePlace));
    EXPECT_TRUE(stepUntil([&] { return cutIn->playerControllerManager->canMove; }, 1));
}

TEST_F(CutIn, WithNoSpeedTheCameraSnapsBackAtOnce) {
    cutIn->resetCameraPositionSpeed = 0;
    cutIn->pauseOrPlayPlayerComponents(true);
    sendCameraAway();
    // No frame is stepped after this: with speed 0, place and pause must be restored within the
    // call.
    cutIn->resetCameraPosition();
    EXPECT_EQ(camera->localPosition(), homePlace);
    EXPECT_FALSE(cutIn->playerComponentsPaused);
}

TEST_F(CutIn, WithoutAMovedCameraOnlyTheSceneResumes) {
    cutIn->cameraIsMoved = false;
    cutIn->pauseOrPlayPlayerComponents(true);
    EXPECT_EQ(camera->parent(), home);
    // The camera was not detached, so this call changes nothing and the pause lasts until it is
    // ended explicitly.
    cutIn->resetCameraPosition();
    EXPECT_TRUE(cutIn->playerComponentsPaused);
    cutIn->pauseOrPlayPlayerComponents(false);
    EXPECT_FALSE(cutIn->playerComponentsPaused);
}

TEST_F(CutIn, ThePauseButtonGoesAndComesBackWithTheHud) {
    const Ref<SceneObject> button = at("Players/Player 1/Managers/Menus/Pause Button");
    const Ref<SceneObject> hud = at("Players/Player 1/Managers/Canvas/Player HUD");
    // Asserted first, since a button that was never active would also pass the check during the
    // pause.
    ASSERT_TRUE(button->isActive());
    cutIn->pauseOrPlayPlayerComponents(true);
    step();
    EXPECT_FALSE(hud->isActive());
    EXPECT_FALSE(button->isActive());
    cutIn->pauseOrPlayPlayerComponents(false);
    step();
    EXPECT_TRUE(hud->isActive());
    EXPECT_TRUE(button->isActive());
}

} // namespace
} // namespace game
