#include "hud/pickups/pick_ups_screen_info.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The vault's supply corner, whose pickups a player walks through one after another, and the lines that name them.
class SupplyLines : public PlayTest {
protected:
    void SetUp() override {
        openScene("vault");
        player = at("Players/Player 1/Character");
        lines = at("Players/Player 1/Managers/Canvas/Pickups")->get<pickUpsScreenInfo>();
        step(30);
    }
    /// Stands 3 m before the pickup, facing it, and walks through it: in less than the time a line stays. One that
    /// came to the player as he walked through another is passed over.
    void walkThrough(const Ref<SceneObject>& pickup) {
        if (!pickup) return;
        player->setPosition(pickup->position() - Vec3{0, 0, 3});
        step(20);
        drive("key W down");
        step(60);
        drive("key W up");
        step(10);
    }
    /// Where a line's letters are drawn in its rectangle, which is wider than they need, by the text's alignment.
    static Rect lettersOf(const pickUpsScreenInfo::pickupScreenInfo& line) {
        const Ref<Widget> widget = line.pickupText->get<Widget>();
        const Ref<Text> text = line.pickupText->get<Text>();
        const Rect whole = widget->screenRect();
        const float width = text->layout().width * whole.width / widget->size().x;
        return {whole.x + (whole.width - width) * pivotOf(text->align).x, whole.y, width, whole.height};
    }
    static Rect rectOf(const Ref<SceneObject>& object) { return object->get<Widget>()->screenRect(); }

    Ref<SceneObject> player;
    Ref<pickUpsScreenInfo> lines;
};

// A sweep of the corner, the long "+4 slots added to inventory" among its lines, leaves them all on the screen,
// below the minimap, each clear of the others and of its icon.
TEST_F(SupplyLines, ASweepOfTheCornerLeavesEveryLineOnTheScreenBelowTheMinimapAndClearOfTheOthers) {
    List<Ref<SceneObject>> sweep;
    for (const char* name : {"Rifle", "Bag", "Shield", "Map", "Casing", "Fuel Can"})
        sweep.add(at("Stations/Supply Corner/Pickups[1]/" + std::string(name)));
    for (const Ref<SceneObject>& pickup : sweep)
        walkThrough(pickup);
    drive("shot {}supply_lines.png", testing::TempDir());
    ASSERT_GE(lines->textList.size(), 5) << "none has gone yet";
    const Rect screen = lines->object->get<Widget>()->canvas()->viewport();
    const Rect minimap = rectOf(at("Players/Player 1/Managers/Canvas/Map/Minimap"));
    for (int i = 0; i < lines->textList.size(); ++i) {
        const auto& line = lines->textList[i];
        const std::string text = line.pickupText->get<Text>()->text;
        const Rect letters = lettersOf(line);
        EXPECT_TRUE(letters.x >= 0 && letters.max().y <= screen.max().y) << text << " on the screen";
        EXPECT_FALSE(letters.overlaps(minimap)) << text;
        EXPECT_FALSE(line.hasIcon && letters.overlaps(rectOf(line.pickupIcon))) << text << " over its icon";
        for (int j = i + 1; j < lines->textList.size(); ++j)
            EXPECT_FALSE(letters.overlaps(lettersOf(lines->textList[j]))) << text;
    }
}

} // namespace
} // namespace game
