/*
 * Draws small scenes and checks the pixels and the frame's costs that come out. A test puts
 * objects in the scene from JSON or with addCube, and flat shapes in an app-wide list that a
 * source registered at start-up hands to the renderer. draw() then captures the window into
 * `picture`, which shows() and colorAt() read, so a change to the scene can be seen only after
 * another draw(). Triangles and draw calls are read from the app-wide FrameCosts after a draw, and
 * many tests turn shadows off first so that the shadow pass does not add to them.
 */
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/flat_drawing.h"
#include "platform/render/line_renderer.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "support/play_test.h"

namespace platform {
namespace {

struct TestDrawings {
    std::vector<FlatDrawing> drawings;
};

// The variable exists so that its initialiser runs the registration. The source copies the
// drawings and leaves the list as it is, so a drawing added once shows in each later draw() too.
const bool registered = addFlatSource([](std::vector<FlatDrawing>& drawings) {
    std::ranges::copy(appWide<TestDrawings>().drawings, std::back_inserter(drawings));
});

// Adds two triangles as six separate vertices, without indices. The texture's v runs against y:
// the corner at rect.min() gets v 1 and the one with the greatest y gets v 0.
void addRect(FlatDrawing& drawing, Rect rect, Color color, FlatPaint paint = {}) {
    std::vector<FlatVertex> corners;
    // `at` is a fraction of the rectangle: for {80, 0, 20, 100}, {0, 1} becomes the corner (80,
    // 100).
    for (Vec2 at : {Vec2{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}})
        corners.push_back({Vec3::from(rect.min() + scaled(at, rect.size())), {at.x, 1 - at.y}, color});
    drawing.add(paint, corners);
}

/// A screen of 100 by 100 pixels that shows, on black, 10 by 10 metres around the origin.
class DrawingTest : public PlayTest {
protected:
    DrawingTest() {
        appSettings().screenWidth = appSettings().screenHeight = 100;
        camera = addCamera("");
        camera->clear = Camera::Clear::color;
    }

    // `fields` goes straight after the first setting inside the Camera's braces, so it must be
    // empty or begin with a comma, and must leave its own braces balanced.
    Ref<Camera> addCamera(const std::string& fields) {
        return make(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true)" + fields + "}}}")
            ->get<Camera>();
    }

    /// Two metres across.
    Ref<MeshRenderer> addCube(Vec3 position, Color color, Shader shader = Shader::unlit) {
        const auto cube =
            make(R"({"scale": 2, "components": {"MeshRenderer": {"mesh": "cube"}}})")->get<MeshRenderer>();
        cube->object->setPosition(position);
        // The cube's own material is changed, not the one it shares, so cubes of different colours
        // can stand in one scene.
        cube->ownMaterial()->shader = shader;
        cube->ownMaterial()->color = color;
        return cube;
    }

    // The reference points into a vector, so the next addDrawing() may leave it dangling: finish
    // filling one drawing before adding another.
    static FlatDrawing& addDrawing() { return appWide<TestDrawings>().drawings.emplace_back(); }

    void draw() { picture = Window::capture(); }
    // Ten pixels make a metre and rows count down from the top, so {3, 3} reads pixel (80, 20). x
    // may go from -5 up to just under 5, and y from just over -5 up to 5; beyond that lies no
    // pixel.
    Color colorAt(Vec2 metres) const { return picture->pixel(50 + metres.x * 10, 50 - metres.y * 10); }

    // Compares red, green and blue as a distance and ignores alpha. The 0.03 is about 7 steps of
    // 255, enough for the rounding of a half-and-half blend. A failure tells the colour that was
    // found.
    testing::AssertionResult shows(Vec2 metres, Color expected) const {
        const Color c = colorAt(metres);
        if (distance(Vec3{c.r, c.g, c.b}, {expected.r, expected.g, expected.b}) < 0.03f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("it shows {:.2f} {:.2f} {:.2f}", c.r, c.g, c.b);
    }

    Ref<Camera> camera;
    // Null until the first draw(), and replaced by each one.
    Asset<Texture> picture;
};

