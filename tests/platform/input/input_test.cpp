/*
 * Checks how posted input turns into the state that a game reads each frame: keys, axes, mouse,
 * touches, pads and the device last used. Commands are text lines, or events given to postInput,
 * and take effect in the next step; the assertions then read the static Input functions. Much
 * depends on which frame a change lands in, since a press and a release of one key never share a
 * frame and later changes may have to wait. Tests that need another platform setting change it and
 * relaunch.
 */
#include "platform/input/input_event.h"
#include "support/play_test.h"

namespace platform {
namespace {

class InputTest : public PlayTest {
protected:
    /// Posts the commands within one frame, and runs it.
    void frameWith(std::initializer_list<const char*> commands) {
        for (const char* command : commands)
            driveLine(command);
        step();
    }

    /// "P" pressed, "H" held, "R" released.
    static std::string stateOf(Key key) {
        return std::string(Input::pressed(key) ? "P" : "") + (Input::held(key) ? "H" : "") +
               (Input::released(key) ? "R" : "");
    }
};

TEST_F(InputTest, EdgesLastOneFrame) {
    frameWith({"key Space down"});
    EXPECT_EQ(stateOf(Key::Space), "PH");
    EXPECT_TRUE(Input::anyPressed());
    step();
    EXPECT_EQ(stateOf(Key::Space), "H");
    EXPECT_FALSE(Input::anyPressed());
    frameWith({"key Space up"});
    EXPECT_EQ(stateOf(Key::Space), "R");
    step();
    EXPECT_EQ(stateOf(Key::Space), "");
    EXPECT_FALSE(Input::anyHeld());
    // A value that is no key at all must read as up, not reach outside the key states.
    EXPECT_EQ(stateOf(static_cast<Key>(-7)), "");
}

TEST_F(InputTest, ADoubleTapWithinOneFrameIsSpreadOutAndDelaysNoOtherKey) {
    // A's four changes need four frames, one each. B goes down in the first of them, although it
    // was posted after all of A's.
    frameWith({"key A down", "key A up", "key A down", "key A up", "key B down"});
    EXPECT_EQ(stateOf(Key::B), "PH");
    // The first round looks at the frame that frameWith has already run, so the step comes after
    // the check.
    for (const char* expected : {"PH", "R", "PH", "R", ""}) {
        EXPECT_EQ(stateOf(Key::A), expected);
        step();
    }
}

TEST_F(InputTest, AKeyHeldBackReadsAsUpUntilItHasBeenReleased) {
    frameWith({"key D down", "key Space down"});
    // Takes effect at once, within the frame of the press: its edge, its held state and its share
    // in the axis are gone before anything else reads them.
    Input::holdBack(Key::D);
    Input::holdBack(Key::W); // up, so left alone
    EXPECT_EQ(stateOf(Key::D), "");
    EXPECT_EQ(Input::rawAxis("Horizontal"), 0) << "the axis that it moved in this frame";
    EXPECT_EQ(Input::axis("Horizontal"), 0);
    EXPECT_EQ(stateOf(Key::Space), "PH") << "another key of the same frame";
    // D is still physically down here, yet nothing may count as held.
    frameWith({"key Space up"});
    EXPECT_FALSE(Input::anyHeld());
    // The release ends the holding back but is itself not shown, as no press was seen that it
    // could belong to.
    frameWith({"key D up"});
    EXPECT_EQ(stateOf(Key::D), "") << "its release";
    // W was up when it was held back, so this first press of it must not be swallowed.
    frameWith({"key D down", "key W down"});
    EXPECT_EQ(stateOf(Key::D), "PH");
    EXPECT_EQ(stateOf(Key::W), "PH");
    EXPECT_EQ(Input::rawAxis("Horizontal"), 1);
}

// A pad's button is read as that pad's and as any pad's; holding back either name holds back the one press.
TEST_F(InputTest, APadButtonHeldBackReadsAsUpUnderEachOfItsNames) {
    const Key anyPad = padKey(0, PadButton::a), firstPad = padKey(1, PadButton::a);
    for (const Key heldBack : {anyPad, firstPad}) {
        frameWith({"pad button 0 down"});
        // In the second round this also proves that the release ended the holding back of the
        // first.
        ASSERT_EQ(stateOf(firstPad), "PH");
        Input::holdBack(heldBack);
        EXPECT_EQ(stateOf(anyPad), "");
        EXPECT_EQ(stateOf(firstPad), "");
        frameWith({"pad button 0 up"});
        EXPECT_EQ(stateOf(firstPad), "") << "its release";
    }
}

TEST_F(InputTest, AQuickClickIsSeenWhereItHappened) {
    // The release has to wait for the second frame, and the motion posted after it waits too,
    // until the third. So press and release are both seen at (10, 20), and only then does the
    // mouse reach 10 + 300 = 310.
    frameWith({"mouse at 10 20", "key Mouse0 down", "key Mouse0 up", "mouse by 300 0"});
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
    EXPECT_TRUE(Input::touches().empty());
    step();
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
    step();
    EXPECT_EQ(Input::mousePosition(), (Vec2{310, 20}));
}

TEST_F(InputTest, KeyAxesEaseAlsoWhileFrozenAndReverseFromRest) {
    // With the game's time standing still, the easing must run on real time, or a menu in a paused
    // game would get no axis.
    Clock::setScale(0);
    frameWith({"key D down"});
    EXPECT_EQ(Input::rawAxis("Horizontal"), 1);
    // One frame gets the eased value off zero but not far, whereas the raw one jumps to 1.
    EXPECT_GT(Input::axis("Horizontal"), 0);
    EXPECT_LT(Input::axis("Horizontal"), 0.5f);
    stepSeconds(0.5f);
    EXPECT_EQ(Input::axis("Horizontal"), 1);
    // The axis was at 1. Already in this frame it is below 0, so it started again from 0 and did
    // not first ease back down.
    frameWith({"key D up", "key LeftArrow down"});
    EXPECT_LT(Input::axis("Horizontal"), 0);
    // Now both directions are held and cancel each other out.
    frameWith({"key D down"});
    stepSeconds(0.5f);
    EXPECT_EQ(Input::axis("Horizontal"), 0);
    EXPECT_THROW(Input::axis("Sideways"), Fault);
}

TEST_F(InputTest, MouseAxesSumOneFrameOfMotionAlsoWhenLocked) {
    Input::setCursorLocked(true);
    // The motions add up to (30, -5) and the axes give a tenth of that. A press between two
    // motions does not part them, as a release waiting for its frame would.
    frameWith({"mouse by 10 -5", "key Mouse0 down", "mouse by 20 0", "wheel -1"});
    EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::axis("Mouse Y"), -0.5f);
    EXPECT_LT(Input::axis("Mouse ScrollWheel"), 0);
    // A locked cursor reads as the middle of the 1280 by 720 screen, whatever the motion.
    EXPECT_EQ(Input::mousePosition(), (Vec2{640, 360}));
    step();
    EXPECT_EQ(Input::axis("Mouse X"), 0);
    EXPECT_EQ(Input::axis("Mouse ScrollWheel"), 0);
}

TEST_F(InputTest, PadAxesHaveTheirDirectionsAndRestAtExactlyZero) {
    // Each push is one command on the first pad. A stick pushed up reports -1 and reads as +1 on
    // the vertical axes, but not on "Mouse Y1". The trigger's 0.6 reads as 0.5, which fits a dead
    // zone of 0.2 with the rest stretched: (0.6 - 0.2) / (1 - 0.2). The last case shows that the
    // first pad does not move the second pad's axis.
    const struct {
        const char *push, *rest, *axis;
        float value;
    } cases[] = {
        {"pad axis 0 1", "pad axis 0 0", "Horizontal X1", 1},
        {"pad axis 1 -1", "pad axis 1 0.1", "Vertical Y1", 1},
        {"pad axis 3 1", "pad axis 3 0", "Mouse Y1", -1},
        {"pad axis 5 0.6", "pad axis 5 0.05", "Right Trigger 1", 0.5f},
        {"pad button 14 down", "pad button 14 up", "Left Trigger 1", 1},
        {"pad button 10 down", "pad button 10 up", "DPad X1", -1},
        {"pad button 12 down", "pad button 12 up", "DPad Y1", -1},
        {"pad axis 1 -1", "pad axis 1 0", "Joypad Up-Down", 1},
        {"pad axis 0 1", "pad axis 0 0", "Horizontal X2", 0},
    };
    for (const auto& [push, rest, axis, value] : cases) {
        frameWith({push});
        EXPECT_NEAR(Input::axis(axis), value, 1e-5f) << axis;
        // Small leftovers such as 0.1 must read as exactly 0, and within one frame: unlike key
        // axes, these do not ease out.
        frameWith({rest});
        EXPECT_EQ(Input::axis(axis), 0) << axis;
    }
}

TEST_F(InputTest, APadIsPluggedInAtFirstUseAndLetsGoWhenRemoved) {
    EXPECT_TRUE(Input::padNames().empty());
    frameWith({"pad button 5 down", "pad axis 4 0.9"});
    EXPECT_EQ(Input::padNames().size(), 1);
    // The button reads under the name for any pad and under the first pad's own. PadButton14 is
    // down because its trigger, axis 4, was pulled to 0.9.
    for (const Key key : {Key::PadButton5, Key::Pad1Button5, Key::PadButton14})
        EXPECT_EQ(stateOf(key), "PH");
    EXPECT_EQ(stateOf(Key::Pad2Button5), "");

    // An empty name means that the pad was pulled out. What it held is released with a normal
    // edge, so code waiting for the release still sees it.
    postInput(PadPlug{1, ""});
    step();
    EXPECT_TRUE(Input::padNames().empty());
    EXPECT_EQ(stateOf(Key::PadButton5), "R");
    EXPECT_EQ(Input::axis("Left Trigger 1"), 0);
}

TEST_F(InputTest, FingersGoThroughTheirPhasesApart) {
    // Finger 7 goes down and up in one frame, so its end is kept for the next and it is seen as
    // begun first.
    frameWith({"touch 3 down 10 10", "touch 7 down 500 50", "touch 7 up 500 50"});
    ASSERT_EQ(Input::touches().size(), 2);
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::began);
    // A finger counts as something held without pressing the mouse button.
    EXPECT_TRUE(Input::anyHeld());
    EXPECT_FALSE(Input::held(Key::Mouse0));

