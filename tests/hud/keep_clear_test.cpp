#include "hud/keep_clear.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The HUD's fixed parts at the top left as the player's HUD lays them out, the mission's panel over the minimap, and
/// what follows the world over them: a prompt that keeps off both and the pickup lines made in play in a group that
/// fills the screen, and a group of three health bars, 160 x 40 each with a name that reaches 10 above it, that keeps
/// off what the prompt keeps off. A blur that fills the screen, hidden, lies over the minimap and under the rest.
class KeepClearOfTheHud : public GameTest {
protected:
    KeepClearOfTheHud() {
        const Ref<SceneObject> canvas = make(R"({"template": "ui/canvas", "children": [
            {"template": "ui/group", "name": "Minimap", "with": {"anchor": "topLeft", "at": [148, -290],
                                                                 "size": [232, 232]},
             "components": {"Widget": {"pivot": [0.5, 0.5]}},
             // As a far mark on its rim, beyond its right edge.
             "children": [{"template": "ui/group", "name": "Rim Mark", "active": false,
                           "with": {"anchor": "right", "at": [40, 0], "size": [40, 40]}}]},
            // As an open menu's blur, over the minimap and under the rest.
            {"template": "ui/group", "name": "Blur", "active": false},
            {"template": "ui/group", "name": "Panel", "with": {"anchor": "topLeft", "at": [24, -76],
                                                               "size": [440, 96]},
             "components": {"Widget": {"pivot": [0, 1]}}},
            {"template": "ui/hud", "name": "Bars",
             "components": {"KeepClear": {"eachChild": true, "sameAs": "../Prompt"}},
             "children": [{"template": "ui/group", "name": "$bar", "with": {"anchor": "center", "size": [160, 40]},
                           "children": [{"template": "ui/group", "name": "Name",
                                         "with": {"anchor": "top", "at": [0, 10], "size": [160, 24]}}],
                           "each": [{"bar": "First"}, {"bar": "Second"}, {"bar": "Third"}]}]},
            {"template": "ui/hud", "name": "Pickups", "children": [
              {"template": "ui/group", "name": "Line", "active": false,
               "with": {"anchor": "bottomLeft", "at": [170, 170], "size": [260, 34]}}]},
            {"template": "ui/group", "name": "Prompt", "with": {"anchor": "center", "size": [270, 68]},
             "components": {"KeepClear": {"widgets": ["../Minimap", "../Panel"], "childrenOf": ["../Pickups"]}},
             "children": [{"template": "ui/group", "name": "Key", "with": {"anchor": "center", "size": [40, 40]}}]}
        ]})");
        minimap = canvas->find("Minimap")->get<Widget>();
        panel = canvas->find("Panel")->get<Widget>();
        prompt = canvas->find("Prompt")->get<Widget>();
        keeper = canvas->find("Bars")->get<KeepClear>();
        lineTemplate = canvas->find("Pickups/Line");
        for (const char* name : {"First", "Second", "Third"})
            bars.add(canvas->find(std::string("Bars/") + name)->get<Widget>());
        step();
    }
    /// Puts the prompt there, from the canvas's centre, as its follower does in each frame, and lets the frame end.
    Rect placedAt(Vec2 offset) {
        prompt->setOffset(offset);
        step();
        return prompt->screenRect();
    }
    /// Moves the widget so that its middle lies on that point of the screen, without letting the frame end.
    void centreOn(Widget& widget, Vec2 point) {
        widget.setOffset(widget.offset() + (point - widget.screenRect().center()) / widget.canvas()->scale());
    }
    /// Puts each bar there, from the canvas's centre, as the trackers' manager does in each step, and lets the frame
    /// end.
    void placeAt(std::initializer_list<Vec2> offsets) {
        int index = 0;
        for (const Vec2 offset : offsets)
            bars[index++]->setOffset(offset);
        step();
    }
    /// The bar with its name.
    Rect covered(int index) const {
        const Rect bar = bars[index]->screenRect();
        const Rect name = bars[index]->object->find("Name")->get<Widget>()->screenRect();
        return {bar.x, bar.y, bar.width, name.max().y - bar.y};
    }
    bool overTheHud(const Rect& shown) const {
        return shown.overlaps(minimap->screenRect()) || shown.overlaps(panel->screenRect());
    }
    /// A shown copy of the line template, as the pickup lines are made, moved up by `height`.
    Ref<Widget> pickupLine(float height) {
        const Ref<SceneObject> line = clone(lineTemplate, lineTemplate->position(), lineTemplate->rotation(),
                                            lineTemplate->parent());
        line->setActive(true);
        const Ref<Widget> widget = line->get<Widget>();
        widget->setOffset(widget->offset() + Vec2{0, height});
        return widget;
    }

    Ref<Widget> minimap;
    Ref<Widget> panel;
    Ref<Widget> prompt;
    Ref<KeepClear> keeper;
    Ref<SceneObject> lineTemplate;
    List<Ref<Widget>> bars;
};

