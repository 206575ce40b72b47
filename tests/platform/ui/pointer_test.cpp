/*
 * Plays scripted touches, mouse moves and wheel turns against canvases and checks who receives
 * them. Spy components on the widgets write down the events they get, and the tests compare these
 * as text, so the order counts as well as the kind. Reading a spy's events also clears them, so
 * each expectation covers only what happened since the last one. The later tests ask the hit test
 * directly and put canvases into the world, where a camera decides which pixel meets which widget.
 */
#include "widget_test.h"

#include "platform/ui/placement.h"

namespace platform {

COMPONENT(PressSpy);
// With PressSpy as its base, a DragSpy is also found by get<PressSpy>(), which the tests of world
// canvases rely on.
COMPONENT(DragSpy, BASE(PressSpy));

namespace {

using Pointers = WidgetTest;

// The stick covers (0, 0) to (200, 200), and the button holds the bottom right corner, around
// (1230, 50). Their distance lets a test move a pointer off one without touching the other.
constexpr const char* stickAndButton = R"(
    {"name": "Stick",
     "components": {"Widget": {"anchor": "bottomLeft", "size": [200, 200]}, "Image": {}, "DragSpy": {}}},
    {"template": "ui/touch_button", "name": "Punch", "with": {"anchor": "bottomRight"},
     "components": {"PressSpy": {}}})";

// Ten cells of 84 in a window of 200 show little more than two at a time, so there is much to
// scroll and most of the buttons start out masked. The window spans 260 to 460 upwards, with the
// first button at its top.
constexpr const char* list = R"(
    {"template": "ui/scroll_view", "name": "List", "with": {"size": [300, 200], "cell": [200, 84], "columns": 1},
     "overrides": {"Window/Content": {"children": [
        {"template": "ui/button", "name": "${n}", "each": {"n": [1, 10]}, "components": {"PressSpy": {}}}]}}})";

TEST_F(Pointers, TwoFingersEachKeepWhatTheyPressed) {
    openCanvas(stickAndButton);
    play({"touch 0 down 100 100", "touch 1 down 1230 50", "touch 0 move 1230 60", "touch 1 up 1230 50"});
    // The first finger ends up over the button but stays the stick's: the stick gets the drag,
    // 1230 - 100 = 1130 across, and the button hears only the second finger.
    EXPECT_EQ(eventsOf("Stick"), "enter down exit begin drag1130 ");
    EXPECT_EQ(eventsOf("Punch"), "down up click ");
    play({"touch 0 up 1230 60"});
    // The release goes to the widget that was pressed, not to the one under the finger.
    EXPECT_EQ(eventsOf("Stick"), "up end ");
    EXPECT_EQ(eventsOf("Punch"), "");
}

TEST_F(Pointers, TheMouseHoversAndAReleaseElsewhereIsNoClickAlsoWhileTimeStands) {
    openCanvas(stickAndButton);
    // With the scale at 0 the game's time stands still, as in a paused game whose menu must go on
    // working.
    Clock::setScale(0);
    play({"mouse at 50 50", "mouse at 1230 50", "key Mouse0 down", "mouse at 600 400", "key Mouse0 up"});
    EXPECT_EQ(eventsOf("Stick"), "enter exit ");
    // The press began on the button, so it gets the release too, but no click, because the mouse
    // had left it.
    EXPECT_EQ(eventsOf("Punch"), "down up ");
}

TEST_F(Pointers, AClickLandsUnderTheMouseWhileAFingerRestsElsewhere) {
    openCanvas(stickAndButton);
    play({"mouse at 600 400", "touch 0 down 1230 50", "mouse at 1230 600", "mouse at 100 100", "key Mouse0 down",
          "key Mouse0 up"});
    // The finger still rests on the button, and neither the mouse's moves nor its click may end or
    // complete that press.
    EXPECT_EQ(eventsOf("Punch"), "down ");
    EXPECT_EQ(eventsOf("Stick"), "enter down up click ");
}

