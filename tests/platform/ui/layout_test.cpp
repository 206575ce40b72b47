/*
 * Checks where widgets end up, in pixels from the bottom left of the screen. A test opens a
 * canvas, changes the screen, an object or its parent, and lets a step lay everything out again
 * before it compares rectangles or positions. Expected numbers come from a canvas designed for
 * 1280 by 720 units, scaled by the smaller of the width's and the height's ratio to that. Offsets
 * and sizes are in those units, so they are multiplied by the scale.
 */
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "support/game_test.h"

namespace platform {
namespace {

/// Notes where its object is when it starts.
class StartSpy : public Component {
public:
    Vec3 startPosition;

    void onStart() override { startPosition = object->position(); }
};
COMPONENT(StartSpy);

class Layouts : public GameTest {
protected:
    void openCanvas(const std::string& children) {
        // The template's object is named Canvas, hence the paths that start with it. Several
        // children are given as one text, separated by commas.
        openObjects(R"([{"template": "ui/canvas", "children": [)" + children + "]}]");
    }

    static void resize(int width, int height) {
        // Changes the settings only; with a canvas already open, the widgets are checked after the
        // next step.
        appSettings().screenWidth = width;
        appSettings().screenHeight = height;
    }

    static testing::AssertionResult covers(const std::string& path, Rect expected) {
        const Rect rect = at(path)->get<Widget>()->screenRect();
        // Adds the distances of two opposite corners, so a wrong size fails as well as a wrong
        // place, while rounding passes.
        if (distance(rect.min(), expected.min()) + distance(rect.max(), expected.max()) < 0.05f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << fmt::format("{} covers {} {} {} {}", path, rect.x, rect.y, rect.width, rect.height);
    }
};

TEST_F(Layouts, CornersAndStretchesFollowTheScreenFromFourByThreeToUltraWide) {
    openCanvas(R"(
        {"name": "Corner", "components": {"Widget": {"anchor": "topRight", "offset": [-20, -20], "size": [100, 60]}}},
        {"name": "Strip", "components": {"Widget": {"anchor": "fillBottom", "size": [-80, 40]}}},
        {"name": "Page", "components": {"Widget": {"size": [1280, 720]}}})");
    struct Case {
        int width, height;
        Rect corner, strip, page;
    };
    // At 1024 by 768 the scale is min(0.8, 1.07) = 0.8: the corner is 80 by 48 with a margin of
    // 16, so it starts at 1024 - 16 - 80 = 928. The page becomes 1024 by 576, which leaves 96
    // below and above. At 2520 by 1080 the height decides, with a scale of 1.5.
    for (const Case& c : {Case{1280, 720, {1160, 640, 100, 60}, {40, 0, 1200, 40}, {0, 0, 1280, 720}},
                          Case{1024, 768, {928, 704, 80, 48}, {32, 0, 960, 32}, {0, 96, 1024, 576}},
                          Case{2520, 1080, {2340, 960, 150, 90}, {60, 0, 2400, 60}, {300, 0, 1920, 1080}}}) {
        resize(c.width, c.height);
        step();
        EXPECT_TRUE(covers("Canvas/Corner", c.corner));
        EXPECT_TRUE(covers("Canvas/Strip", c.strip));
        EXPECT_TRUE(covers("Canvas/Page", c.page));
        // The object's position is the point of the widget that its anchor names, here the top
        // right corner.
        EXPECT_TRUE(isNear(at("Canvas/Corner")->position(), Vec3::from(c.corner.max()), 0.01f));
    }
}

TEST_F(Layouts, WidgetsArePlacedBeforeAnyStartHiddenOnesToo) {
    openCanvas(R"({"template": "ui/row", "with": {"spacing": 20}, "children": [
        {"name": "A", "components": {"Widget": {"size": [100, 50]}}},
        {"name": "B", "components": {"Widget": {"size": [60, 50]}, "StartSpy": {}}}]},
        {"name": "Hidden", "active": false, "components": {"Widget": {"anchor": "bottomLeft", "offset": [5, 6]}}})");
    // Read before any step, so opening the canvas must already have placed it, although it is
    // inactive.
    EXPECT_TRUE(isNear(at("Canvas/Hidden")->position(), {5, 6, 0}));
    step();
    // The row is 100 + 20 + 60 = 180 wide and centred, from 550 to 730, so B's middle is at 700.
    EXPECT_TRUE(isNear(at("Canvas/Row/B")->get<StartSpy>()->startPosition, {700, 360, 0}));
}

TEST_F(Layouts, MovingTheObjectMovesTheOffsetAndSurvivesResizingCloningAndReparenting) {
    resize(2560, 1440);
    openCanvas(R"(
        {"name": "Icon", "components": {"Widget": {"anchor": "bottomRight", "size": [10, 10]}}},
        {"name": "Box", "components": {"Widget": {"size": [200, 200]}}})");
    const Ref<SceneObject> icon = at("Canvas/Icon");
    icon->setPosition({2460, 40, 0});
    // The scale is 2 here: the icon is 100 pixels left of the corner and 40 above it, which makes
    // 50 and 20 units.
    EXPECT_EQ(icon->get<Widget>()->offset(), (Vec2{-50, 20}));
    const Ref<SceneObject> copy = clone(icon, at("Canvas"));

    resize(1680, 720);
    step();
    // The scale is now 1, so the same offset gives 1680 - 50 = 1630.
    EXPECT_TRUE(isNear(icon->position(), {1630, 20, 0}));
    EXPECT_TRUE(isNear(copy->position(), {1630, 20, 0}));

    // The box has the canvas's centre, so the icon's local position stays the same while its anchor moves.
    icon->setParent(at("Canvas/Box"));
    // The box's bottom right corner is at (940, 260), so the icon keeps its place only if its
    // offset is worked out anew, as (690, -240).
    step();
    EXPECT_TRUE(isNear(icon->position(), {1630, 20, 0}));
}

TEST_F(Layouts, ACloneTakesItsTemplatesOffsetUnlessItIsGivenAPosition) {
    writeContent("templates/mark.json", R"({"components": {"Widget": {"anchor": "topLeft", "offset": [10, -10]}}})");
    openCanvas("");
    const Ref<SceneObject> plain = clone(loadTemplate("mark"), at("Canvas"));
    const Ref<SceneObject> placed = clone(loadTemplate("mark"), {300, 200, 0}, {}, at("Canvas"));
    // Cloned without a parent, so its offset can only take effect once the canvas adopts it.
    const Ref<SceneObject> adopted = clone(loadTemplate("mark"));
    adopted->setParentLocal(at("Canvas"));
    step();
    EXPECT_TRUE(isNear(plain->position(), {10, 710, 0}));
    EXPECT_TRUE(isNear(placed->position(), {300, 200, 0}));
    EXPECT_TRUE(isNear(adopted->position(), {10, 710, 0}));
}

TEST_F(Layouts, AGridWrapsClosesGapsAndGrowsWithItsItems) {
    openCanvas(R"({"template": "ui/grid",
        "with": {"anchor": "fillTop", "size": [-930, 0], "columns": 0, "cell": [100, 50], "spacing": [10, 10]},
        "children": [{"name": "${n}", "components": {"Image": {}}, "each": {"n": [1, 4]}}]})");
    // The width is 1280 - 930 = 350. With 0 columns as many cells are used as fit: three take 320,
    // a fourth would need 430. The fourth item wraps, so the height is 50 + 10 + 50. The row of
    // 320 is centred, which starts it at 480.
    EXPECT_TRUE(covers("Canvas/Grid", {465, 610, 350, 110}));
    EXPECT_TRUE(covers("Canvas/Grid/3", {700, 670, 100, 50}));
    EXPECT_TRUE(covers("Canvas/Grid/4", {480, 610, 100, 50}));