TEST_F(DrawingTest, ShotWritesTheFrameAndStatsCountIt) {
    // The blue of 7 is far over the brightest a picture can hold, so it must come out of the file
    // as 1.
    addCube({3, 3, 0}, {0.2f, 0.5f, 7});
    addCube({30, 0, 0}, Color::red);
    camera->shadows = false;
    const std::string file = Files::dataFolder() + "/frame.png";
    drive("shot {}", file);
    picture = Texture::decode(*Files::read(file));
    EXPECT_TRUE(shows({3, 3}, {0.2f, 0.5f, 1}));
    EXPECT_TRUE(shows({3, -3}, Color::black));
    // One cube is 6 faces of 2 triangles. The cube at x = 30 is out of view and must add nothing.
    EXPECT_EQ(drive("stats")["triangles"], 12);
    // The path treats the picture just written as a folder, so the file cannot be created and the
    // command has to report it.
    EXPECT_EQ(tryLine("shot " + file + "/inside.png")["ok"], false);
}

TEST_F(DrawingTest, CamerasStackByDepthWithinTheirViewportsAndLayers) {
    addCube({0, 0, 0}, Color::red)->object->setLocalScale({8, 8, 1});
    // The green cube is farther away than the red one and on a layer that the first camera is
    // about to give up, so only the camera called `over` can show it.
    addCube({0, 0, 5}, Color::green)->object->setLayer(1);
    camera->layers = LayerMask::only(0);
    // This camera draws no layer, so it only paints its background. Its viewport is the lower left
    // 30 by 30 pixels, which is -5 to -2 metres both ways and holds the point (-3, -3).
    addCamera(R"(, "depth": 2, "clear": "color", "background": "#0000ff", "layers": [], "viewport": [0, 0, 0.3, 0.3])");
    // Clearing the depth but not the colour keeps the red picture and lets the green cube paint
    // over it, although it stands behind.
    const Ref<Camera> over = addCamera(R"(, "depth": 1, "clear": "depth", "layers": ["UI"])");
    draw();
    EXPECT_TRUE(shows({0, 0}, Color::green));
    EXPECT_TRUE(shows({3, 3}, Color::red));
    EXPECT_TRUE(shows({-3, -3}, Color::blue));

    // Now the red cube's depth stays, and the green one behind it fails against it.
    over->clear = Camera::Clear::nothing;
    draw();
    EXPECT_TRUE(shows({0, 0}, Color::red));

    // A camera may leave out a renderer of a layer that it draws.
    const Ref<Renderer> near = addCube({0, 0, -2}, Color::white);
    draw();
    EXPECT_TRUE(shows({0, 0}, Color::white));
    camera->leftOut = {near};
    draw();
    EXPECT_TRUE(shows({0, 0}, Color::red));
}

TEST_F(DrawingTest, ATargetShowsUprightOnAMeshAndIsKeptUntilRenderedAgain) {
    const Ref<Camera> security = addCamera(R"(, "clear": "color", "background": "#0000ff")");
    // A hundred metres aside, the second camera sees nothing of the first one's scene, and the
    // monitor does not appear in its own picture.
    security->object->moveBy({100, 0, 0});
    security->target = Asset<Texture>::make(64, 64);
    const auto seen = addCube({103, 3, 0}, Color::red);
    const auto monitor = addCube({}, Color::white);
    // The monitor's face fills the whole view, so a point in the target's picture appears at the
    // same place on the screen: the cube at (103, 3) shows at (3, 3).
    monitor->object->setLocalScale({10, 10, 1});
    monitor->ownMaterial()->texture = security->target;
    draw();
    EXPECT_TRUE(shows({3, 3}, Color::red));
    EXPECT_TRUE(shows({3, -3}, Color::blue));

    // A disabled camera leaves its target alone, so the monitor goes on showing red though the
    // cube is green by now.
    security->setEnabled(false);
    seen->ownMaterial()->color = Color::green;
    draw();
    EXPECT_TRUE(shows({3, 3}, Color::red));
    // An explicit render() fills the target even while the camera is disabled. The monitor shows
    // it from the next draw().
    security->render();
    draw();
    EXPECT_TRUE(shows({3, 3}, Color::green));
    const std::string photo = security->capture(20, 10)->encodePng();
    // Byte 24 of a PNG follows the 8 byte signature, the header's length and name, and the width
    // and height, 4 bytes each. It holds the bit depth, and the next byte the colour type.
    EXPECT_EQ(photo.substr(24, 2), std::string("\x08\x02", 2)) << "eight bits each of red, green and blue";
    // Twenty by ten pixels show 20 by 10 metres, one pixel to the metre. The cube 3 to the right
    // of the middle and 3 above it covers x 12 to 14 and y 1 to 3 from the top left, so (13, 2)
    // lies in it.
    EXPECT_TRUE(Texture::decode(photo)->pixel(13, 2) == Color::green);
}

TEST_F(DrawingTest, PicturesOfNoPixelsAndMeshesOfNoTrianglesAreWarnedOfAndTheRestIsDrawn) {
    addCube({3, 3, 0}, Color::red);
    const auto empty = addCube({-3, 3, 0}, Color::green);
    empty->mesh = Asset<Mesh>::make();
    // changed() accepts a mesh without vertices; the warning comes when it is to be drawn.
    empty->mesh->changed();
    const Ref<Camera> blind = addCamera("");
    blind->target = Asset<Texture>::make();
    draw();
    EXPECT_TRUE(shows({3, 3}, Color::red));
    EXPECT_TRUE(shows({-3, 3}, Color::black));
    EXPECT_TRUE(warned("its mesh has no triangles"));
    EXPECT_TRUE(warned("a picture of 0 by 0 pixels"));

    EXPECT_FALSE(camera->capture(0, 10));
    EXPECT_TRUE(warned("a picture of 0 by 10 pixels"));
    // render() draws into the camera's target, and the main camera has none, so it can only warn.
    camera->render();
    EXPECT_TRUE(warned("without a target"));
}

TEST_F(DrawingTest, ARunTimeMeshKeepsItsVertexAlphaAndAMaterialForEachPart) {
    addCube({0, 0, 5}, Color::blue)->object->setLocalScale({10, 10, 1});
    const auto shape =
        make(R"({"components": {"MeshRenderer": {"materials": [{"shader": "sprite"}, {"shader": "unlit"}]}}})")
            ->get<MeshRenderer>();
    shape->mesh = Asset<Mesh>::make();
    // The second part's vertices are white, so the green that shows there can only come from this
    // texture.
    shape->ownMaterial(1)->texture = Asset<Texture>::make(1, 1, Color::green);
    // Two squares 2 m across at a height of 3: a see-through red one at `left`, and a white one at 2.
    const auto build = [&](float left) {
        Mesh& mesh = *shape->mesh;
        mesh.clear();
        for (const auto& [x, color] : {std::pair{left, Color{1, 0, 0, 0.5f}}, {2.0f, Color::white}}) {
            // Indices count from the start of the whole mesh, so each square adds the number of
            // vertices before it: the second one uses 4 to 7.
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            for (Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
                mesh.positions.push_back({x + corner.x, 3 + corner.y, 0});
                mesh.uvs.push_back((corner + Vec2::one) / 2);
                mesh.colors.push_back(color);
            }
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        // Each part is a first index and a count. The first six indices take material 0 and the
        // next six material 1.
        mesh.parts = {{0, 6}, {6, 6}};
        // Comes after all the edits, since changed() checks the indices against the vertices.
        mesh.changed();
    };
    build(-3);
    draw();
    // Red at alpha 0.5 over the blue backdrop gives half of each.
    EXPECT_TRUE(shows({-3, 3}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(shows({2, 3}, Color::green));

    // The red square now covers x from -2 to 0, so its old place at -3 must show the backdrop
    // again and not a leftover of the first shape.
    build(-1);
    step();
    draw();
    EXPECT_TRUE(shows({-3, 3}, Color::blue));
    EXPECT_TRUE(shows({-1, 3}, {0.5f, 0, 0.5f}));

    const Asset<Material> swapped = shape->ownMaterial(1);
    swapped->setColor("_TintColor", {1, 1, 1, 0.5f});
    swapped->shader = shaderNamed("sprite");
    draw();
    // Green from the texture, at the tint's alpha of 0.5, over blue.
    EXPECT_TRUE(shows({2, 3}, {0, 0.5f, 0.5f})) << "the texture and the tint outlive the swap";
}

TEST_F(DrawingTest, ALocalLineScrollsItsTextureAndWorldTextStandsAtItsObject) {
    // With worldSpace false the points count from the object: it stands at y = -3, so the line
    // runs there from x = -4 to 4.
    const auto line = make(R"({"position": [0, -3, 0], "components": {"LineRenderer":
        {"points": [[-4, 0, 0], [4, 0, 0]], "worldSpace": false, "startWidth": 1, "endWidth": 1}}})")
                          ->get<LineRenderer>();
    // One red and one green pixel stretch along the line, red on its left half. At x = -2 the line
    // is a quarter along, at 2 three quarters.
    const auto halves = Asset<Texture>::make(2, 1, Color::red);
    halves->setPixel(1, 0, Color::green);
    line->ownMaterial()->texture = halves;
    const auto label = make(R"({"position": [0, 2, 0], "components": {"WorldText":
        {"text": "HH", "fontSize": 100, "unitSize": 0.02, "color": "#ffff00"}}})");
    draw();
    EXPECT_TRUE(shows({-2, -3}, Color::red));
    EXPECT_TRUE(shows({2, -3}, Color::green));
    // Counts the yellow points of a window 2 m wide and 1.6 m high, a pixel apart. The tests ask
    // for more than 20 or for none, so they do not hang on the exact shapes of the letters.
    const auto inkAround = [&](Vec2 metres) {
        int inked = 0;
        for (float x = -1; x <= 1; x += 0.1f)
            for (float y = -0.8f; y <= 0.8f; y += 0.1f)
                inked += shows(metres + Vec2{x, y}, Color::yellow) ? 1 : 0;
        return inked;
    };
    EXPECT_GT(inkAround({0, 2}), 20);

    line->object->moveBy({0, 2, 0});
    // Half a texture further, a quarter along reads 0.75, which is green, and three quarters reads
    // 1.25, which wraps round to 0.25, which is red.
    line->ownMaterial()->setTextureOffset("_MainTex", {0.5f, 0});
    label->setPosition({3, 3, 0});
    step();
    draw();
    EXPECT_TRUE(shows({-2, -1}, Color::green));
    EXPECT_TRUE(shows({2, -1}, Color::red));
    EXPECT_EQ(inkAround({0, 2}), 0);
    EXPECT_GT(inkAround({3, 3}), 20);
}

// A world text's area is where its letters are drawn, whichever point of it stands at its object: ink within it, and
// none a little beyond it.
TEST_F(DrawingTest, AWorldTextsAreaIsWhereItsLettersAreDrawn) {
    for (const char* align : {"center", "bottomLeft", "topRight"}) {
        // fmt turns each doubled brace into a single one; only the lone pair after "align" takes
        // the value.
        const auto label = make(fmt::format(R"({{"components": {{"WorldText":
            {{"text": "HH", "fontSize": 100, "unitSize": 0.02, "color": "#ffff00", "align": "{}"}}}}}})", align))
                               ->get<WorldText>();
        draw();
        const Rect area = label->area();
        // Three pixels of slack on each side.
        const Rect beyond{area.x - 0.3f, area.y - 0.3f, area.width + 0.6f, area.height + 0.6f}; // m
        int within = 0, outside = 0;
        // Visits each of the 100 by 100 pixels once, at its middle: -4.95 m is 0.5 pixels from the
        // left edge.
        for (float x = -4.95f; x < 5; x += 0.1f)
            for (float y = -4.95f; y < 5; y += 0.1f) {
                if (!shows({x, y}, Color::yellow)) continue;
                within += area.contains({x, y});
                outside += !beyond.contains({x, y});
            }
        EXPECT_GT(within, 20) << align;
        EXPECT_EQ(outside, 0) << align;
        // Otherwise this label's ink would count as outside the next one's area.
        destroyNow(label->object);
    }
}

