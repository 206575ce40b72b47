#include "operation_play.h"

#include "hud/title_card/scene_title_card.h"
#include "platform/ui/text.h"
#include "powers/controller/other_powers.h"
#include "support/bound_keys.h"

namespace game {
namespace {

// The vault's orb gives the shield, and the card that it brings in says how to raise it: the mode key for the powers,
// then the shield's own key, which raises it and lowers it again. Before, no key of the operation's player reached
// the shield, and nothing said which one should.
TEST_F(Operation, TheShieldOrbsCardNamesTheKeyThatRaisesTheShield) {
    ASSERT_TRUE(bot->waitForPlay());
    const Ref<SceneObject> orb = at("Strongroom/Shield Orb");
    bot->hero->setPosition(orb->position() + Vec3::back * 2); // set-up: in the vault, before the orb
    step(2);
    ASSERT_TRUE(bot->walkTo(orb->position(), 0.3f, 5));
    const Ref<SceneObject> card = at("Shield Card/Card");
    ASSERT_TRUE(stepUntil([&] { return card->isActive(); }, at("Shield Card")->get<sceneTitleCard>()->openDelay + 2))
        << "taking the orb brings the card in";
    EXPECT_FALSE(orb) << "taken";
    const std::string keys = card->find("Controls/Keys")->get<Text>()->text;
    const std::string modeKey = boundKey("Change Mode"), shieldKey = boundKey("Shield");
    EXPECT_THAT(keys, testing::HasSubstr(modeKey + " changes to Powers"));
    EXPECT_THAT(keys, testing::HasSubstr(shieldKey + " raises and lowers the shield"));
    picture("shield_card");

    bot->press("Return"); // a first press sends the card away, and does nothing else
    step(5);
    ASSERT_FALSE(card->isActive());
    const auto powers = bot->hero->get<otherPowers>();
    const Ref<SceneObject> shield = powers->settings.shield;
    bot->press(modeKey);
    step(10);
    ASSERT_TRUE(powers->powersModeActive);
    bot->press(shieldKey);
    step(10);
    EXPECT_TRUE(shield->isActive()) << "raised";
    picture("shield_raised");
    bot->press(shieldKey);
    step(10);
    EXPECT_FALSE(shield->isActive()) << "lowered";
}

} // namespace
} // namespace game