    at("Canvas/Grid/1")->setActive(false);
    step();
    // The hidden item gives up its cell: the other three fit in one row, and the grid shrinks to
    // it.
    EXPECT_TRUE(covers("Canvas/Grid", {465, 670, 350, 50}));
    EXPECT_TRUE(covers("Canvas/Grid/4", {700, 670, 100, 50}));
}

TEST_F(Layouts, APartGivenInPlayArrangesFromTheNextLayoutOn) {
    openCanvas(R"({"name": "Column", "components": {"Widget": {"size": [100, 200]}}, "children": [
        {"name": "${n}", "components": {"Widget": {"size": [100, 50]}}, "each": {"n": [1, 2]}}]})");
    step();
    const auto middleOf = [](const char* path) { return at(path)->get<Widget>()->screenRect().center().y; };
    // Without a layout both children sit at the column's centre, so the distance measured below is
    // the new component's work.
    ASSERT_EQ(middleOf("Canvas/Column/1"), middleOf("Canvas/Column/2"));

    at("Canvas/Column")->add<ListLayout>();
    step();
    EXPECT_NEAR(middleOf("Canvas/Column/1") - middleOf("Canvas/Column/2"), 50 + ListLayout().spacing, 0.01f);
}

TEST_F(Layouts, ACameraCanvasSpansItsViewportAndStandsInFrontOfTheCamera) {
    openObjects(R"([
        {"name": "Eye", "position": [3, 4, 5], "rotation": [10, 70, 0],
         "components": {"Camera": {"viewport": [0.5, 0, 0.5, 1]}}},
        {"name": "Canvas", "components": {"Canvas": {"mode": "camera", "camera": "/Eye", "planeDistance": 2}},
         "children": [
            {"name": "Mark",
             "components": {"Widget": {"anchor": "topLeft", "offset": [20, -20], "size": [100, 100]}}}]}])");
    // The viewport is the right half, 640 by 720, so the scale is 0.5 and the canvas measures 1280
    // by 1440 units. The mark's offset of 20 becomes 10 pixels, from the left edge at 640 and from
    // the top.
    EXPECT_EQ(at("Canvas")->get<Canvas>()->size(), (Vec2{1280, 1440}));
    EXPECT_TRUE(covers("Canvas/Mark", {650, 660, 50, 50}));
    // Projecting the mark's place in the world back through the turned camera must give the same
    // corner, at the plane's distance of 2.
    EXPECT_TRUE(isNear(at("Eye")->get<Camera>()->worldToScreen(at("Canvas/Mark")->position()), {650, 710, 2}, 0.05f));
}

} // namespace
} // namespace platform
