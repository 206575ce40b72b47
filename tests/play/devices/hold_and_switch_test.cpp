/*
 * Checks a wheel worked by one button that is told apart by how long it is held, and a desk whose
 * switches show the frame time and turn the footsteps off. The constructor opens the station and
 * finds the wheel and its two delay systems, so a test starts with the hero already placed. Hold
 * lengths are derived from the delays set in the scene, not fixed here.
 */
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/helpers/action_input_delay_system.h"
#include "platform/physics/collider.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

/// The yard's station of the big wheel, its post and its desk of options.
class HoldAndSwitch : public YardPlayerTest {
protected:
    HoldAndSwitch() {
        // Has to come first, as the lookups below search the station it opens.
        openStation("Hold and Switch", {-1, 0, -6.5f}, 2);
        spin = station->find("Wheel/Spin");
        hold = station->find("Post/Hold")->get<actionInputDelaySystem>();
        quickTap = station->find("Post/Tap")->get<actionInputDelaySystem>();
    }

    /// Degrees that the wheel turns in half a second.
    float turnInHalfASecond() {
        // Compares the up directions, so the result has no sign: a wheel at 20 degrees a second
        // gives 10 either way, and one at rest gives 0.
        const Vec3 before = spin->up();
        stepSeconds(0.5f);
        return angleBetween(before, spin->up());
    }
    /// Holds the button for that long, then lets it go.
    void holdFor(const std::string& button, float seconds) {
        // `button` is the driver's own wording, "key E" or "pad button 3", so one helper serves
        // both devices.
        drive("{} down", button);
        stepSeconds(seconds);
        drive("{} up", button);
        step(2);
    }

    Ref<SceneObject> spin;
    Ref<actionInputDelaySystem> hold, quickTap;
};

TEST_F(HoldAndSwitch, AHeldButtonTurnsTheWheelATapStopsItAndTheCabinsHangUpright) {
    // Falls between the two delays, which needs the hold's delay to exceed the tap's by more than
    // 0.2 s.
    holdFor("key E", quickTap->actionDelay + 0.2f);
    EXPECT_EQ(turnInHalfASecond(), 0) << "too long for a tap, too short for a hold";
    holdFor("key E", hold->actionDelay + 0.3f);
    EXPECT_GT(turnInHalfASecond(), 5);
    for (int arm = 1; arm <= 6; ++arm) {
        const Ref<SceneObject> cabin = spin->find(fmt::format("Arm {}/Cabin", arm));
        // Up and forward are both compared, since up alone would miss a turn about the vertical.
        EXPECT_TRUE(isNear(cabin->up(), Vec3::up, 1e-4f) && isNear(cabin->forward(), Vec3::forward, 1e-4f)) << arm;
    }
    EXPECT_FALSE(isNear(spin->find("Arm 1")->up(), Vec3::up, 0.01f)) << "while its arm has turned";

    holdFor("key E", quickTap->actionDelay / 2);
    EXPECT_EQ(turnInHalfASecond(), 0) << "the tap stopped it";

    holdFor("pad button 3", hold->actionDelay + 0.3f);
    EXPECT_GT(turnInHalfASecond(), 5) << "the pad's use button too";
    // Stops the wheel again, so that the 0 at the end means the last hold did not start it.
    holdFor("pad button 3", quickTap->actionDelay / 2);

    // Away from the post the button only uses devices.
    hero->setPosition(station->pointToWorld({-1, 0, -10}));
    stepSeconds(0.5f);
    holdFor("key E", hold->actionDelay + 0.3f);
    EXPECT_EQ(turnInHalfASecond(), 0);
}

// The read-out averages real frames: a tenth of each new one, from nothing when it is shown.
TEST_F(HoldAndSwitch, TheDeskShowsTheFrameTimeInRealTimeAndSwitchesTheFootstepsByTheMouse) {
    hero->setPosition(station->pointToWorld({-7, 0, -4.6f}));
    stepSeconds(1);
    press("E");
    stepSeconds(1.5f);
    const Ref<SceneObject> readOut = at("Players/Player 1/Managers/Canvas/Frame Time");
    const Ref<Collider> foot = hero->get<footStepManager>()->leftFootCollider;
    // Full paths from the scene's root, as `at` and `tap` are given.
    const std::string options = station->path() + "/Desk/Screen/Options/";
    const Ref<ScrollBar> frameTime = at(options + "Frame time/Switch")->get<ScrollBar>();
    ASSERT_EQ(frameTime->value(), 0) << "the frame time starts hidden";
    ASSERT_FALSE(readOut->isActive());
    ASSERT_EQ(at(options + "Footsteps/Switch")->get<ScrollBar>()->value(), 1);

    tap(options + "Frame time/Switch");
    ASSERT_TRUE(readOut->isActive());
    const Ref<Text> text = readOut->get<Text>();
    ASSERT_TRUE(stepUntil([&] { return !text->text.empty(); }, 1));
    EXPECT_EQ(text->text, "1.7 ms (600)") << "a tenth of a driver's frame of 1/60 s, ten times its rate";
    // The start from nothing fades by a tenth a frame: after 120 frames 0.9^120, about 0.000003,
    // is left, so the text shows the true 16.7 ms.
    stepSeconds(2);
    EXPECT_EQ(text->text, "16.7 ms (60)");
    tap(options + "Footsteps/Switch");
    step(2);
    EXPECT_FALSE(foot->isEnabled());

    press("E");
    stepSeconds(1.5f);
    press("B");
    stepSeconds(1);
    // Without slowed time the unchanged text would prove nothing, so this is asserted first.
    ASSERT_LT(float(drive("stats")["timeScale"]), 1);
    EXPECT_EQ(text->text, "16.7 ms (60)") << "bullet time slows the world, not the frames";
}

} // namespace
} // namespace game