    frameWith({"touch 3 move 15 10", "touch 3 move 30 20"});
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::moved);
    // Both moves of the frame are summed: from (10, 10) to (30, 20).
    EXPECT_EQ(Input::touches()[0].delta, (Vec2{20, 10}));
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::ended);

    // An ended touch is listed for one frame and then dropped, which leaves finger 3 alone.
    step();
    ASSERT_EQ(Input::touches().size(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 3);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::stationary);
}

TEST_F(InputTest, FingersNeverMoveTheMouse) {
    frameWith({"mouse at 600 400", "touch 0 down 30 20"});
    frameWith({"touch 0 move 50 20", "key Mouse0 down"});
    EXPECT_EQ(Input::mousePosition(), (Vec2{600, 400}));
    EXPECT_TRUE(Input::pressed(Key::Mouse0));
    Input::setCursorLocked(true);
    step();
    EXPECT_EQ(Input::mousePosition(), (Vec2{640, 360}));
}

TEST_F(InputTest, OnATouchPlatformTheMouseIsAFinger) {
    settings.touch = true;
    // The relaunch brings the game up again with the changed setting.
    relaunch();
    // Without a button the mouse touches nothing, so moving it makes no finger.
    frameWith({"mouse at 40 50"});
    EXPECT_TRUE(Input::touches().empty());
    frameWith({"key Mouse0 down"});
    // The button arrives as a touch only. Code for mouse and touch alike should ask for the
    // pointer, which reports it either way.
    EXPECT_FALSE(Input::held(Key::Mouse0));
    EXPECT_TRUE(Input::pointerPressed());
    frameWith({"mouse by 5 0", "key Mouse0 up"});
    ASSERT_EQ(Input::touches().size(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::ended);
    EXPECT_EQ(Input::touches()[0].position, (Vec2{45, 50}));
    // The position follows the finger, but its way does not show up as mouse motion.
    EXPECT_EQ(Input::mousePosition(), (Vec2{45, 50}));
    EXPECT_EQ(Input::axis("Mouse X"), 0);
    EXPECT_EQ(Input::lastDevice(), InputDevice::touch);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    frameWith({"key W down", "pad axis 0 1", "touch 0 down 1 1"});
    // Spread over frames, these would leave E held in the third. Losing focus must also drop the
    // changes that still wait, which step(3) gives time to show.
    for (const char* command : {"key E down", "key E up", "key E down"})
        driveLine(command);
    postInput(FocusLoss{});
    step();
    EXPECT_EQ(stateOf(Key::W), "R");
    EXPECT_EQ(Input::axis("Horizontal X1"), 0);
    // Canceled, not ended, so that a game does not take it for a finished tap.
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::canceled);
    step(3);
    EXPECT_FALSE(Input::anyHeld());
}

