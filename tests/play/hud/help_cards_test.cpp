/*
 * Checks when the two help cards show: F1 brings up the controls card clear of the allies' button,
 * an open allies' panel hides it and holds back the moves card that F2 asks for, and closing the
 * panel lets both appear. The steps build on one another, so their order matters.
 */
#include "platform/ui/widget.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The compound's player, whose allies' button stands at the top left.
class HelpCards : public PlayTest {
protected:
    HelpCards() {
        openScene("compound");
        step(10);
    }

    static Ref<SceneObject> managers(const std::string& path) { return at("Players/Player 1/Managers/" + path); }
    static Rect rectOf(const std::string& path) { return managers(path)->get<Widget>()->screenRect(); }
};

TEST_F(HelpCards, TheControlsCardClearsTheHudsButtonsAndGivesWayToAnOpenMenu) {
    const Ref<SceneObject> card = managers("Menus/Controls Help");
    press("F1");
    ASSERT_TRUE(card->isActive());
    EXPECT_FALSE(rectOf("Menus/Controls Help").overlaps(rectOf("Canvas/Allies Button")));

    tap("Players/Player 1/Managers/Canvas/Allies Button");
    step(5);
    ASSERT_TRUE(managers("Canvas/Allies")->isActive());
    EXPECT_FALSE(card->isActive()) << "the allies' panel would lie across it";
    press("F2");
    EXPECT_FALSE(managers("Menus/Moves Help")->isActive()) << "asked for, it waits for the menu to close";

    // The same button closes the panel. Neither F1 nor F2 is pressed again, so both cards come
    // from the requests made before.
    tap("Players/Player 1/Managers/Canvas/Allies Button");
    step(5);
    ASSERT_FALSE(managers("Canvas/Allies")->isActive());
    EXPECT_TRUE(card->isActive());
    EXPECT_TRUE(managers("Menus/Moves Help")->isActive());
    press("F1");
    EXPECT_FALSE(card->isActive());
}

} // namespace
} // namespace game