TEST_F(DrawingTest, StillMeshesShareOneCallAndMovingOnesAnother) {
    camera->shadows = false;
    const auto mover = addCube({-4, 4, 0}, Color::green);
    const auto mirrored = addCube({4, 4, 0}, Color::blue);
    mirrored->mesh = Asset<Mesh>::load("quad");
    // A negative scale turns the winding of the triangles round, and the quad must still show its
    // front when it is joined with the others.
    mirrored->object->setLocalScale({-2, 2, 2});
    // Fifty cubes stand one behind the other, the brightest in front. Pure red at (0, -3) shows
    // that joining them into one call keeps the depth right.
    for (float i = 0; i < 50; ++i)
        addCube({0, -3, i}, {1 - i / 50, 0, 0});
    draw();
    EXPECT_EQ(appWide<FrameCosts>().drawCalls, 1);
    EXPECT_TRUE(shows({0, -3}, Color::red));
    EXPECT_TRUE(shows({4, 4}, Color::blue));

    // What has moved leaves the shared call and costs one of its own, and its old place must be
    // empty.
    mover->object->moveBy({4, 0, 0});
    step();
    draw();
    EXPECT_EQ(appWide<FrameCosts>().drawCalls, 2);
    EXPECT_TRUE(shows({0, 4}, Color::green));
    EXPECT_TRUE(shows({-4, 4}, Color::black));

    // After standing still this long the mover is back in the shared call. Disabling the quad must
    // take it out of that call without costing another.
    step(60);
    mirrored->setEnabled(false);
    draw();
    EXPECT_EQ(appWide<FrameCosts>().drawCalls, 1);
    EXPECT_TRUE(shows({0, 4}, Color::green));
    EXPECT_TRUE(shows({4, 4}, Color::black));
}