TEST_F(KeepClearOfTheHud, OverTheMinimapThePromptMovesOffTowardTheMiddleAndElsewhereStaysWhereItIsPut) {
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

TEST_F(KeepClearOfTheHud, AHiddenMinimapLeavesThePromptWhereItIsPut) {
    minimap->object->setActive(false);
    placedAt({-276, 70});
    EXPECT_EQ(prompt->offset(), Vec2(-276, 70));
}

// Over the minimap's top right and the panel's lower edge at once, the prompt moves off both: right off the minimap
// and down off the panel.
TEST_F(KeepClearOfTheHud, APromptOverTwoPartsMovesOffBoth) {
    const Rect shown = placedAt({-300, 180});
    EXPECT_FALSE(overTheHud(shown));
    EXPECT_NEAR(shown.x, minimap->screenRect().max().x, 0.01f);
    EXPECT_NEAR(shown.max().y, panel->screenRect().y, 0.01f);
}

// Each bar of the group moves off what the prompt keeps off as a single widget would, and what it covers is its shown
// children too: a bar just below the panel, whose name alone reaches into it, moves down by the name's overhang.
TEST_F(KeepClearOfTheHud, EachShownBarWithItsNameMovesOffThePromptsParts) {
    const Rect top = panel->screenRect();
    placeAt({{-260, 163}, {-110, 230}, {300, 0}});
    EXPECT_NEAR(covered(0).max().y, top.y, 0.01f) << "below it, by the name's 10 above the bar";
    EXPECT_NEAR(covered(1).x, top.max().x, 0.01f) << "across its right edge, to the right";
    EXPECT_EQ(bars[2]->offset(), Vec2(300, 0)) << "one clear of it stays";
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(overTheHud(covered(index))) << index;

    bars[0]->object->find("Name")->setActive(false);
    placeAt({{-260, 163}});
    EXPECT_EQ(bars[0]->offset(), Vec2(-260, 163)) << "a hidden name covers nothing";
}

// Bars over neighbours in much the same place stack, each moved straight toward the screen's middle until it is off
// all those before it, and still off the HUD's parts; a hidden bar keeps its place and moves none.
TEST_F(KeepClearOfTheHud, ApartTheBarsStackInsteadOfLyingOverEachOther) {
    keeper->childrenApart = true;
    placeAt({{0, 0}, {20, 4}, {-10, 2}});
    for (int index = 0; index < 3; ++index)
        for (int before = 0; before < index; ++before)
            EXPECT_FALSE(covered(index).overlaps(covered(before))) << index << " over " << before;
    EXPECT_EQ(bars[0]->offset(), Vec2(0, 0)) << "the first stays where it is put";
    EXPECT_EQ(bars[1]->offset().x, 20) << "only up or down";
    EXPECT_LT(bars[2]->offset().y, bars[1]->offset().y) << "below the second, which it met after the first";

    bars[1]->object->setActive(false);
    placeAt({{0, 0}, {0, 0}, {30, 0}});
    EXPECT_EQ(bars[1]->offset(), Vec2(0, 0));
    EXPECT_FALSE(covered(2).overlaps(covered(0)));

    bars[1]->object->setActive(true);
    placeAt({{-400, 230}, {-380, 236}, {300, 0}});
    EXPECT_FALSE(overTheHud(covered(0)));
    EXPECT_FALSE(overTheHud(covered(1))) << "the HUD's parts have the last word";
}

// A bar that keeps off the prompt as the markers do keeps off it where the prompt ends, once that has moved off the
// HUD's parts, not where it was placed; and a move off the prompt that lands on a part goes on off that too.
TEST_F(KeepClearOfTheHud, ATrackerKeepsOffThePromptWhereThePromptEnds) {
    keeper->widgets = {prompt};
    prompt->setOffset({-300, 180});
    placeAt({{-380, 230}});
    EXPECT_FALSE(overTheHud(prompt->screenRect()));
    EXPECT_FALSE(overTheHud(covered(0)));
    EXPECT_FALSE(covered(0).overlaps(prompt->screenRect()));
}

// The pickup lines, made in play, are kept off by the prompt as the group's shown children: over the lower of two
// lines at the bottom left, the prompt moves off both, and a bar that keeps off what the prompt does keeps off them
// too. The hidden template they are copied from, and a line once hidden, cover nothing.
TEST_F(KeepClearOfTheHud, ThePromptAndTheBarsKeepOffThePickupLinesMadeInPlay) {
    const Ref<Widget> lower = pickupLine(0), upper = pickupLine(36);
    const Rect screen = prompt->canvas()->viewport();
    const Vec2 overTheLower = (lower->screenRect().center() - screen.center()) / prompt->canvas()->scale();
    const Rect shown = placedAt(overTheLower);
    for (const Ref<Widget>& line : {lower, upper})
        EXPECT_FALSE(shown.overlaps(line->screenRect()));
    placeAt({overTheLower});
    EXPECT_FALSE(covered(0).overlaps(lower->screenRect())) << "the bars, by the prompt's parts";

    for (const Ref<Widget>& line : {lower, upper})
        line->object->setActive(false);
    placedAt(overTheLower);
    EXPECT_EQ(prompt->offset(), overTheLower) << "hidden, they cover nothing";
}

// The followers share what the parts cover for the whole frame, yet a part that moves, grows or shows a child between
// their turns is kept off where it stands then: here the minimap moved under the prompt, the panel grown down over it,
// the minimap's mark shown on the rim beyond it, and the prompt's own key, which the bars keep off, moved with the
// prompt off the minimap.
TEST_F(KeepClearOfTheHud, BetweenTheFollowersTurnsInAFrameAPartIsKeptOffWhereItStandsNow) {
    const auto turnOf = [](const Widget& follower) { follower.object->get<KeepClear>()->onLateFrame(); };
    const Vec2 home = minimap->offset();
    placedAt({100, 100});
    centreOn(*minimap, prompt->screenRect().center());
    turnOf(*prompt);
    EXPECT_FALSE(prompt->screenRect().overlaps(minimap->screenRect())) << "moved";
    minimap->setOffset(home);

    // Held at its top left, the panel grows down without moving.
    const Vec2 panelSize = panel->size();
    placedAt({-100, 100});
    ASSERT_FALSE(overTheHud(prompt->screenRect()));
    panel->setSize(panelSize + Vec2{0, 200});
    turnOf(*prompt);
    EXPECT_FALSE(prompt->screenRect().overlaps(panel->screenRect())) << "grown";
    panel->setSize(panelSize);

    const Ref<Widget> mark = minimap->object->find("Rim Mark")->get<Widget>();
    placedAt({100, 100});
    centreOn(*prompt, mark->screenRect().center());
    mark->object->setActive(true);
    turnOf(*prompt);
    EXPECT_FALSE(prompt->screenRect().overlaps(mark->screenRect())) << "a child shown";

    const Ref<Widget> key = prompt->object->find("Key")->get<Widget>();
    keeper->widgets = {key};
    placedAt({-276, 70}); // the bars keep off the key over the minimap, and then the prompt moves off it
    centreOn(*bars[0], key->screenRect().center());
    turnOf(*bars[0]->object->parent()->get<Widget>());
    EXPECT_FALSE(covered(0).overlaps(key->screenRect())) << "moved with the follower that holds it";
}

// An open menu's blur, shown over the HUD, hides the minimap behind it: that is no part to keep off, and the prompt
// stays where it is put, as it does once it lies behind the blur itself.
TEST_F(KeepClearOfTheHud, WhatAShownCoverHidesIsNoPartAndStaysWhereItIsPut) {
    const Ref<SceneObject> blur = minimap->object->parent()->find("Blur");
    prompt->object->get<KeepClear>()->cover = blur->get<Widget>();
    placedAt({-276, 70});
    EXPECT_NE(prompt->offset(), Vec2(-276, 70)) << "off the minimap while the blur is hidden";

    blur->setActive(true);
    placedAt({-276, 70});
    EXPECT_EQ(prompt->offset(), Vec2(-276, 70)) << "the minimap is behind the blur";
    placeAt({{-276, 70}});
    EXPECT_EQ(bars[0]->offset(), Vec2(-276, 70)) << "for the bars too, by the prompt's cover";

    blur->setSiblingIndex(blur->parent()->children().size() - 1); // over all, the prompt too
    placedAt({-300, 180});
    EXPECT_EQ(prompt->offset(), Vec2(-300, 180)) << "hidden itself, it is not moved";
}

} // namespace
} // namespace game
