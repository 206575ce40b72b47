#include "devices/hacking/hack_terminal.h"
#include "devices/padlock/padlock_system.h"
#include "devices/terminals/access_terminal.h"
#include "devices/terminals/computer_device.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/using_devices_system.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

/// The vault's terminal hall, played by keys, mouse and touch.
class TerminalHall : public YardPlayerTest {
protected:
    TerminalHall() { sceneName = "vault"; }
    /// At that point of the hall, facing +z.
    void startAt(Vec3 point) {
        openStation("Terminal Hall", point, 2);
        user = hero->get<usingDevicesSystem>();
    }
    /// Forward, to that z of the hall.
    void walkTo(float z) {
        drive("key W down");
        EXPECT_TRUE(stepUntil([&] { return station->pointToLocal(hero->position()).z >= z; })) << z;
        drive("key W up");
        step(2);
    }
    void use() {
        press("E");
        stepSeconds(1.2f);
    }
    void clickKey(const Ref<SceneObject>& screen, const std::string& key) {
        click(screen->find("**/" + key)->position());
        step(2);
    }
    /// A finger, or the mouse standing in for one, from one point of the screen to another.
    void swipe(Vec2 from, Vec2 by) {
        drive("mouse at {} {}", from.x, from.y);
        drive("key Mouse0 down");
        step(2);
        for (int part = 1; part <= 4; ++part) {
            drive("mouse at {} {}", from.x + by.x * part / 4, from.y + by.y * part / 4);
            step();
        }
        drive("key Mouse0 up");
        step(2);
    }
    bool lampLit(const std::string& lamp) const { return station->find(lamp + "/On")->isActive(); }

    Ref<usingDevicesSystem> user;
};

TEST_F(TerminalHall, AWrongCodeThenTheRightOneOpensTheKeypadByMouseAndKeys) {
    startAt({-8, 0, -9});
    const auto keypad = station->find("Keypad");
    const auto terminal = keypad->get<accessTerminal>();
    const auto screen = keypad->find("Screen/Keys");
    walkTo(-6.4f);
    use();
    ASSERT_TRUE(terminal->usingDevice);
    for (const char* key : {"1", "2", "3", "4"})
        clickKey(screen, key);
    EXPECT_EQ(terminal->currectCode->text, "1234");
    EXPECT_FALSE(terminal->unlocked);
    EXPECT_FALSE(lampLit("Keypad Lamp"));
    // The code is scene data: its first digit by mouse, the rest by the keyboard's digits.
    clickKey(screen, terminal->code.substr(0, 1));
    for (const char digit : terminal->code.substr(1))
        press(std::string(1, digit));
    step(2);
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_TRUE(lampLit("Keypad Lamp"));
    EXPECT_EQ(station->find("Hack Keypad")->get<accessTerminal>()->totalKeysPressed, 0)
        << "the digits typed into the keypad in use only";
    stepSeconds(terminal->waitDelayAfterUnlock + 1.5f);
    EXPECT_FALSE(keypad->get<electronicDevice>()->usingDevice) << "the player is let go after the delay";
}

TEST_F(TerminalHall, TheSecondKeypadIsHackedByKeysAndSwipes) {
    startAt({-5, 0, -9});
    const auto keypad = station->find("Hack Keypad");
    const auto terminal = keypad->get<accessTerminal>();
    const auto hack = keypad->find("Hack Slot")->get<hackTerminal>();
    walkTo(-6.4f);
    use();
    clickKey(keypad->find("Screen/Keys"), "Hack");
    ASSERT_TRUE(hack->usingPanel);
    stepSeconds(0.6f);
    const List<int> row = hack->order;
    // Left and right by keys, up by a swipe; down is never asked.
    const Vec2 middle{640, 360};
    for (const int direction : row) {
        if (direction == 2)
            swipe(middle, {0, 200});
        else
            press(std::array{"LeftArrow", "RightArrow", "UpArrow"}[direction]);
        step();
    }
    EXPECT_TRUE(hack->hacked);
    step(2);
    EXPECT_TRUE(terminal->unlocked) << "the win types the code in";
    EXPECT_TRUE(lampLit("Hack Lamp"));
}

TEST_F(TerminalHall, TheComputerRefusesAWrongPasswordAndOpensForItsOwn) {
    startAt({-1, 0, -9});
    const auto computer = station->find("Computer")->get<computerDevice>();
    walkTo(-6.8f);
    use();
    ASSERT_TRUE(computer->usingDevice);
    for (const char* key : {"V", "A", "U", "L", "T", "Alpha8", "Return"})
        press(key);
    EXPECT_EQ(computer->currentCode->text, "Password") << "a wrong password";
    clickKey(station->find("Computer/Screen"), "v");
    for (const char* key : {"A", "U", "L", "T", "Alpha9", "Return"})
        press(key);
    EXPECT_TRUE(computer->unlocked);
    stepSeconds(1.5f);
    EXPECT_TRUE(computer->computerUnlockedContent->isActiveSelf());
    EXPECT_TRUE(lampLit("Computer Lamp"));
}

} // namespace
} // namespace game
