#include "hud/keep_clear.h"
#include "platform/ui/widget.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A prompt that follows something on the screen, and a minimap at the top left that it is to keep off.
class KeepClearOfTheMinimap : public GameTest {
protected:
    KeepClearOfTheMinimap() {
        const Ref<SceneObject> canvas = make(R"({"template": "ui/canvas", "children": [
            {"template": "ui/group", "name": "Minimap", "with": {"anchor": "topLeft", "at": [148, -290],
                                                                 "size": [232, 232]},
             "components": {"Widget": {"pivot": [0.5, 0.5]}}},
            {"template": "ui/group", "name": "Prompt", "with": {"anchor": "center", "size": [270, 68]},
             "components": {"KeepClear": {"widgets": ["../Minimap"]}}}]})");
        minimap = canvas->find("Minimap")->get<Widget>();
        prompt = canvas->find("Prompt")->get<Widget>();
        step();
    }
    /// Puts the prompt there, from the canvas's centre, as its follower does in each frame, and lets the frame end.
    Rect placedAt(Vec2 offset) {
        prompt->setOffset(offset);
        step();
        return prompt->screenRect();
    }

    Ref<Widget> minimap;
    Ref<Widget> prompt;
};

TEST_F(KeepClearOfTheMinimap, OverItThePromptMovesOffTowardTheMiddleAndElsewhereStaysWhereItIsPut) {
    const Rect map = minimap->screenRect();
    // Over the minimap's right edge, it moves right; over its bottom edge, down; never up or left, where the screen's
    // edge and the rest of the HUD are.
    const Rect right = placedAt({-276, 70});
    EXPECT_NEAR(right.x, map.max().x, 0.01f);
    const Rect below = placedAt({-492, -30});
    EXPECT_NEAR(below.max().y, map.y, 0.01f);
    for (const Rect& moved : {right, below})
        EXPECT_FALSE(moved.overlaps(map));

    const Rect clear = placedAt({100, 100});
    EXPECT_EQ(prompt->offset(), Vec2(100, 100));
    EXPECT_FALSE(clear.overlaps(map));
}

TEST_F(KeepClearOfTheMinimap, AHiddenMinimapLeavesThePromptWhereItIsPut) {
    minimap->object->setActive(false);
    placedAt({-276, 70});
    EXPECT_EQ(prompt->offset(), Vec2(-276, 70));
}

} // namespace
} // namespace game