TEST_F(DrawingTest, AScreenCameraThatALaterOneWhollyPaintsOverCostsNoCalls) {
    camera->shadows = false;
    addCube({0, 0, 0}, Color::green);
    draw();
    // The cost of one camera is measured, not written down, so the cases below need only say how
    // many cameras are paid for.
    const int alone = appWide<FrameCosts>().drawCalls;
    ASSERT_GT(alone, 0);

    const auto over = addCamera(R"(, "depth": 1, "shadows": false)");
    const struct {
        Camera::Clear clear;
        Rect viewport;
        int cameras; ///< Whose calls the frame pays.
    } cases[] = {{Camera::Clear::color, {0, 0, 1, 1}, 1},
                 {Camera::Clear::depth, {0, 0, 1, 1}, 2},
                 {Camera::Clear::nothing, {0, 0, 1, 1}, 2},
                 {Camera::Clear::color, {0, 0, 0.5f, 1}, 2}};
    for (const auto& [clear, viewport, cameras] : cases) {
        over->clear = clear;
        over->viewport = viewport;
        draw();
        EXPECT_EQ(appWide<FrameCosts>().drawCalls, cameras * alone) << int(clear) << " " << viewport.width;
        EXPECT_TRUE(shows({0, 0}, Color::green)) << int(clear) << " " << viewport.width;
    }
}

