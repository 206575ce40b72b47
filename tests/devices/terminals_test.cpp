/*
 * Drives a keypad and a computer through the handlers their keys would call, and reads what their
 * screens show. Both are built from templates with a chosen code. They judge input differently:
 * the keypad counts keys and checks the entry at the last one, while the computer waits for
 * Return. Unlocking sets the state at once, but colours and screens follow over later frames, so
 * those checks step time first.
 */
#include "devices/terminals/access_terminal.h"
#include "devices/terminals/computer_device.h"
#include "foundation/devices/electronic_device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace game {
namespace {

class Terminals : public GameTest {
protected:
    Terminals() {
        keypad = make(R"({"template": "hall/keypad", "with": {"code": "2741"}})");
        terminal = keypad->get<accessTerminal>();
        // Counts calls to the device behind the keypad, which tells a full unlock from one that
        // stops at the terminal.
        keypad->get<electronicDevice>()->unlockFunctionCall.subscribe(terminal, [&] { ++unlocks; });
        computer = make(R"({"template": "hall/computer", "with": {"code": "Vault9"}})");
        desk = computer->get<computerDevice>();
        step();
    }
    std::string entry() const { return terminal->currectCode->text; }
    std::string password() const { return desk->currentCode->text; }
    void type(const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            desk->checkKeyPressed(key);
    }

    Ref<SceneObject> keypad;
    Ref<accessTerminal> terminal;
    Ref<SceneObject> computer;
    Ref<computerDevice> desk;
    int unlocks = 0;
};

TEST_F(Terminals, AKeypadEntryEndsOnItsLastKeyAndAWrongOneStaysUntilTheNextKey) {
    EXPECT_EQ(entry(), "0000") << "a zero for each character of the code";
    for (const char* key : {"2", "7", "4"})
        terminal->checkNumber(key);
    EXPECT_FALSE(terminal->unlocked);
    terminal->checkNumber("2");
    EXPECT_EQ(entry(), "2742") << "the wrong entry is still shown";
    // The count restarts while the wrong digits stay on screen, so the next key is treated as the
    // first of a new entry and clears them.
    EXPECT_EQ(terminal->totalKeysPressed, 0);
    terminal->checkNumber("2");
    EXPECT_EQ(entry(), "2") << "the next key clears it";
    for (const char* key : {"7", "4", "1"})
        terminal->checkNumber(key);
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_EQ(terminal->stateText->text, "Unlocked");
    EXPECT_EQ(unlocks, 1);
}

TEST_F(Terminals, AKeyOfTwoDigitsCountsAsOneAndOnlyWholeNumbersAreKeys) {
    // The key list leaves out the object named "terminal", whose name is not a number, and keeps
    // the ten that are.
    for (const Ref<Image>& key : terminal->keysList)
        EXPECT_NE(key->object->name(), "terminal");
    EXPECT_EQ(terminal->keysList.size(), 10);
    // After these three presses the text reads 2741, the same as the code, yet nothing is judged
    // because the fourth press has not come. The 9 then completes the entry as 27419, which is
    // wrong.
    terminal->checkNumber("27");
    terminal->checkNumber("4");
    terminal->checkNumber("1");
    EXPECT_FALSE(terminal->unlocked) << "three keys of a four-key entry";
    terminal->checkNumber("9");
    EXPECT_EQ(entry(), "27419");
}

TEST_F(Terminals, UnlockingOnlyTheTerminalLeavesTheDeviceLocked) {
    terminal->unlockThisTerminal = true;
    terminal->unlockAccessTerminal();
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_EQ(unlocks, 0);
    stepSeconds(2);
    EXPECT_TRUE(terminal->changedColor) << "the screen still fades to its colour";
}

TEST_F(Terminals, AComputerTypesOnlyItsAllowedKeysInTheirCase) {
    desk->allowedKeysList.remove("return");
    type({"Return", "F1", "v"});
    EXPECT_EQ(password(), "v") << "neither an unlisted key nor one of no list types";
    // Shift is a toggle, not held: it is on for "a" and off again for "u". Backspace removes the
    // first 9 and the last key types it again, its name matched in capitals too, which leaves four
    // characters counted.
    type({"LeftShift", "a", "LeftShift", "u", "Alpha9", "Backspace", "ALPHA9"});
    EXPECT_EQ(password(), "vAu9");
    EXPECT_EQ(desk->totalKeysPressed, 4);
}

TEST_F(Terminals, AWrongPasswordPutsThePlaceholderBackWhereTheLineBegan) {
    const Vec3 start = desk->currentCode->object->localPosition();
    // A threshold of 2 makes the four letters that follow long enough to slide the line.
    desk->numberLetterToStartToMovePasswordText = 2;
    type({"l", "o", "c", "k"});
    EXPECT_LT(desk->currentCode->object->localPosition().x, start.x) << "the line slides to keep the newest in view";
    type({"Return"});
    EXPECT_EQ(password(), "Password");
    EXPECT_EQ(desk->currentCode->object->localPosition(), start);
    // The placeholder is not typed text, so Backspace clears it whole instead of taking off its
    // last letter.
    type({"Backspace"});
    EXPECT_EQ(password(), "");
    type({"LeftShift", "v", "LeftShift", "a", "u", "l", "t", "Alpha9", "Return"});
    EXPECT_TRUE(desk->unlocked);
    EXPECT_EQ(desk->stateText->text, "Unlocked");
}

TEST_F(Terminals, TheUnlockedScreenWaitsForItsCallAndTheFade) {
    desk->unlockComputerWithUsb();
    EXPECT_TRUE(desk->unlocked);
    // The state flag is already true here, while the swap of the two screens is still to come.
    EXPECT_TRUE(desk->computerLockedContent->isActiveSelf()) << "not before the fade";
    stepSeconds(2);
    EXPECT_FALSE(desk->computerLockedContent->isActiveSelf());
    EXPECT_TRUE(desk->computerUnlockedContent->isActiveSelf());
}

} // namespace
} // namespace game