TEST_F(Pointers, AnInvisibleImageBlocksUntilItStopsTakingHits) {
    openCanvas(R"({"template": "ui/button", "with": {"label": "GO"}, "components": {"PressSpy": {}}},
                  {"name": "Cover", "components": {"Image": {"color": "#00000000"}}})");
    // The cover is the later sibling, so it lies on top. The tap command reports failure instead
    // of pressing what a player could not reach, and the list of widgets leaves the button out for
    // the same reason.
    EXPECT_FALSE(tryLine("tap Canvas/Button")["ok"]);
    EXPECT_TRUE(drive("widgets")["widgets"].empty());
    // A raw touch has no such check: it goes to whatever is on top, here the cover.
    play({"touch 0 down 640 360", "touch 0 up 640 360"});
    EXPECT_EQ(eventsOf("Button"), "");

    // The image is still drawn on top, but the hit test passes it by, so the button counts as
    // reachable again.
    part<Image>("Cover")->takesHits = false;
    EXPECT_EQ(drive("widgets")["widgets"], Json::parse(R"([{"path": "Canvas/Button", "text": "GO", "x": 640, "y": 360,
                                                            "width": 280, "height": 68}])"));
    tap("Canvas/Button");
    EXPECT_EQ(eventsOf("Button"), "down up click ");
}

TEST_F(Pointers, AMenuBroughtToTheFrontCoversTheOtherButtonsButKeepsItsOwnOrder) {
    // Each menu a group with its button beneath its panel; the panels cover the whole canvas.
    openCanvas(R"({"template": "ui/group", "name": "Log", "children": [
                    {"template": "ui/button", "name": "Open", "with": {"anchor": "topLeft"}},
                    {"name": "Panel", "active": false, "components": {"Widget": {"anchor": "fill"}, "Image": {}}}]},
                  {"template": "ui/group", "name": "Bag", "children": [
                    {"template": "ui/button", "name": "Open", "with": {"anchor": "topRight"}}]})");
    // Joins the paths of the widgets a pointer can reach now, so that one comparison shows both
    // which are covered and in what order the rest are listed.
    const auto reachable = [&] {
        const Json widgets = drive("widgets")["widgets"];
        std::string paths;
        for (const Json& widget : widgets)
            paths += widget["path"].get<std::string>() + " ";
        return paths;
    };
    EXPECT_EQ(reachable(), "Canvas/Log/Open Canvas/Bag/Open ");
    at("Canvas/Log/Panel")->setActive(true);
    // The panel covers its own group's button, an earlier sibling. Bag is a later group, so its
    // button still lies above the panel.
    EXPECT_EQ(reachable(), "Canvas/Bag/Open ") << "the later group shows through";
    bringToFront(at("Canvas/Log/Panel"));
    step();
    EXPECT_EQ(reachable(), "");
    // Bag's button is covered now although the panel kept its index within Log, so it is the group
    // that moved among the canvas's children.
    EXPECT_EQ(at("Canvas/Log/Panel")->siblingIndex(), 1) << "over its own button, as it was laid out";
}

TEST_F(Pointers, AButtonMayDestroyItsOwnCanvasWhenPressed) {
    openCanvas(R"({"template": "ui/button", "components": {"PressSpy": {}}})");
    // The canvas goes at once, together with the button whose click is still being handled, so
    // nothing after the callback may rely on either. The step below runs a further frame without
    // them.
    part<Button>("Button")->onClick.subscribe(part<Button>("Button"), [] { destroyNow(at("Canvas")); });
    tap("Canvas/Button");
    step();
    EXPECT_FALSE(objectAtPath("Canvas"));
}

TEST_F(Pointers, AScrollViewTakesOverARealDragButNotATremble) {
    openCanvas(list);
    // A move of 2 and 3 pixels still counts as a tap: the button is clicked and the list stays at
    // 1, its top.
    play({"touch 0 down 640 400", "touch 0 move 642 403", "touch 0 up 642 403"});
    EXPECT_EQ(eventsOf("List/Window/Content/1"), "down up click ");
    EXPECT_EQ(part<ScrollView>("List")->position().y, 1);

    play({"touch 0 down 640 400", "touch 0 move 640 450"});
    // The content follows the finger one to one, 450 - 400 = 50.
    EXPECT_EQ(part<Widget>("List/Window/Content")->offset().y, 50);
    play({"touch 0 up 640 450"});
    // Once the view takes over the drag, the button gets its release but no click.
    EXPECT_EQ(eventsOf("List/Window/Content/1"), "down up ");
    step(30);
    EXPECT_GT(part<Widget>("List/Window/Content")->offset().y, 100) << "it glides on";
}

