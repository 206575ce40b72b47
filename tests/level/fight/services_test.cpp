// The fight's input, sound and cameras, each on its own.

#include "frontend/game_manager1.h"
#include "level/audio/audio_player.h"
#include "level/audio/global_audio_player.h"
#include "level/cameras/cam_shake.h"
#include "level/input/input_manager.h"
#include "level/input/ui_joystick.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/selectable.h"
#include "support/fight_test.h"

namespace game {
namespace {

using FightServices = FightTest;

// Each row gives a key sequence, the frames allotted to each press and the number of double taps
// expected. Two D presses count at 14 frames each but no longer at 19, so the time limit lies
// between. In D, W, D the two D presses come close together, yet the W between them breaks the
// pair.
TEST_F(FightServices, ADoubleTapIsTheSameKeyTwiceInQuickSuccession) {
    const auto input = spawn("resources/InputManager")->get<InputManager>();
    step();
    EXPECT_EQ(input->inputType, INPUTTYPE::TOUCHSCREEN);
    input->inputType = INPUTTYPE::KEYBOARD;
    int doubleTaps = 0;
    InputManager::onInputEvent().subscribe(input, [](const std::string&, BUTTONSTATE) {});
    // Adding the flag to an int counts only the calls that report a second tap; ordinary direction
    // events add zero.
    InputManager::onDirectionInputEvent().subscribe(input, [&](Vec2, bool twice) { doubleTaps += twice; });

    for (const auto& [keys, frames, expected] : {std::tuple{"DD", 14, 1}, {"DD", 19, 0}, {"DWD", 2, 0}}) {
        doubleTaps = 0;
        // The idle second keeps rows apart. Without it the last D of one row could pair with the
        // first D of the next.
        step(60);
        for (const char key : std::string(keys))
            press({key}, frames);
        EXPECT_EQ(doubleTaps, expected) << keys << " " << frames;
    }
}

TEST_F(FightServices, TheStickComesToTheThumbButNotUnderTheButtons) {
    settings.touch = true;
    relaunch();
    openArena("", InputDevice::touch);
    const Ref<SceneObject> stick = findWithTag("JoyStick");
    drive("touch 0 down 400 300");
    step(2);
    drive("touch 0 move 340 300");
    step(30);
    // The stick stays where the finger came down, at 400, although the finger has since moved to
    // 340. The 60 pixels between them are what steers the fighter.
    EXPECT_TRUE(isNear(stick->position(), {400, 300, 0}));
    EXPECT_GT(place().x, 1);

    // Let go in mid-punch, when the fighter does not listen.
    bot->press("Punch");
    drive("touch 0 up 340 300");
    stepSeconds(1);
    const Vec3 stopped = place();
    bot->press("Jump");
    stepSeconds(2);
    // A direction left over from the drag would carry the jump sideways, so the fighter must land
    // where it stopped.
    EXPECT_TRUE(isNear(place(), stopped, 0.05f));
    // The Punch and Jump presses must not have drawn the stick away from its last place.
    EXPECT_TRUE(isNear(stick->position(), {400, 300, 0}));
}

TEST_F(FightServices, EachDirectionPressMovesAMenusSelectionByOneButton) {
    openArena(R"(, {"template": "ui/canvas", "name": "Menu", "children": [{
        "template": "ui/button", "name": "$name", "with": {"at": [0, "$y"]},
        "components": {"UIButtonEvents": {"selectOnStart": "$first"}},
        "each": [{"name": "One", "y": 100, "first": true}, {"name": "Two", "y": 0, "first": false},
                 {"name": "Three", "y": -100, "first": false}]}]})");
    // The selection starts on One through selectOnStart. S and DownArrow both go down and W goes
    // up, so the path is One, Two, One, Two, Three, and a press that moved two buttons would show
    // at once.
    for (const auto& [key, selected] : {std::pair{"S", "Two"}, {"W", "One"}, {"DownArrow", "Two"}, {"S", "Three"}}) {
        press(key);
        step(3);
        EXPECT_EQ(Selection::current()->name(), selected) << key;
    }
}

