/*
 * Checks the translation from SDL's events to the game's input. Events, made by hand or polled
 * from SDL, are handed to the app's SdlInput, and one step then makes them visible through Input.
 * The tests cover the key table, the turn from SDL's downward y to an upward one, cursor moves
 * caused by the game, and a virtual pad that is attached and detached.
 */
#include "platform/input/sdl_input.h"
#include "platform/input/sdl_keys.h"
#include "support/game_test.h"

#include <set>

namespace platform {
namespace {

class SdlInputTest : public GameTest {
protected:
    void frameWith(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events)
            appWide<SdlInput>().handle(event);
        step();
    }

    /// Passes on what SDL itself has to report.
    void pump() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            appWide<SdlInput>().handle(event);
        step();
    }
};

TEST_F(SdlInputTest, EveryKeyboardKeyCanBePressed) {
    std::set<Key> reached;
    // Walks all scancodes and collects the keys they lead to, so a key missing from the table
    // shows up by name.
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode)
        reached.insert(keyOfScancode(static_cast<SDL_Scancode>(scancode)));
    // Relies on the order of the enum: keyboard keys stand before Mouse0, and no scancode may lead
    // to a key from there on.
    for (const Key key : allKeys())
        EXPECT_EQ(reached.contains(key), key < Key::Mouse0) << keyName(key);

    // The set above would not notice two keys that are swapped; these pairs pin single places.
    const std::pair<SDL_Scancode, Key> endsOfRuns[] = {
        {SDL_SCANCODE_9, Key::Alpha9},     {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter}, {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_SLASH, Key::Slash},  {SDL_SCANCODE_BACKSLASH, Key::Backslash},  {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_ESCAPE, Key::Escape}};
    for (const auto& [scancode, key] : endsOfRuns)
        EXPECT_EQ(keyOfScancode(scancode), key);
}

TEST_F(SdlInputTest, PositionsCountFromTheBottomAndTextLastsAFrame) {
    frameWith({{.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 20, .xrel = 3, .yrel = 4}},
               {.text = {.type = SDL_TEXTINPUT, .text = "é"}}});
    // On a screen 720 high, y = 20 from the top is 700 from the bottom, and a motion of 4 downward
    // is -4.
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 700}));
    EXPECT_EQ(Input::mouseDelta(), (Vec2{3, -4}));
    EXPECT_EQ(Input::typedText(), "é");

    // Both ids have the same lower 32 bits, all zero, so cutting them to an int would make one
    // finger of two.
    frameWith({{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 0.25f}},
               {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 2LL << 40}}});
    ASSERT_EQ(Input::touches().size(), 2);
    // Finger positions are fractions of the screen: 0.5 * 1280 and (1 - 0.25) * 720.
    EXPECT_EQ(Input::touches()[0].position, (Vec2{640, 540}));
    EXPECT_EQ(Input::typedText(), "");
}

// Freeing the cursor for a device's screen, or moving it by the pad's stick, has SDL report the cursor's new place
// as a motion, with the whole way there as its delta, in that frame or the next. It is no move of the player's.
TEST_F(SdlInputTest, WhereTheGamePutTheCursorIsNoMoveOfTheMouse) {
    const SDL_Event farMotion{.motion = {.type = SDL_MOUSEMOTION, .x = 106, .y = 60, .xrel = 106, .yrel = 60}};
    // Makes the pad the device in use, which the cursor's motion could then wrongly change.
    postInput(KeyChange{padKey(0, PadButton::a), true});
    step();
    appWide<SdlInput>().cursorPlacedByGame();
    for (int frame = 0; frame < 2; ++frame) {
        frameWith({farMotion});
        EXPECT_EQ(Input::mousePosition(), (Vec2{106, 660})) << "the pointer is where it was put";
        EXPECT_EQ(Input::mouseDelta(), Vec2::zero) << frame;
        EXPECT_EQ(Input::lastDevice(), InputDevice::pad) << "the pad keeps its caps";
    }

    // The third such event is past the two frames of grace and counts as the player's.
    frameWith({farMotion});
    EXPECT_EQ(Input::mouseDelta(), (Vec2{106, -60})) << "after that, the mouse moves";
    EXPECT_EQ(Input::lastDevice(), InputDevice::keyboardAndMouse);
}

TEST_F(SdlInputTest, APadComesAndGoes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    pump();
    // Real pads on the machine may be listed too, so the test asks for at least one and later
    // compares counts.
    ASSERT_FALSE(Input::padNames().empty());

    // SDL finds a joystick by its instance only while it is open, so the pump above has to come
    // first.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    // The lowest value is the stick pushed fully up.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    pump();
    EXPECT_TRUE(Input::pressed(Key::PadButton7));
    EXPECT_FLOAT_EQ(Input::axis("Menu Y"), 1);

    const int connected = Input::padNames().size();
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(Input::padNames().size(), connected - 1);
    EXPECT_FALSE(Input::anyHeld());
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

} // namespace
} // namespace platform
