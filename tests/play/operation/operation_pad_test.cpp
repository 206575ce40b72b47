#include "operation_play.h"

#include "map/map_system.h"
#include "platform/render/camera.h"
#include "platform/ui/widget.h"
#include "weapons/wheel/weapon_list_manager.h"

namespace game {
namespace {

// By pad alone: the left stick walks, Y talks, takes things up and uses devices, the handler's lines and the save
// menu are walked by the d-pad and A, the keypad's keys are pressed by the cursor that the camera stick moves and X
// clicks, and the left stick drives the car.
TEST_F(Operation, ByPadTheBotIsBriefedGetsInFreesTheScoutSavesAndDrivesOutWithHim) {
    playBy(InputDevice::pad);
    ASSERT_NO_FATAL_FAILURE(getIn());
    picture("pad_inside");
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    ASSERT_NO_FATAL_FAILURE(takeTheCar());
    ASSERT_NO_FATAL_FAILURE(driveOut());
}

// The pad's cursor is drawn by the keypad itself: its pointer stands over the key that X would press, before the
// screen and not hidden behind it, on every key in turn.
TEST_F(Operation, ByPadTheKeypadsPointerShowsOverTheKeyThatTheCursorIsOn) {
    playBy(InputDevice::pad);
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_TRUE(bot->walkTo({-14, 0, -12}, 1.5f)) << "by the quiet west side";
    ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 0.8f));
    stepSeconds(1); // the camera's way to the keypad
    const Ref<SceneObject> screen = at("Strongroom/Keypad/Screen");
    const Ref<SceneObject> pointer = screen->find("Pointer");
    const Vec3 eye = Camera::main()->object->position();
    for (const char* name : {"1", "5", "9", "0"}) {
        const Ref<SceneObject> key = screen->find(std::string("Keys/") + name);
        bot->pointAt(key);
        EXPECT_TRUE(key->get<Widget>()->containsScreenPoint(Camera::main()->worldToScreen(pointer->position()).xy()))
            << "over " << name;
        EXPECT_GT(dot(pointer->position() - key->position(), eye - key->position()), 0) << "before " << name;
    }
    picture("pad_keypad_pointer");
}

// D-pad down closes the open weapons wheel, and on the open wheel it does nothing else: it also opens the map, whose
// action the player's list tests after the wheel's, so the same push that closed the wheel opened the map, and the
// map held the player's menu, so that d-pad right no longer changed the mode.
TEST_F(Operation, ByPadDownOnTheCrossClosesTheWheelAndOpensNoMap) {
    playBy(InputDevice::pad);
    ASSERT_NO_FATAL_FAILURE(getIn());
    const auto push = [&](int button) {
        drive("pad button {} down", button);
        step(3);
        drive("pad button {} up", button);
        step(2);
    };
    const int dPadUp = 12, dPadDown = 13;
    const auto wheel = at("Players/Player 1/Managers/Canvas/Weapons Wheel")->get<weaponListManager>();
    const auto map = at("Players/Player 1/Managers")->get<mapSystem>();
    push(dPadUp);
    ASSERT_TRUE(wheel->selectingWeapon);
    push(dPadDown);
    EXPECT_FALSE(wheel->selectingWeapon);
    stepSeconds(1);
    EXPECT_FALSE(map->mapOpened);
    picture("pad_wheel_closed");
    push(dPadDown);
    EXPECT_TRUE(map->mapOpened) << "the next push opens it";
}

// The wheel keeps to itself only the push that closes it: A, pressed in the same frame and held, is still held for
// the hero's actions, while the push, which also opens the map, reads as up until it is let go.
TEST_F(Operation, ByPadTheWheelHoldsBackOnlyThePushThatClosesIt) {
    playBy(InputDevice::pad);
    ASSERT_NO_FATAL_FAILURE(getIn());
    const Key a = padKey(1, PadButton::a), dPadDown = padKey(1, PadButton::down);
    const auto wheel = at("Players/Player 1/Managers/Canvas/Weapons Wheel")->get<weaponListManager>();
    drive("pad button 12 down");
    step(3);
    drive("pad button 12 up");
    step(2);
    ASSERT_TRUE(wheel->selectingWeapon);
    for (const Key button : {dPadDown, a})
        drive("pad button {} down", padButtonNumber(button));
    step();
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_TRUE(Input::held(a));
    EXPECT_FALSE(Input::held(dPadDown));
    stepSeconds(0.5f);
    EXPECT_TRUE(Input::held(a)) << "until it is let go";
    for (const Key button : {dPadDown, a})
        drive("pad button {} up", padButtonNumber(button));
    step(2);
    EXPECT_FALSE(at("Players/Player 1/Managers")->get<mapSystem>()->mapOpened);
}

// The pointer is the pad's cursor: by keys and mouse, and by touch, none stands over a key, where the "5" at the
// screen's middle looked chosen.
TEST_F(Operation, ByKeysOrTouchTheKeypadShowsNoPadPointer) {
    for (const InputDevice other : {InputDevice::keyboardAndMouse, InputDevice::touch}) {
        playBy(other);
        ASSERT_NO_FATAL_FAILURE(getIn());
        ASSERT_TRUE(bot->walkTo({-14, 0, -12}, 1.5f)) << "by the quiet west side";
        ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 0.8f));
        stepSeconds(1); // the camera's way to the keypad
        EXPECT_FALSE(at("Strongroom/Keypad/Screen/Pointer")->isActive());
        picture(other == InputDevice::touch ? "touch_keypad_no_pointer" : "keys_keypad_no_pointer");
    }
}

} // namespace
} // namespace game