TEST_F(DrawingTest, BonesCarryTheSkinIntoView) {
    const auto skin = make(R"({"position": [500, 0, 0], "children": [{"name": "Bone"}], "components":
        {"SkinnedRenderer": {"bones": [".", "Bone"], "materials": [{"shader": "unlit"}]}}})")
                          ->get<SkinnedRenderer>();
    // A copy, so that the bones' data does not end up in the built-in quad that others load.
    skin->mesh = Asset<Mesh>::make(*Asset<Mesh>::load("quad"));
    // All four vertices hang fully on bone 1.
    skin->mesh->boneIndices.assign(4, {1});
    skin->mesh->boneWeights.assign(4, {1});
    // The bind pose moves a vertex up by 1 before the bone turns and moves it. The bone's quarter
    // turn makes that 1 to the left, so the quad's middle lands at (2 - 1, 2) = (1, 2). Applied
    // after the bone it would land at (2, 3), which must stay black. The renderer's own place at x
    // = 500 must not matter.
    skin->mesh->bindPoses = {{}, Mat4::fromPose({0, 1, 0}, {})};
    skin->mesh->changed();
    skin->bones[1]->setPose({2, 2, 0}, Quat::euler(0, 0, 90));
    draw();
    EXPECT_TRUE(shows({1, 2}, Color::white));
    EXPECT_TRUE(shows({2, 3}, Color::black));
}

TEST_F(DrawingTest, ABodyCastsItsShadowAndShowsFromAfarWithItsCoarserMesh) {
    camera->orthographic = false;
    make(R"({"components": {"Sky": {"lightHeading": 0, "lightHeight": 45}}})");
    const auto body = make(R"({"children": [{"name": "Bone"}], "components":
        {"SkinnedRenderer": {"bones": [".", "Bone"], "castsShadows": false}}})")
                          ->get<SkinnedRenderer>();
    body->mesh = Asset<Mesh>::make(*Asset<Mesh>::load("capsule"));
    for (Vec3& position : body->mesh->positions)
        position = scaled(position, {0.1f, 0.9f, 0.1f}); // A limb.
    body->mesh->boneIndices.assign(body->mesh->positions.size(), {1});
    body->mesh->boneWeights.assign(body->mesh->positions.size(), {1});
    body->mesh->bindPoses = {{}, {}};
    body->mesh->changed();
    const int full = static_cast<int>(body->mesh->indices.size() / 3);
    const int coarse = static_cast<int>(body->mesh->coarser().indices.size() / 3);
    // Makes sure that the two meshes differ enough for the counts below to tell them apart.
    ASSERT_LT(coarse, full / 2);
    const auto trianglesWith = [&](Vec3 place) {
        body->object->setPosition(place);
        draw();
        return appWide<FrameCosts>().triangles;
    };

    const int near = trianglesWith({0, 0, -5});
    // Both counts hold the same cost for the rest of the frame, which the subtraction removes.
    // What stays is the full mesh at 5 m from the camera against the coarser one at 90 m.
    EXPECT_EQ(near - trianglesWith({0, 0, 80}), full - coarse);
    body->castsShadows = true;
    // Even close up, the shadow is drawn with the coarser mesh.
    EXPECT_EQ(trianglesWith({0, 0, -5}) - near, coarse);
}

