/*
 * Plays named clips on a plain object without a state machine, and checks the transforms,
 * component fields and active flags they drive, the events they send and the errors for faulty
 * clip content. Each test gets a door whose leaf moves 4 m in one second, so its x tells the
 * clip's time. The last test goes below the player to the rig, where a pose is added, finished as
 * a layer and then written.
 */
#include "animation_test.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/rig.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Clips : public GameTest {
protected:
    Clips() {
        writeContent("animation/clips/door.json", R"({
          "open": {"ease": "linear",
                   "tracks": {"Leaf:position": [[0, [0, 0, 0]], [1, [4, 0, 0]]],
                              "Leaf:rotation": [[0, [0, 0, 0]], [1, [0, 360, 0]]],
                              "ClipListener.color": [[0, "#000000"], [1, "#ff000000"]],
                              "Lamp:active": [[0, false], [0.9, true]]},
                   "events": [{"time": 0, "call": "hear", "argument": "shut"},
                              {"time": 1, "call": "hear", "argument": "wide"}]},
          "jam": {"loop": true, "length": 1, "tracks": {"Leaf:position": [[0, [-2, 0, 0]]]}}
        })");
        door = make(R"({"components": {"ClipPlayer": {"clips": ["door/open", "door/jam"]}, "ClipListener": {}},
                        "children": [{"name": "Leaf"}, {"name": "Lamp"}]})");
        player = door->get<ClipPlayer>();
    }

    float leafX() { return door->find("Leaf")->localPosition().x; }

    Ref<SceneObject> door;
    Ref<ClipPlayer> player;
};

TEST_F(Clips, PlayDrivesPosesAndFieldsAndLeavesTheLastPose) {
    for (int frame = 0; frame < 45; ++frame) {
        // Asking again in every frame must not restart the clip, and an unknown name must not
        // disturb it.
        player->play("open");
        player->play("unknown");
        step();
    }
    EXPECT_NEAR(leafX(), 3, 1e-3);
    // The end keys 0 and 360 are the same orientation, so 270 at 0.75 s can only come from
    // blending the angles themselves.
    EXPECT_EQ(door->find("Leaf")->localRotation(), Quat::euler(0, 270, 0));
    // The last key has red 1 and alpha 0, so three quarters of the way gives 0.75 and 0.25.
    EXPECT_EQ(door->get<ClipListener>()->color, (Color{0.75f, 0, 0, 0.25f}));
    EXPECT_FALSE(door->find("Lamp")->isActive());

    step(20);
    EXPECT_FALSE(player->isPlaying());
    // The time goes back to 0 at the end, but the object keeps the final pose.
    EXPECT_EQ(player->time("open"), 0);
    EXPECT_EQ(leafX(), 4);
    EXPECT_TRUE(door->find("Lamp")->isActive());
    EXPECT_THAT(door->get<ClipListener>()->heard, ElementsAre("shut", "wide"));
}

TEST_F(Clips, ANegativeSpeedPlaysBackToTheStart) {
    player->setSpeed("open", -2);
    player->setNormalizedTime("open", 1);
    player->crossFade("open");
    step(15);
    // 15 frames at double speed take 0.5 s off the end, which leaves the leaf halfway. This also
    // shows that the fade keeps the time set beforehand.
    EXPECT_NEAR(leafX(), 2, 1e-3);
    step(17);
    EXPECT_FALSE(player->isPlaying("open"));
    EXPECT_EQ(leafX(), 0);
    EXPECT_EQ(player->speed("open"), -2);
    EXPECT_THAT(door->get<ClipListener>()->heard, ElementsAre("wide", "shut"));
}

TEST_F(Clips, ACrossFadeEasesOverAndHidingStops) {
    player->play("open");
    step(30);
    player->crossFade("jam", 1);
    step(15);
    // Three quarters of 2 and one quarter of -2 make 1, so "open" counts with the pose it had when
    // the fade began, not with where it would be by now.
    EXPECT_NEAR(leafX(), 1, 1e-3);
    step(200);
    EXPECT_EQ(leafX(), -2);
    EXPECT_TRUE(player->isPlaying("jam"));

    player->startClip = "open";
    door->setActive(false);
    EXPECT_FALSE(player->isPlaying());
    step();
    door->setActive(true);
    step(15);
    // Showing the door again plays the start clip from its beginning: 0.25 s of 4 m/s.
    EXPECT_NEAR(leafX(), 1, 1e-3);
}

TEST_F(Clips, MistakesNameTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Leaf:spin": [[0, 1]])", "Leaf:spin: expected position"},
        {R"("Lantern.color": [[0, 1]])", "unknown component type \"Lantern\""},
        {R"("ClipPlayer.startClip": [[0, 1]])", "can be animated"},
        {R"("scale": [[1, 1], [0, 2]])", "out of order"},
        {R"("scale": [[0, 1e60]])", "not finite"},
        {R"("scale": [])", "no keys"}};
    for (const auto& [track, reason] : cases) {
        relaunch();
        // Doubled braces are literal ones for fmt; the single pair inside them takes the track.
        writeContent("animation/clips/bad.json", fmt::format(R"({{"clip": {{"tracks": {{{}}}}}}})", track));
        const std::string error = contentErrorOf([] { Asset<AnimationClip>::load("bad/clip"); });
        EXPECT_THAT(error, HasSubstr("animation/clips/bad.json: clip: "));
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

// All rigs build their layers in the same sums, one rig at a time. What one that a fault stopped half way had added
// must not reach the next one's pose.
TEST_F(Clips, ALayerLeftHalfBuiltReachesNoOtherRig) {
    const Asset<AnimationClip> jam = Asset<AnimationClip>::load("door/jam");
    const Ref<SceneObject> other = make(R"({"children": [{"name": "Leaf"}]})");
    Rig stopped(door);
    // Adds a pose but never finishes the layer, and so leaves its part in the shared sums.
    stopped.add(*jam, 0, 1);
    Rig next(other);
    next.add(*jam, 0, 1);
    next.finishLayer();
    next.write(0);
    EXPECT_EQ(other->find("Leaf")->localPosition(), (Vec3{-2, 0, 0}));
}

} // namespace
} // namespace platform