TEST_F(InputTest, TheLastDeviceIgnoresNudgesAndASteeredCursor) {
    frameWith({"pad axis 0 0", "mouse by 30 0"}); // plugged in, then left for the mouse
    // Too small a push to mean that the player took up the pad.
    frameWith({"pad axis 0 0.2"});
    EXPECT_EQ(Input::lastDevice(), InputDevice::keyboardAndMouse);
    frameWith({"pad button 0 down"});
    // The game itself moves and clicks the cursor here, as when a stick steers it. The click
    // counts as one, but the device stays the pad.
    Input::warpCursor({100, 200});
    Input::pressMouseButton(Key::Mouse0, true);
    step();
    EXPECT_TRUE(Input::pressed(Key::Mouse0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 200}));
    // One unit may be a knock against the table; the 30 below are a real move.
    frameWith({"mouse by 1 0"});
    EXPECT_EQ(Input::lastDevice(), InputDevice::pad);
    frameWith({"mouse by 30 0"});
    EXPECT_EQ(Input::lastDevice(), InputDevice::keyboardAndMouse);
}

// A player who has a pad in his hands is shown what it does before his first press, and no longer once he has
// pulled the last pad out; a pad pulled out while another device is in use changes nothing.
TEST_F(InputTest, APadIsTheDeviceInUseFromWhenItIsPluggedInUntilTheLastIsPulledOut) {
    for (const bool touchPlatform : {false, true}) {
        SCOPED_TRACE(touchPlatform);
        settings.touch = touchPlatform;
        relaunch();
        // What is assumed while no pad is there, and what it falls back to after the last one has
        // gone.
        const InputDevice before = touchPlatform ? InputDevice::touch : InputDevice::keyboardAndMouse;
        EXPECT_EQ(Input::lastDevice(), before);
        postInput(PadPlug{1, "First"});
        postInput(PadPlug{2, "Second"});
        step();
        EXPECT_EQ(Input::lastDevice(), InputDevice::pad);
        postInput(PadPlug{1, ""});
        step();
        EXPECT_EQ(Input::lastDevice(), InputDevice::pad) << "one is left";
        postInput(PadPlug{2, ""});
        step();
        EXPECT_EQ(Input::lastDevice(), before);
    }
    postInput(PadPlug{1, "First"});
    frameWith({"touch 1 down 10 10"});
    postInput(PadPlug{1, ""});
    step();
    EXPECT_EQ(Input::lastDevice(), InputDevice::touch);
}

