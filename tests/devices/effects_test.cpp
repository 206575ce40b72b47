/*
 * Checks small effect components: beeps that speed up, objects that end on a timer, fades, colour
 * changes and sounds raised by contact. Tests make objects from JSON, start or adjust their
 * components and step the clock to the moments that matter. A Ref reads false once its object is
 * gone, so the references themselves show what has been destroyed.
 */
#include "devices/effects/audio_clip_bip.h"
#include "devices/effects/change_object_colors.h"
#include "devices/effects/destroy_scene_object.h"
#include "devices/effects/fade_object.h"
#include "devices/effects/play_sound_on_trigger_enter.h"
#include "support/game_test.h"

namespace game {
namespace {

using Effects = GameTest;

TEST_F(Effects, BeepsComeFasterAndHigherUntilTheirTimeHasRunOutForGood) {
    // Time passes before the bomb exists, so its beeps must count from its own creation and not
    // from the start of the clock.
    stepSeconds(2);
    const Ref<SceneObject> bomb = make(R"({"components": {"SoundSource": {}, "audioClipBip": {
        "playTime": 1.4, "playRate": 1, "increasePlayRateSpeed": 0.35, "increasePitchSpeed": 0.1}}})");
    const Ref<SoundSource> source = bomb->get<SoundSource>();
    List<float> beeps;
    for (int frame = 0; frame < 180; ++frame) {
        const float pitch = source->pitch;
        step();
        // Each beep raises the pitch, so a rise between two frames marks the time of one.
        if (source->pitch > pitch) beeps.add(Clock::now());
    }
    ASSERT_GE(beeps.size(), 5);
    EXPECT_NEAR(beeps[0], 2, 0.03f);
    int index = 0;
    // The interval starts at 1 and loses 0.35 with each beep: 0.65, then 0.3, then -0.05, which is
    // held at 0.1.
    for (const float interval : {0.65f, 0.3f, 0.1f, 0.1f}) {
        EXPECT_NEAR(beeps[index + 1] - beeps[index], interval, 0.02f);
        ++index;
    }
    // Beeps at 0, 0.65, 0.95, 1.05 and on by 0.1 put the last at about 1.45, just past the play
    // time of 1.4.
    EXPECT_NEAR(beeps.last() - beeps[0], 1.46f, 0.07f);

    bomb->get<audioClipBip>()->disableBip();
    bomb->get<audioClipBip>()->increasePlayTime(5);
    stepSeconds(2);
    EXPECT_EQ(source->pitch, 1);
}

TEST_F(Effects, AShortLivedObjectGoesWithItsTimerOrWhenHidden) {
    const auto shortLived = [&] { return make(R"({"components": {"destroySceneObject": {}}})"); };
    const Ref<SceneObject> plain = shortLived(), longer = shortLived(), stopped = shortLived(), hidden = shortLived();
    longer->get<destroySceneObject>()->setTimer(1);
    step();
    stopped->get<destroySceneObject>()->stopDestroyObjectRoutine();
    hidden->setActive(false);
    // The checks fall at about 0.5, 0.7 and 1.1 s. The plain object ends between the first two,
    // the one set to 1 s between the last two, and the stopped one outlives them.
    stepSeconds(0.5f);
    EXPECT_TRUE(plain && !hidden);
    stepSeconds(0.2f);
    EXPECT_TRUE(!plain && longer);
    stepSeconds(0.4f);
    EXPECT_TRUE(!longer && stopped);
}

TEST_F(Effects, AFadeLeavesTheSharedMaterialAloneAndEndsItsObject) {
    const Ref<SceneObject> print = make(R"({"components": {"fadeObject": {}},
        "children": [{"components": {"MeshRenderer": {"materials": ["glow"]}}}]})");
    print->get<fadeObject>()->activeVanish(2);
    // At speed 2 the alpha falls by 2 a second, from 1 to 0.5 after 0.25 s and to nothing after
    // 0.5 s.
    stepSeconds(0.25f);
    EXPECT_NEAR(print->getInChildren<Renderer>()->materialAt(0).color.a, 0.5f, 0.04f);
    EXPECT_EQ(Asset<Material>::load("glow")->color.a, 1);
    stepSeconds(0.3f);
    EXPECT_FALSE(print);
}

TEST_F(Effects, ColoursComeBackAndStay) {
    const Ref<SceneObject> thing = make(R"({"components": {"changeObjectColors": {}, "MeshRenderer": {}}})");
    const Asset<Material> material = thing->get<Renderer>()->ownMaterial();
    thing->get<changeObjectColors>()->setCurrentColors({material}, {Color::black});
    step(10);
    EXPECT_TRUE(material->color.r > 0.5f && material->color.r < 1);
    stepSeconds(10);
    EXPECT_EQ(material->color, Color::black);
}

TEST_F(Effects, ATriggerSoundsForItsTagsAndABodyOnContact) {
    const auto gate = make(R"({"components": {"BoxCollider": {"trigger": true, "size": [9, 1, 9]}, "SoundSource": {},
        "playSoundOnTriggerEnter": {"mainAudioSource": ".", "soundToPlay": "checkpoint", "tagListToCheck": ["Player"]}}})")
                          ->get<playSoundOnTriggerEnter>();
    make(R"({"position": [0, -3, 0], "components": {"BoxCollider": {"size": [9, 1, 9]}}})");
    const auto stone = make(R"({"position": [3, 2, 0], "components": {"SphereCollider": {}, "RigidBody": {},
        "SoundSource": {"clip": "hit_stone"}, "playSoundOnCollision": {}}})");
    EXPECT_TRUE(stepUntil([&] { return gate->playingSound || stone->get<SoundSource>()->isPlaying(); }, 2));
    // The gate spans heights from -0.5 to 0.5 and the top of the floor lies at -2.5. Below -1.5
    // the stone has therefore fallen through the gate without setting it off, and the sound is
    // that of its own contact.
    EXPECT_LT(stone->position().y, -1.5f);
    EXPECT_FALSE(gate->playingSound);

    make(R"({"tag": "Player", "position": [0, 2, 0], "components": {"SphereCollider": {}, "RigidBody": {}}})");
    EXPECT_TRUE(stepUntil([&] { return gate->mainAudioSource->isPlaying(); }, 1));
    EXPECT_TRUE(stepUntil([&] { return !gate->playingSound; }, 5)) << "ready for the next one";
}

} // namespace
} // namespace game