TEST_F(Pointers, TheWheelAndTheBarScrollWithinBoundsAndTheMaskHidesTheRest) {
    openCanvas(list);
    // The fourth button begins at least 3 * 84 = 252 below the top of a window 200 high, so the
    // mask hides it from taps too.
    EXPECT_FALSE(tryLine("tap Canvas/List/Window/Content/4")["ok"]);
    play({"mouse at 640 360", "wheel -100"});
    // The wheel asks for far more than the list's length, and the value stops at 0, the bottom.
    // That the last button can now be tapped shows the content moved along with the bar.
    EXPECT_EQ(part<ScrollBar>("List/Scroll Bar")->value(), 0);
    tap("Canvas/List/Window/Content/10");

    part<ScrollBar>("List/Scroll Bar")->setValue(1);
    step();
    EXPECT_NEAR(part<Widget>("List/Window/Content")->offset().y, 0, 0.01f);
}

TEST_F(Pointers, ValuesClampAndReportOnlyChangesAlsoWhileHidden) {
    openCanvas(R"({"template": "ui/slider", "with": {"size": [456, 64]}},
                  {"template": "ui/toggle", "with": {"at": [0, 100]}},
                  {"template": "ui/switch", "with": {"at": [0, -100]}})");
    const Ref<Slider> slider = part<Slider>("Slider");
    std::vector<float> reported;
    slider->onValueChanged.subscribe(slider, [&](float value) { reported.push_back(value); });
    // The drag ends left of the slider and far below it. It keeps hold of the handle all the same,
    // and the value stops at 0.
    play({"touch 0 down 540 360", "touch 0 move 100 0", "touch 0 up 100 0"});
    slider->object->setActive(false);
    // The first value changes nothing, 1.3 is clamped to 1, and 2 clamps to the same 1. With 0.25
    // and 0 from the touch that makes three reports, the last one while the slider is inactive.
    for (const float value : {0.0f, 1.3f, 2.0f})
        slider->setValue(value);
    EXPECT_EQ(reported, (std::vector{0.25f, 0.0f, 1.0f}));

    tap("Canvas/Toggle");
    EXPECT_TRUE(part<Toggle>("Toggle")->isOn());
    EXPECT_TRUE(at("Canvas/Toggle/On")->isActive());
    EXPECT_FALSE(at("Canvas/Toggle/Off")->isActive());

    // The switch is a scroll bar centred at (640, 260), so a touch 25 right of its middle puts it
    // at the upper end.
    play({"touch 0 down 665 260", "touch 0 up 665 260"});
    EXPECT_EQ(part<ScrollBar>("Switch")->value(), 1);
}

TEST_F(Pointers, AWorldCanvasTakesTouchesAndClicksWhereverItRides) {
    // 0.8 by 0.4 m, 2 m ahead of an eye that sees 1.155 m above its centre there: 312 pixels a metre.
    openObjects(R"([
        {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 60}}},
        {"name": "Gun", "position": [0, 0, 2], "children": [
            {"name": "Keypad", "scale": 0.002, "components": {"Canvas": {"mode": "world"}, "Widget": {"size": [400, 200]},
                                                               "Image": {}},
             "children": [
                {"template": "ui/button", "name": "1", "with": {"anchor": "left", "size": [200, 200]},
                 "components": {"PressSpy": {}}},
                {"template": "ui/button", "name": "2", "with": {"anchor": "right", "size": [200, 200]},
                 "components": {"PressSpy": {}}}]}]}])");
    step();
    const auto eventsOn = [](const std::string& key) {
        return std::exchange(at("Gun/Keypad/" + key)->get<PressSpy>()->events, "");
    };
    // The buttons' middles are 0.2 m left and right of the centre: 0.2 * 312 = 62 pixels, hence
    // 578 and 702.
    play({"touch 0 down 578 360", "touch 0 up 578 360", "mouse at 702 360", "key Mouse0 down", "key Mouse0 up"});
    EXPECT_EQ(eventsOn("1"), "down up click ");
    EXPECT_EQ(eventsOn("2"), "down up click ");
    std::string hits;
    for (const PointerHit& hit : hitTest({578, 360}))
        hits += hit.object->name() + " ";
    // The button comes before the canvas's own image, which it lies on.
    EXPECT_EQ(hits, "1 Keypad ");

    at("Gun")->setPosition({0.3f, 0, 2});
    // Moving the gun by 0.3 m shifts the keypad by 94 pixels, so the buttons' middles are now at
    // 671 and 796. Its left edge is at 609, so the first tap, at the old place, hits nothing and
    // adds no events.
    play({"touch 0 down 578 360", "touch 0 up 578 360", "touch 0 down 671 360", "touch 0 up 671 360",
          "touch 0 down 796 360", "touch 0 up 796 360"});
    EXPECT_EQ(eventsOn("1"), "down up click ");
    EXPECT_EQ(eventsOn("2"), "down up click ");
}