TEST_F(InputTest, KeysAreFoundByEachOfTheirNames) {
    // Each key's name must lead back to that key, so no two keys may share a name.
    for (const Key key : allKeys())
        EXPECT_EQ(keyNamed(keyName(key)), key);
    // Case does not matter, a bare digit means the top row, and a name that is unknown gives None.
    EXPECT_EQ(keyNamed("leftshift"), Key::LeftShift);
    EXPECT_EQ(keyNamed("7"), Key::Alpha7);
    EXPECT_EQ(keyNamed("joystick 2 button 5"), Key::Pad2Button5);
    EXPECT_EQ(keyNamed("..."), Key::None);
}

// A cap has room for a few letters: a key reads as keyboards print it, a pad button by its short name.
TEST_F(InputTest, ACapNamesAKeyShortly) {
    // A numbered pad's button has the same caption as any pad's: "Back", with no pad number.
    const struct {
        Key key;
        const char* caption;
    } caps[] = {{Key::LeftShift, "Shift"},  {Key::PageUp, "PgUp"},  {Key::PageDown, "PgDn"}, {Key::Alpha1, "1"},
                {Key::Mouse0, "LMB"},       {Key::Return, "Enter"}, {Key::F4, "F4"},         {Key::PadButton15, "RT"},
                {Key::Pad2Button6, "Back"}, {Key::None, ""}};
    for (const auto& [key, caption] : caps)
        EXPECT_EQ(keyCaption(key), caption) << keyName(key);
}

TEST_F(InputTest, KeysAreReadByTheirLowerCaseNamesAndTopRowDigits) {
    const char* const names[] = {"a",         "q",      "z",   "alpha0",  "alpha9",    "space",     "return",
                                 "backspace", "delete", "tab", "uparrow", "downarrow", "leftshift", "capslock"};
    for (const char* name : names) {
        // An unknown name would come back as the name of None and fail the comparison.
        std::string lower = keyName(keyNamed(name));
        // The parameter is unsigned because std::tolower is undefined for negative values other
        // than EOF.
        std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
        EXPECT_EQ(lower, name);
    }

    frameWith({"key Alpha3 down", "key Space down"});
    EXPECT_TRUE(Input::pressedByName("3"));
    EXPECT_TRUE(Input::pressedByName("space"));
    EXPECT_TRUE(Input::heldByName("alpha3"));
    // Names of keys that are up and names of no key alike read as false, without an error.
    for (const char* other : {"0", "4", "10", "banana", ""})
        EXPECT_FALSE(Input::pressedByName(other) || Input::heldByName(other)) << other;
    frameWith({"key Alpha3 up"});
    EXPECT_TRUE(Input::releasedByName("3"));
    EXPECT_FALSE(Input::heldByName("3"));
}

TEST_F(InputTest, BadCommandsAreRefusedAndChangeNothing) {
    // A button or axis just past the last one is refused, as is a touch with one coordinate. The
    // refusal must come before the pad is plugged in at first use, hence the check of padNames
    // below.
    for (const char* line :
         {"key Banana down", "key W sideways", "pad button 16 down", "pad axis 6 1", "touch 0 down 5"})
        EXPECT_EQ(tryLine(line)["ok"], false) << line;
    step();
    EXPECT_FALSE(Input::anyHeld());
    EXPECT_TRUE(Input::padNames().empty());
}

} // namespace
} // namespace platform
