/*
 * Opens small canvases, has the running game write a screenshot and judges the drawing by single
 * pixels of it. Each test lays out its widgets first, then calls shoot(), and only then reads
 * colours, since the picture does not follow later changes. Most backgrounds are black and the
 * shapes red, so that a pixel's colour tells which widget reached it. Positions follow from a 1280
 * by 720 screen whose centre is (640, 360).
 */
#include "platform/render/texture.h"
#include "platform/ui/shortcut.h"
#include "widget_test.h"

#include <fstream>
#include <sstream>

namespace platform {
namespace {

class Drawings : public WidgetTest {
protected:
    // Goes through a file: the game writes the PNG into the data directory, and its bytes are
    // decoded into the picture, which replaces the one before.
    void shoot() {
        const std::string file = settings.dataDir + "/shot.png";
        drive("shot \"{}\"", file);
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        picture = Texture::decode(bytes.str());
    }

    /// From the bottom left, as widgets count.
    bool isRed(int x, int y) const {
        // The picture's rows count from the top, so y is turned over: y = 0 reads row height - 1.
        const Color color = picture->pixel(x, picture->height - 1 - y);
        return color.r > 0.9f && color.g < 0.1f;
    }

    // Holds the latest shot only, and isRed() reads it unchecked, so shoot() must come first.
    Asset<Texture> picture;
};

TEST_F(Drawings, FillsMasksCornersAndSiblingsCoverWhatTheyShould) {
    openCanvas(R"(
        {"name": "Back", "components": {"Image": {"color": "#000000"}}},
        {"name": "Bar", "components": {"Widget": {"anchor": "bottomLeft", "size": [200, 100]},
                                       "Image": {"color": "#ff0000", "fillAmount": 0.25}}},
        {"name": "Dial", "components": {"Widget": {"size": [200, 200]},
                                        "Image": {"color": "#ff0000", "radius": 100, "fill": "clockwise",
                                        "fillAmount": 0.75}}},
        {"name": "Window", "components": {"Widget": {"anchor": "topRight", "size": [100, 100]}, "Mask": {}},
         "children": [
            {"name": "Large", "components": {"Widget": {"size": [400, 400]}, "Image": {"color": "#ff0000"}}},
            {"name": "Over", "components": {"Widget": {"size": [20, 20]}, "Image": {}}}]})");
    shoot();
    struct Case {
        int x, y;
        bool red;
    };
    // The bar fills 200 * 0.25 = 50 pixels, so x = 49 is the last red one. The dial, filled
    // clockwise to three quarters, lacks its top left one, and (730, 450) lies 127 from its
    // centre, beyond the radius of 100. The mask leaves 1180 to 1280 by 620 to 720 of the large
    // image, whose middle the later sibling covers.
    for (const Case& c :
         {Case{49, 50, true}, Case{50, 50, false},                           // the bar's end
          Case{690, 410, true}, Case{590, 310, true}, Case{590, 410, false}, // quarters
          Case{730, 450, false},                                             // the corner
          Case{1180, 620, true}, Case{1179, 650, false}, Case{1200, 619, false}, Case{1230, 670, false}}) {
        EXPECT_EQ(isRed(c.x, c.y), c.red) << c.x << ", " << c.y;
    }
}

TEST_F(Drawings, TheFocusedControlAndTheOneUnderTheMouseAreRinged) {
    openCanvas(R"({"name": "Back", "components": {"Image": {"color": "#000000"}}},
        {"template": "ui/button", "name": "Plain", "with": {"at": [-300, 0]}},
        {"template": "ui/main_button", "name": "Main", "with": {"at": [300, 0]}})");
    // Whether something bright lies just right of the control.
    const auto ringed = [&](const std::string& name) {
        const Rect rect = part<Widget>(name)->screenRect();
        float brightest = 0;
        // Looks at the ten pixels beyond the right edge, at mid-height. The background is black,
        // so any green there comes from a ring.
        for (int x = int(rect.max().x) + 1; x <= int(rect.max().x) + 10; ++x)
            brightest = std::max(brightest, picture->pixel(x, picture->height - 1 - int(rect.center().y)).g);
        return brightest > 0.4f;
    };
    shoot();
    EXPECT_FALSE(ringed("Plain"));
    EXPECT_TRUE(ringed("Main")) << "Return would press it";
    EXPECT_EQ(part<Shortcut>("Main")->hint(), "Enter");
    EXPECT_EQ(part<Shortcut>("Plain")->hint(), "");

    // Plain stands 300 left of the centre, so the second position, (340, 360), is its middle.
    play({"mouse at 300 300", "mouse at 340 360"});
    shoot();
    EXPECT_TRUE(ringed("Plain"));
    // The stick's push makes the pad the device in use, and the hint changes from the key to the
    // pad's button.
    play({"pad axis 0 0.9"});
    EXPECT_EQ(part<Shortcut>("Main")->hint(), "A");

    // The tap lands in a corner, off both buttons, so only the change to touch can remove the
    // rings.
    play({"touch 0 down 10 10", "touch 0 up 10 10"});
    shoot();
    EXPECT_FALSE(ringed("Main")) << "a finger needs no focus";
    EXPECT_FALSE(ringed("Plain"));
}

TEST_F(Drawings, AClearImageStillBlursWhatIsBehindIt) {
    openCanvas(R"({"name": "Back", "components": {"Image": {"color": "#000000"}}},
        {"name": "Line", "components": {"Widget": {"size": [4, 700]}, "Image": {"color": "#ff0000"}}},
        {"name": "Glass",
         "components": {"Widget": {"size": [200, 200]}, "Image": {"color": "#00000000", "blur": 3}}})");
    shoot();
    // The line is 4 wide, from 638 to 642, and the glass reaches up to y = 460. At 600 the line is
    // bare and stays red; at 360 the blur thins it, and some of its red arrives at x = 645,
    // outside the line.
    EXPECT_TRUE(isRed(640, 600));
    EXPECT_FALSE(isRed(640, 360));
    EXPECT_GT(picture->pixel(645, 360).r, 0.02f);
}

TEST_F(Drawings, TextIsInkedInsideItsRectangleOnly) {
    openCanvas(R"({"name": "Back", "components": {"Image": {"color": "#000000"}}},
        {"template": "ui/label",
         "with": {"text": "Checkpoint المرحلة", "fontSize": 90, "size": [300, 60], "color": "#ff0000"}})");
    shoot();
    int inside = 0;
    int outside = 0;
    for (int y = 200; y < 520; ++y) {
        for (int x = 200; x < 1080; ++x) {
            // The label covers 490 to 790 by 330 to 390, while the scan goes well beyond it on
            // every side to catch ink that spills over.
            if (isRed(x, y)) ++(Rect{490, 330, 300, 60}.contains({float(x), float(y)}) ? inside : outside);
        }
    }
    // Without this lower bound a label that drew nothing would pass.
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
}

TEST_F(Drawings, ALeftAlignedLineThatReadsFromTheRightStandsAtTheRight) {
    openCanvas(R"({"name": "Back", "components": {"Image": {"color": "#000000"}}},
        {"template": "ui/label", "name": "$name", "each": [{"name": "Arabic", "text": "المرحلة", "y": 100},
                                                          {"name": "Latin", "text": "Stage", "y": -100}],
         "with": {"text": "$text", "at": [0, "$y"], "fontSize": 60, "size": [800, 80], "align": "left",
                  "color": "#ff0000"}})");
    shoot();
    // The labels span 240 to 1040 across; each line is far shorter than that.
    const auto inkAt = [&](int y, int fromX, int toX) {
        int ink = 0;
        // The 60 rows around the line's middle stay within the label's height of 80, and the two
        // labels lie 200 apart, so neither counts the other's ink.
        for (int row = y - 30; row < y + 30; ++row)
            for (int x = fromX; x < toX; ++x)
                ink += isRed(x, row);
        return ink;
    };
    EXPECT_EQ(inkAt(460, 240, 640), 0) << "the Arabic line keeps to the right";
    EXPECT_GT(inkAt(460, 640, 1040), 200);
    EXPECT_GT(inkAt(260, 240, 640), 200) << "the Latin one to the left";
    EXPECT_EQ(inkAt(260, 640, 1040), 0);
}

TEST_F(Drawings, TheWholeThemeLoadsAndTakesLittleOfTheDrawBudget) {
    openScene("theme");
    step();
    shoot();
    const Json stats = drive("stats");
    EXPECT_LT(stats["drawCalls"], 40);
    EXPECT_LT(stats["triangles"], 25000);
}

} // namespace
} // namespace platform