TEST_F(FightServices, PositionedSoundsKeepTheirPauseAndLeaveNothingBehind) {
    const Ref<SceneObject> player = make(R"({"components": {"SoundSource": {}, "AudioPlayer": {"AudioList": [
        {"name": "Blow", "clip": ["punch"], "MinTimeBetweenCall": 0.5}, {"name": "Nothing"}]}}})");
    stepSeconds(1);
    for (const char* name : {"Blow", "Blow", "Nothing", "Unknown", ""})
        GlobalAudioPlayer::PlaySFXAtPosition(name, {1, 2, 3});
    GlobalAudioPlayer::PlaySFX("Nothing");
    // Five calls leave a single child. The second Blow falls within the 0.5 second pause, Nothing
    // has no clip, and the last two names are not in the list.
    ASSERT_EQ(player->children().size(), 1);
    EXPECT_TRUE(player->children()[0]->get<SoundSource>()->isPlaying());
    // Two seconds outlast the pause as well, so the next Blow can only be held back by the volume.
    stepSeconds(2);

    GameManager1::values().sound_volume = 0;
    GlobalAudioPlayer::PlaySFXAtPosition("Blow", {});
    GlobalAudioPlayer::PlayMusic("Blow");
    // This checks two things: the first sound's object has gone after playing, and a call at zero
    // volume adds none.
    EXPECT_TRUE(player->children().empty());
    EXPECT_TRUE(findObject("Music")->get<SoundSource>()->isPlaying());
}

TEST_F(FightServices, TheCameraJumpsToTheFighterAndAShakeLastsItsTimeSquared) {
    openObjects(R"([{"name": "Fighter", "tag": "Player", "position": [5, 1, 0]},
        {"name": "Rig", "components": {"CameraFollow": {}}, "children": [{"name": "Eye", "components": {
            "CamShake": {"camShakeX": [[0, 1]], "camShakeY": [[0, 1]], "camShakeZ": [[0, 1]]}}}]}])");
    step();
    // One frame is enough to reach the offset of 0, 2, 10 from the fighter; a camera that eased in
    // from the origin would still be on its way.
    EXPECT_TRUE(isNear(at("Rig")->position(), {5, 3, 10}));
    EXPECT_TRUE(isNear(at("Rig")->eulerAngles(), {3.818f, 180, 0}, 0.01f));

    at("Rig/Eye")->get<CamShake>()->Shake(0.2f);
    step(13);
    // The curves are a constant 1, so the offset on each axis is simply the 0.2 given to Shake. It
    // still holds after 13 frames and must be exactly zero four frames later.
    EXPECT_TRUE(isNear(at("Rig/Eye")->localPosition(), Vec3::one * 0.2f));
    step(4);
    EXPECT_EQ(at("Rig/Eye")->localPosition(), Vec3::zero);
}

TEST_F(FightServices, TheCameraSettlesAtItsOffsetFromTheFighterAtAnyFrameRate) {
    openObjects(R"([{"name": "Fighter", "tag": "Player", "position": [5, 1, 0]},
        {"name": "Rig", "components": {"CameraFollow": {"AdditionalOffset": [1, 0.5, -2]}}}])");
    step();
    // AdditionalOffset is added to the usual 0, 2, 10. From the fighter at 5, 1, 0 that gives 5 +
    // 0 + 1, 1 + 2 + 0.5 and 0 + 10 - 2.
    EXPECT_TRUE(isNear(at("Rig")->position(), {6, 3.5f, 8}));
    // The fighter walks off, and the camera follows at 60 and then at 30 frames a second.
    for (const auto& [frameTime, fighterX] : {std::pair{1.0f / 60, 0.0f}, {1.0f / 30, 5.0f}}) {
        at("Fighter")->setPosition({fighterX, 1, 0});
        // Both rates cover the same five seconds, as 300 frames and then as 150, so smoothing that
        // depended on the frame count would come out differently.
        for (int frame = 0; frame < roundToInt(5 / frameTime); ++frame)
            world->runFrame(frameTime);
        EXPECT_TRUE(isNear(at("Rig")->position(), {fighterX + 1, 3.5f, 8}, 0.01f));
    }
}

TEST_F(FightServices, TheRunnerWearsTheChosenSkin) {
    // Entries count from zero, so 1 picks the second one. The first is empty and would leave
    // hero_1's own mesh in place. The choice has to be stored before the runner is made, because
    // no frame runs before the checks.
    Preferences::setInt("character_sel_1", 1);
    const Ref<SceneObject> runner = make(R"({"model": "hero_1", "components": {"RunningCharacterTextureHandler": {
        "MeshesOfPlayer_Body": ["**/Body Mesh"],
        "PlayersInfo": [{}, {"MaterialsOfPlayer_Body": "hero_2#Body Mesh", "bodyMesh": "hero_2#Body Mesh"}]}}})");
    const auto body = runner->find("**/Body Mesh")->get<SkinnedRenderer>();
    EXPECT_EQ(body->mesh, Asset<Mesh>::load("hero_2#Body Mesh"));
    EXPECT_EQ(body->materials[0], Asset<Material>::load("hero_2#Body Mesh"));
}

} // namespace
} // namespace game