// Two canvases in the world ahead, the nearer drawn first, and a panel on the screen over the middle of both. At the
// default 60 degrees the nearer's metre at 3 m spans 208 pixels, the farther's 4 m at 6 m 416.
TEST_F(Pointers, TheMouseIsOverTheNearestCanvasInTheWorldAndOverTheScreenBeforeAny) {
    openObjects(R"([
        {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}},
        {"name": "Near", "position": [0, 0, 3], "scale": 0.01,
         "components": {"Canvas": {"mode": "world"}, "Widget": {"size": [100, 100]}, "Image": {}, "DragSpy": {}}},
        {"name": "Far", "position": [0, 0, 6], "scale": 0.01,
         "components": {"Canvas": {"mode": "world"}, "Widget": {"size": [400, 400]}, "Image": {}, "DragSpy": {}}},
        {"name": "Screen", "components": {"Canvas": {}}, "children": [
            {"name": "Panel", "components": {"Widget": {"size": [50, 50]}, "Image": {}, "DragSpy": {}}}]}])");
    step();
    const auto hovers = [&](const char* mouseAt) {
        play({mouseAt});
        std::string events;
        // Takes the events and empties the spy, so each string shows only what the latest move
        // caused.
        for (const char* path : {"Near", "Far", "Screen/Panel"})
            events += fmt::format("{}: {}", path, std::exchange(at(path)->get<PressSpy>()->events, ""));
        return events;
    };
    // Measured from the centre at 640, the near canvas reaches to 744 and the far one to 848. At
    // 720 both lie under the mouse, but only the nearer gets it; at 790 just the far one is left.
    EXPECT_EQ(hovers("mouse at 720 360"), "Near: enter Far: Screen/Panel: ");
    EXPECT_EQ(hovers("mouse at 790 360"), "Near: exit Far: enter Screen/Panel: ");
    // The panel spans 615 to 665 on the screen's own canvas, which comes before both, however near
    // they are.
    EXPECT_EQ(hovers("mouse at 640 360"), "Near: Far: exit Screen/Panel: enter ");
}

TEST_F(Pointers, TheHitTestListsCanvasesAndSolidCollidersFrontToBack) {
    openObjects(R"([
        {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}},
        {"name": "Front", "components": {"Canvas": {"order": 1}, "Image": {}}},
        {"name": "Back", "components": {"Canvas": {}, "Image": {}}, "children": [
            {"name": "Needle", "rotation": [0, 0, 90], "components": {"Widget": {"size": [400, 10]}, "Image": {}}}]},
        {"name": "Wall", "position": [0, 0, 9], "scale": 4, "components": {"BoxCollider": {}}},
        {"name": "Sign", "position": [0, 0, 5], "rotation": [0, 40, 0], "scale": 0.01,
         "components": {"Canvas": {"mode": "world"}, "Widget": {"size": [200, 200]}, "Image": {}}},
        {"name": "Crate", "position": [0, 0, 3], "components": {"BoxCollider": {}}},
        // A zone, such as a guard's sight, is not seen.
        {"name": "Zone", "position": [0, 0, 4], "scale": 6, "components": {"BoxCollider": {"trigger": true}}},
        {"name": "Behind", "position": [0, 0, -5],
         "components": {"Canvas": {"mode": "world"}, "Widget": {"size": [200, 200]}, "Image": {}}}])");
    step();
    const auto namesAt = [](Vec2 point) {
        std::string names;
        for (const PointerHit& hit : hitTest(point))
            names += hit.object->name() + " ";
        return names;
    };
    // The screen canvases come first, the higher order in front, and a child before its canvas.
    // Then the world follows by distance, colliders and canvases mixed: the crate's face at 2.5,
    // the sign at about 5, the wall's face at 7. The canvas behind the eye is left out.
    EXPECT_EQ(namesAt({640, 400}), "Front Needle Back Crate Sign Wall ");
    // Turned by 90 degrees, the needle spans only 635 to 645 across; unturned it would have
    // reached 840. The crate and the sign end short of 800 as well, while the wall reaches 818.
    EXPECT_EQ(namesAt({800, 360}), "Front Back Wall ");
}

} // namespace
} // namespace platform