TEST_F(DrawingTest, ThingsOutOfViewCastShadowsThatLampsRelieve) {
    make(R"({"components": {"Sky": {"lightHeading": 135, "lightHeight": 0}}})");
    addCube({0, 0, 1}, Color::gray, Shader::lit)->object->setLocalScale({10, 10, 2});
    // Out of view at x = 8, but level with (0, 3) on the wall's face and as far in front of it as
    // to the side, which is where a sun at heading 135 stands.
    addCube({8, 3, -8}, Color::gray, Shader::lit);
    draw();
    const float shade = colorAt({0, 3}).r;
    EXPECT_GT(colorAt({0, -3}).r, shade + 0.15f);

    // The lamp hangs 1 m in front of the shaded spot.
    make(R"({"position": [0, 3, -1], "components": {"Light": {"range": 4, "intensity": 2}}})");
    draw();
    EXPECT_GT(colorAt({0, 3}).r, shade + 0.15f);
}

TEST_F(DrawingTest, WhatLiesBeyondTheSunsBoxCastsNoShadowAndCostsNothing) {
    make(R"({"components": {"Sky": {"lightHeading": 0, "lightHeight": 45}}})");
    addCube({0, 0, 1}, Color::gray, Shader::lit)->object->setLocalScale({10, 10, 2});
    draw();
    // What the wall alone costs, its part in the shadow map included.
    const int backdrop = appWide<FrameCosts>().triangles;
    // Both are out of view, and their shadows would fall across it.
    const Vec3 toSun = Quat::euler(-45, 0, 0) * Vec3::forward;
    addCube(toSun * 20, Color::gray, Shader::lit);
    draw();
    // The cube is about 14 m up and so out of view: its triangles are those drawn for the shadow.
    const int oneCaster = appWide<FrameCosts>().triangles - backdrop;
    EXPECT_GT(oneCaster, 0);
    addCube(toSun * 120, Color::gray, Shader::lit); // The shadow map would cut it away.
    draw();
    EXPECT_EQ(appWide<FrameCosts>().triangles, backdrop + oneCaster);
}

