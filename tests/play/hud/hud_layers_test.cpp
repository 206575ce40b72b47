#include "platform/ui/widget.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The compound's player, whose allies' button stands at the top left beside the minimap.
class HudLayers : public PlayTest {
protected:
    HudLayers() {
        openScene("compound");
        step(10);
    }

    static Ref<SceneObject> managers(const std::string& path) { return at("Players/Player 1/Managers/" + path); }
    static Rect rectOf(const std::string& path) { return managers(path)->get<Widget>()->screenRect(); }
    /// Wherever the HUD groups it.
    static std::string alliesButton() { return managers("Canvas/**/Allies Button")->path(); }
    /// The child of the HUD's canvas that holds the object, by whose place among its siblings it is drawn.
    static Ref<SceneObject> drawnAs(Ref<SceneObject> object) {
        while (object->parent() != managers("Canvas"))
            object = object->parent();
        return object;
    }
};

TEST_F(HudLayers, TheHelpCardsClearTheHudsButtonsAndEachOtherAndGiveWayToAnOpenMenu) {
    const Ref<SceneObject> controls = managers("Menus/Controls Help"), moves = managers("Menus/Moves Help");
    press("F1");
    press("F2");
    ASSERT_TRUE(controls->isActive() && moves->isActive());
    const Rect allies = at(alliesButton())->get<Widget>()->screenRect();
    EXPECT_FALSE(rectOf("Menus/Controls Help").overlaps(allies));
    EXPECT_FALSE(rectOf("Menus/Moves Help").overlaps(allies));
    EXPECT_FALSE(rectOf("Menus/Controls Help").overlaps(rectOf("Menus/Moves Help")));

    tap(alliesButton());
    step(5);
    ASSERT_TRUE(managers("Canvas/Allies")->isActive());
    EXPECT_FALSE(controls->isActive() || moves->isActive()) << "the allies' panel would lie across them";
    press("F1");
    tap(alliesButton());
    step(5);
    ASSERT_FALSE(managers("Canvas/Allies")->isActive());
    EXPECT_FALSE(controls->isActive()) << "put away while the menu was open";
    EXPECT_TRUE(moves->isActive());
}

// F1 in the pause menu showed the card behind the menu's blur, unreadable: it gives way to the pause menu as to the
// others, and comes back with play.
TEST_F(HudLayers, TheHelpCardGivesWayToThePauseMenu) {
    const Ref<SceneObject> controls = managers("Menus/Controls Help");
    press("Escape");
    step(5);
    ASSERT_TRUE(managers("Menus/Pages/Pause")->isActive());
    press("F1");
    step(5);
    EXPECT_FALSE(controls->isActive());
    press("Escape");
    step(5);
    ASSERT_FALSE(managers("Menus/Pages/Pause")->isActive());
    EXPECT_TRUE(controls->isActive()) << "asked for in the pause, shown with play";
}

// The minimap's window grows into the full map's picture, which the operation's allies' button overlapped.
TEST_F(HudLayers, TheOpenMapsPictureLiesOverTheHudsButtonsAndTheMinimapBeneathThem) {
    const Ref<SceneObject> window = managers("Canvas/Map");
    const Ref<SceneObject> allies = drawnAs(at(alliesButton()));
    ASSERT_LT(window->siblingIndex(), allies->siblingIndex());
    press("F4");
    step(30);
    ASSERT_TRUE(managers("Canvas/Map Menu/Menu")->isActive());
    EXPECT_GT(window->siblingIndex(), allies->siblingIndex()) << "drawn after it";
    press("F4");
    step(30);
    EXPECT_EQ(window->siblingIndex(), 0);
}

} // namespace
} // namespace game
