#include "operation_play.h"

#include "foundation/input/player_input_manager.h"
#include "hud/title_card/scene_title_card.h"
#include "platform/ui/text.h"
#include "powers/controller/other_powers.h"
#include "support/bound_keys.h"

namespace game {
namespace {

/// The operation in the vault, where its orb gives the shield.
class OperationShield : public Operation {
protected:
    /// Walks over the orb and waits for the card that it brings in; false when none comes.
    [[nodiscard]] bool takeTheOrb() {
        if (!bot->waitForPlay()) return false;
        orb = at("Strongroom/Shield Orb");
        bot->hero->setPosition(orb->position() + Vec3::back * 2); // set-up: in the vault, before the orb
        step(2);
        if (!bot->walkTo(orb->position(), 0.3f, 5)) return false;
        card = at("Shield Card/Card");
        return stepUntil([&] { return card->isActive(); }, at("Shield Card")->get<sceneTitleCard>()->openDelay + 2);
    }
    /// After the mode's press, the shield's press raises it and the next lowers it again.
    void expectTheShieldToRiseAndFall(const std::function<void()>& changeMode, const std::function<void()>& shield) {
        const auto powers = bot->hero->get<otherPowers>();
        const Ref<SceneObject> raised = powers->settings.shield;
        changeMode();
        step(10);
        ASSERT_TRUE(powers->powersModeActive);
        shield();
        step(10);
        EXPECT_TRUE(raised->isActive()) << "raised";
        picture(device == InputDevice::pad     ? "shield_raised_by_pad"
                : device == InputDevice::touch ? "shield_raised_by_touch"
                                               : "shield_raised");
        shield();
        step(10);
        EXPECT_FALSE(raised->isActive()) << "lowered";
    }
    void pressPad(int button) {
        drive("pad button {} down", button);
        step(2);
        drive("pad button {} up", button);
        step(2);
    }

    Ref<SceneObject> orb;
    Ref<SceneObject> card;
};

// The vault's orb gives the shield, and the card that it brings in says how to raise it: the mode key for the powers,
// then the shield's own key, which raises it and lowers it again. Before, no key of the operation's player reached
// the shield, and nothing said which one should.
TEST_F(OperationShield, TheOrbsCardNamesTheKeyThatRaisesTheShield) {
    ASSERT_TRUE(takeTheOrb()) << "taking the orb brings the card in";
    EXPECT_FALSE(orb) << "taken";
    const std::string keys = card->find("Controls/Keys")->get<Text>()->text;
    const std::string modeKey = boundKey("Change Mode"), shieldKey = boundKey("Shield");
    EXPECT_THAT(keys, testing::HasSubstr(modeKey + " changes to Powers"));
    EXPECT_THAT(keys, testing::HasSubstr(shieldKey + " raises and lowers the shield"));
    picture("shield_card");

    bot->press("Return"); // a first press sends the card away, and does nothing else
    step(5);
    ASSERT_FALSE(card->isActive());
    expectTheShieldToRiseAndFall([&] { bot->press(modeKey); }, [&] { bot->press(shieldKey); });
}

// By pad, X raises the shield in the powers' mode, where it reloads in the weapons'; the card's pad line says so.
// Before, the pad had no button for the shield at all.
TEST_F(OperationShield, ByPadTheOrbsCardNamesTheButtonThatRaisesTheShield) {
    playBy(InputDevice::pad);
    ASSERT_TRUE(takeTheOrb()) << "taking the orb brings the card in";
    ASSERT_EQ(boundPadButton("Change Mode"), inputManager::joystickButtons::RightDPadX);
    ASSERT_EQ(boundPadButton("Shield"), inputManager::joystickButtons::X);
    const std::string line = card->find("Controls/Pad")->get<Text>()->text;
    EXPECT_THAT(line, testing::HasSubstr("D-pad right changes to Powers"));
    EXPECT_THAT(line, testing::HasSubstr("X raises and lowers the shield"));
    picture("shield_card_by_pad");

    pressPad(0); // sends the card away
    step(5);
    ASSERT_FALSE(card->isActive());
    const int dPadRight = 11, x = 2;
    expectTheShieldToRiseAndFall([&] { pressPad(dPadRight); }, [&] { pressPad(x); });
}

// By touch, the mode badge changes to Powers, where the panel's shield button raises and lowers the shield; it is
// shown only there. Before, no touch control reached the shield.
TEST_F(OperationShield, ByTouchThePanelsShieldButtonRaisesTheShieldInPowers) {
    playBy(InputDevice::touch);
    ASSERT_TRUE(takeTheOrb()) << "taking the orb brings the card in";
    bot->tapTouchPanel("Jump"); // sends the card away
    step(5);
    ASSERT_FALSE(card->isActive());
    const Ref<SceneObject> button = bot->hero->get<playerInputManager>()->touchPanel->find("More Buttons/Shield");
    EXPECT_FALSE(button->isActive()) << "in the weapons' mode";
    const auto tapTheBadge = [&] { ASSERT_TRUE(bot->tap("Players/Player 1/Managers/Canvas/Player HUD/Mode Badge")); };
    expectTheShieldToRiseAndFall([&] { tapTheBadge(); }, [&] {
        ASSERT_TRUE(button->isActive()) << "in Powers";
        bot->tapTouchPanel("More Buttons/Shield");
    });
    tapTheBadge();
    step(5);
    EXPECT_FALSE(button->isActive()) << "out of Powers";
}

} // namespace
} // namespace game