TEST_F(DrawingTest, EachShaderHasItsEffect) {
    addCube({0, 0, 5}, Color::blue)->object->setLocalScale({10, 10, 1});
    addCube({-3, 3, 0}, Color::red, Shader::additive);
    // Added before the green cube but nearer, so it must still be blended after it: half red over
    // green gives (0.5, 0.5, 0).
    addCube({0, 3, -1}, {1, 0, 0, 0.5f}, Shader::sprite)->mesh = Asset<Mesh>::load("quad");
    addCube({0, 3, 0}, Color::green, Shader::sprite);
    addCube({3, 3, 0}, Color::red, Shader::dissolve)->ownMaterial()->setFloat("_Amount", 1);
    // Stands behind the blue backdrop, which would hide it without throughWalls.
    addCube({3, -3, 9}, Color::green)->ownMaterial()->throughWalls = true;
    addCube({0, -3, 0}, Color::clear, Shader::seeThrough);
    const auto outlined = addCube({-3, -3, 0}, Color::red, Shader::outline);
    outlined->mesh = Asset<Mesh>::load("sphere");
    outlined->ownMaterial()->setFloat("_Outline", 0.06f);
    outlined->ownMaterial()->setColor("_OutlineColor", Color::yellow);
    addCube({0, 0, 0}, Color::green, Shader::rim);
    draw();
    EXPECT_TRUE(shows({-3, 3}, Color::magenta));
    EXPECT_TRUE(shows({0, 3}, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(shows({3, 3}, Color::blue));
    EXPECT_TRUE(shows({3, -3}, Color::green));
    EXPECT_TRUE(shows({0, -3}, Color::blue));
    // This point is 1.3 m from the sphere's centre, where the outline shows. At the centre itself
    // little green may appear, as yellow there would mean that the outline covers the body.
    EXPECT_TRUE(shows({-1.7f, -3}, Color::yellow));
    EXPECT_LT(colorAt({-3, -3}).g, 0.3f);
    // Both the rim's green and the backdrop's blue have to be there, so the cube lets through what
    // is behind it.
    EXPECT_GT(std::min(colorAt({0, 0}).g, colorAt({0, 0}).b), 0.15f);
}

TEST_F(DrawingTest, ADissolveGoesByItsTextureAndItsEdgeGlowsAsStronglyAsAsked) {
    addCube({0, 0, 5}, Color::blue)->object->setLocalScale({10, 10, 1});
    const Asset<Material> dissolving = addCube({}, Color::gray, Shader::dissolve)->ownMaterial();
    // A texture of one pixel gives the whole cube the same value. Black is below an amount of
    // 0.01, so all of it vanishes; white is above 0.95, so it stays, but close enough to the limit
    // to count as edge.
    dissolving->setTexture("_DissolveTexture", Asset<Texture>::make(1, 1, Color::black));
    dissolving->setFloat("_Amount", 0.01f);
    draw();
    EXPECT_TRUE(shows({0, 0}, Color::blue));

    dissolving->setTexture("_DissolveTexture", Asset<Texture>::make(1, 1, Color::white));
    dissolving->setFloat("_Amount", 0.95f);
    dissolving->setColor("_DissolveColor", Color::red);
    dissolving->setFloat("_DissolveColorAlpha", 0);
    draw();
    const Color unedged = colorAt({0, 0});
    EXPECT_FALSE(shows({0, 0}, Color::blue));
    dissolving->setFloat("_DissolveColorAlpha", 1);
    draw();
    EXPECT_GT(colorAt({0, 0}).r, unedged.r + 0.3f);
}

TEST_F(DrawingTest, AnOutlineClosesAroundTheEdgesOfABox) {
    const auto box = addCube({}, Color::red, Shader::outline);
    box->ownMaterial()->setFloat("_Outline", 0.06f);
    box->ownMaterial()->setColor("_OutlineColor", Color::yellow);
    draw();
    // Just outside the middle of each side, 1 m from the centre, and outside one corner. The
    // corner matters most: a box's faces have normals of their own, and pushing each face out
    // along its normal would leave a gap there.
    for (Vec2 side : {Vec2{1.2f, 0}, {-1.2f, 0}, {0, 1.2f}, {0, -1.2f}, {1.1f, 1.1f}})
        EXPECT_TRUE(shows(side, Color::yellow)) << side.x << ", " << side.y;
    EXPECT_FALSE(shows({0, 0}, Color::yellow));
}

TEST_F(DrawingTest, LinesFollowTheirAnchorsAndDebugLinesLastAFrame) {
    // The anchor replaces the first point, so the line runs level from (-4, 3) to (4, 3). From the
    // written (0, 0) it would never pass (-3, 3).
    make(R"({"children": [{"name": "Hand", "position": [-4, 3, 0]}], "components": {"LineRenderer":
        {"points": [[0, 0, 0], [4, 3, 0]], "startAnchor": "Hand", "startWidth": 1, "endWidth": 1}}})");
    DebugDraw::setShown(true);
    // At -3.05 the line runs through the middle of a row of pixels instead of along the border of
    // two.
    DebugDraw::line({-4, -3.05f, 0}, {4, -3.05f, 0}, Color::red);
    draw();
    EXPECT_TRUE(shows({-3, 3}, Color::white));
    EXPECT_GT(colorAt({0, -3.05f}).r, 0.2f);
    step(2);
    draw();
    EXPECT_TRUE(shows({0, -3.05f}, Color::black));
}

