/*
 * Drives the player away from direct control of the own body: by taking over a crate or a
 * character at a distance, and by walking to clicked points. The two possession tests share one
 * routine, which compares the positions of hero, target and camera before, during and after the
 * takeover. The click test waits for the walker to drop its target before it uses what it has
 * reached, then leaves the mode and walks by key again.
 */
#include "movement/point_and_click/player_nav_mesh_system.h"
#include "movement/remote/override_element_control_system.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

class RemotePlay : public YardPlayerTest {
protected:
    /// Takes what is straight ahead, runs it forward, jumps and lets go.
    void possess(const std::string& path) {
        const Ref<SceneObject> target = station->find(path);
        const auto remote = hero->get<overrideElementControlSystem>();
        // The camera's parent is remembered because the takeover moves the camera to the target;
        // letting go must hang it back here.
        const Ref<Transform> home = eye->parent();
        const Vec3 heroStart = hero->position();
        const Vec3 start = target->position();
        drive("mouse by 0 -30");
        step(30);
        press("R");
        ASSERT_TRUE(stepUntil([&] { return remote->usingOverride; }, 3));

        press("W", 70);
        EXPECT_GT(target->position().z, start.z + 3);
        EXPECT_NEAR(distance(eye->position(), target->position()), 4.7f, 0.5f);
        press("Space", 20);
        EXPECT_GT(target->position().y, start.y + 0.8f);
        // The keys moved the target alone: the hero's body has stayed where it stood.
        EXPECT_TRUE(isNear(hero->position(), heroStart, 0.1f));
        step(60);

        press("Backspace");
        // Waits for the hero's own components to run again, since the keys pressed below must
        // reach the hero.
        ASSERT_TRUE(stepUntil([&] { return !remote->playerComponentsPaused; }, 4));
        EXPECT_EQ(eye->parent(), home);
        step(60);
        const Vec3 left = target->position();
        press("S", 40);
        EXPECT_LT(hero->position().z, heroStart.z - 1);
        // The released target may settle a little, but must no longer answer the keys.
        EXPECT_TRUE(isNear(target->position(), left, 0.3f));
    }
};

TEST_F(RemotePlay, PossessesACrate) {
    openStation("Remote Control", {-3.5f, 0, -5});
    possess("Crate");
}

TEST_F(RemotePlay, PossessesACharacter) {
    openStation("Remote Control", {3.5f, 0, -5});
    possess("Stand-in/Character");
}

TEST_F(RemotePlay, ClicksRoundAWallUsesASwitchAndLeaves) {
    openStation("Point And Click", {0, 0, -7});
    const auto walker = hero->get<playerNavMeshSystem>();
    // The walker clears its target on arrival, so an empty target means the walk is over.
    const auto arrives = [&] { return stepUntil([&] { return !walker->targetToReach; }); };
    click(station->position() + Vec3{0, 0, 2});
    ASSERT_TRUE(arrives());
    EXPECT_TRUE(isNear(station->pointToLocal(hero->position()), {0, 0, 2}, 0.7f));

    click(station->find("Switch")->position() + Vec3::up);
    EXPECT_EQ(walker->elementNameText->text, "Lamp switch");
    // The name shows as soon as the switch is clicked, the use button only once the walker is
    // there.
    EXPECT_FALSE(walker->startUseDeviceButton->isActive());
    ASSERT_TRUE(arrives());
    EXPECT_EQ(walker->startUseDeviceButtonText->text, "Turn on");
    tap(walker->startUseDeviceButton->path());
    EXPECT_TRUE(station->find("Lamp")->isActive());
    EXPECT_EQ(walker->startUseDeviceButtonText->text, "Turn off");

    step(60);
    click(station->position() + Vec3{12.5f, 0, 5});
    // Walking to this point ends the click mode, which also locks the cursor again for the mouse
    // look.
    ASSERT_TRUE(stepUntil([&] { return !walker->playerNavMeshEnabled; }));
    EXPECT_TRUE(Input::cursorLocked());
    stepSeconds(1.5f);
    const Vec3 left = hero->position();
    press("W", 40);
    EXPECT_GT(hero->position().z, left.z + 1);
}

} // namespace
} // namespace game