TEST_F(DrawingTest, FlatDrawingsLieInTheirSpaces) {
    addCube({-3, 0, 0}, Color::red);
    FlatDrawing& sign = addDrawing();
    sign.space = FlatSpace::world;
    sign.toWorld = Mat4::fromPose({0, 0, 3}, {});
    // In the world a rectangle is in metres; the two below are in pixels, with y counted from the
    // bottom.
    addRect(sign, {-5, -0.5f, 10, 1}, Color::green);
    addRect(addDrawing(), {80, 0, 20, 100}, {0, 0, 1, 0.5f});
    FlatDrawing& panel = addDrawing();
    panel.space = FlatSpace::camera;
    panel.camera = camera.get();
    addRect(panel, {0, 80, 100, 20}, Color::red);
    draw();
    EXPECT_TRUE(shows({-3, 0}, Color::red));
    EXPECT_TRUE(shows({0, 0}, Color::green));
    // Both pixel rectangles cover this corner. The half blue one on the screen lies over the
    // camera's red one, although it was added first.
    EXPECT_TRUE(shows({4, 4}, {0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, ASignInTheWorldLeavesOutWhatIsTooSmallToSeeFromWhereItIsSeen) {
    camera->shadows = false;
    FlatDrawing& sign = addDrawing();
    sign.space = FlatSpace::world;
    sign.toWorld = Mat4::fromPose({0, 0, 3}, {});
    addRect(sign, {-2, -2, 4, 4}, Color::green);
    // Letters a two-hundredth of a pixel across, in a batch of their own paint, which then costs no call.
    const Texture letters(1, 1, Color::white);
    for (int i = 0; i < 5; ++i)
        addRect(sign, {0.1f * i, 0, 0.0005f, 0.0005f}, Color::red, {&letters});
    draw();
    EXPECT_EQ(appWide<FrameCosts>().triangles, 2);
    EXPECT_EQ(appWide<FrameCosts>().drawCalls, 1);
    EXPECT_TRUE(shows({0, 0}, Color::green));

    // The letters are now at least two pixels wide, so all five count, two triangles each.
    camera->orthographicSize = 0.01f;
    draw();
    EXPECT_EQ(appWide<FrameCosts>().triangles, 2 + 5 * 2) << "close up, the letters count";
}

TEST_F(DrawingTest, FlatBatchesJoinOnlyPastWhatTheyDoNotOverlap) {
    const Texture icon(1, 1, Color::green);
    FlatDrawing& drawing = addDrawing();
    for (float x : {0, 25, 50, 75}) {
        addRect(drawing, {x, 0, 20, 20}, Color::red);
        addRect(drawing, {x, 0, 10, 10}, Color::white, {&icon});
    }
    // Each icon lies over its own red square, but the later squares touch no earlier icon, so the
    // reds can gather in one batch and the icons in the other.
    EXPECT_EQ(drawing.batches().size(), 2u);
    // Shares its paint with the red squares but lies over the first icon. Joined to their batch it
    // would be drawn beneath that icon.
    addRect(drawing, {0, 0, 10, 10}, Color::blue);
    draw();
    EXPECT_TRUE(shows({-4.5f, -4.5f}, Color::blue));
    EXPECT_TRUE(shows({3, -4.5f}, Color::green));
}

TEST_F(DrawingTest, SignsInTheWorldShareACallUntilASeeThroughMeshComesBetween) {
    camera->shadows = false;
    const auto addSign = [&](Vec3 at, Color color) {
        FlatDrawing& sign = addDrawing();
        sign.space = FlatSpace::world;
        sign.toWorld = Mat4::fromPose(at, {});
        addRect(sign, {-1, -1, 2, 2}, color);
    };
    addSign({-3, 0, 7}, Color::red);
    addSign({-2, 0, 3}, Color::green); // Nearer, and over the red one.
    addSign({3, 0, 3}, Color::blue);
    draw();
    EXPECT_EQ(appWide<FrameCosts>().drawCalls, 1);
    EXPECT_TRUE(shows({-3.5f, 0}, Color::red));
    EXPECT_TRUE(shows({-2, 0}, Color::green));
    EXPECT_TRUE(shows({3, 0}, Color::blue));

    // The glass stands at z = 5, between the red sign at 7 and the others at 3, so the signs can
    // no longer go in one call.
    addCube({-3, 0, 5}, {1, 1, 1, 0.5f}, Shader::sprite);
    draw();
    EXPECT_EQ(appWide<FrameCosts>().drawCalls, 3) << "the far sign, the glass, then the near ones";
    EXPECT_GT(colorAt({-3.5f, 0}).g, 0.2f) << "the glass is over the far sign";
    EXPECT_TRUE(shows({-2, 0}, Color::green));
}

TEST_F(DrawingTest, ABlurPanelSoftensOnlyWhatIsBehindIt) {
    // White fills the left half of the screen up to x = 0.
    addCube({-5, 0, 0}, Color::white)->object->setLocalScale({10, 10, 1});
    // The panel has no colour of its own and covers the upper half, so all it can change there is
    // the sharpness.
    addRect(addDrawing(), {0, 50, 100, 50}, Color::clear, {.blur = 10});
    draw();
    // One pixel into the black, where only blurred white can brighten it. The same spot below the
    // panel must stay black.
    EXPECT_GT(colorAt({0.1f, 3}).r, 0.15f);
    EXPECT_TRUE(shows({-4, 3}, Color::white));
    EXPECT_TRUE(shows({0.1f, -3}, Color::black));
}

TEST_F(DrawingTest, EachSkyTemplateOutweighsThoseBeforeIt) {
    camera->clear = Camera::Clear::sky;
    camera->orthographic = false;
    Color before = Color::black;
    for (const char* name : {"golden_hour", "morning", "amber", "sunset", "dusk"}) {
        // The earlier skies stay in the scene, so the colour has to change each time for the
        // newest to have won over all of them.
        spawn(std::string("sky/") + name);
        draw();
        EXPECT_FALSE(shows({0, 4}, before)) << name;
        before = colorAt({0, 4});
    }
}

} // namespace
} // namespace platform
