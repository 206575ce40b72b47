/*
 * Checks how pictures, materials and meshes are loaded, copied and refused. Pictures go through
 * PNG bytes and through content found by name, where an SVG may have been drawn ahead by the build
 * and must match a fresh drawing pixel for pixel. Several tests write content of their own first
 * and then load it. Damaged input gives an empty Asset from the decoders, while a missing name or
 * a broken mesh throws.
 */
#include "platform/data/content.h"
#include "platform/render/renderer.h"
#include "platform/render/unpacked_png.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace platform {
namespace {

using ResourcesTest = GameTest;

TEST_F(ResourcesTest, APictureSurvivesPngAndDamagedBytesGiveNothing) {
    Texture picture(3, 2, Color::red);
    picture.setPixel(2, 0, Color::blue);
    // After the 8 byte signature, 8 bytes of the header's length and name, 4 each of width and
    // height, and 1 of bit depth.
    constexpr int colorTypeAt = 25;
    EXPECT_EQ(picture.encodePng()[colorTypeAt], 2) << "opaque pictures are RGB";
    EXPECT_EQ(Texture::decode(picture.encodePng())->pixels, picture.pixels);

    // One see-through pixel is enough to need alpha, which must come back unchanged.
    picture.setPixel(0, 1, {0, 1, 0, 0.4f});
    const std::string png = picture.encodePng();
    EXPECT_EQ(Texture::decode(png)->pixels, picture.pixels);
    for (const std::string& bad : {png.substr(0, 45), std::string("not a picture"), std::string()})
        EXPECT_FALSE(Texture::decode(bad));
}

TEST_F(ResourcesTest, APictureOnlyToDrawKnowsItsSizeWithoutBeingUnpacked) {
    std::string png = Texture(300, 2, Color::red).encodePng();
    const Asset<Texture> packed = Texture::onlyToDraw(png);
    EXPECT_EQ(std::pair(packed->width, packed->height), std::pair(300, 2));
    EXPECT_TRUE(packed->pixels.empty());
    EXPECT_ANY_THROW(packed->pixel(0, 0));

    // Twenty bytes hold the width but end before the height.
    EXPECT_FALSE(Texture::onlyToDraw(png.substr(0, 20)));
    constexpr int widthAt = 16;
    // The width is stored with its highest byte first, so this makes it over four billion.
    png[widthAt] = '\xff';
    EXPECT_FALSE(Texture::onlyToDraw(png));
}

TEST_F(ResourcesTest, PicturesLoadByNameWithTheTopRowFirst) {
    // Only the upper four rows are painted: row 1 must be blue and row 6 wholly transparent.
    writeContent("art/pictures/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
                                             <rect width="8" height="4" fill="#00f"/></svg>)");
    const auto flag = Asset<Texture>::load("flag");
    EXPECT_TRUE(flag->pixel(4, 1) == Color::blue);
    EXPECT_EQ(flag->pixel(4, 6).a, 0);

    writeContent("art/pictures/photo.jpg", *Files::read(testFile("platform/render/data/red_over_blue.jpg")));
    const auto photo = Asset<Texture>::load("photo");
    // JPEG loses a little, so the colours are only nearly pure.
    EXPECT_GT(photo->pixel(8, 2).r, 0.9f);
    EXPECT_GT(photo->pixel(8, 13).b, 0.9f);
    EXPECT_THROW(Asset<Texture>::load("missing"), ContentError);
}

TEST_F(ResourcesTest, TheGamesSvgPicturesLoadAsTheBuildDrewThem) {
    const List<std::string> names = listContent("art/pictures", ".svg");
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_GT(names.size(), 100);
    // Drawn here after all the others, each must come out as the build drew it alone: a dashed stroke whose last dash
    // runs on to the end of its path has that dash drawn from what earlier drawings left in memory.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(findContent("drawn/art/pictures/" + name + ".png"));
        const Asset<Texture> drawnNow = Texture::decode(readContent("art/pictures/" + name + ".svg"));
        const Asset<Texture> loaded = Asset<Texture>::load(name);
        EXPECT_EQ(std::pair(loaded->width, loaded->height), std::pair(drawnNow->width, drawnNow->height));
        EXPECT_TRUE(loaded->pixels == drawnNow->pixels);
    }
}

TEST_F(ResourcesTest, AnSvgPictureInAnotherContentFolderIsDrawnInPlaceOfTheGamesOwn) {
    const std::string name = listContent("art/pictures", ".svg")[0];
    // The build's PNG of this name still exists, and must not be taken for the replaced SVG.
    writeContent("art/pictures/" + name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
                                                    <rect width="8" height="8" fill="#f00"/></svg>)");
    const auto picture = Asset<Texture>::load(name);
    EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(8, 8));
    EXPECT_TRUE(picture->pixel(4, 4) == Color::red);
}

TEST_F(ResourcesTest, OnlyAPngAsTheBuildDrawsItIsCopiedOutAsItLies) {
    const std::string drawn = readContent("drawn/art/pictures/" + listContent("art/pictures", ".svg")[0] + ".png");
    const Asset<Texture> copied = readUnpackedPng(drawn);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->width, Texture::decode(drawn)->width);
    EXPECT_TRUE(copied->pixels == Texture::decode(drawn)->pixels);

    Texture small(3, 2, Color::red);
    small.setPixel(1, 1, {0, 0, 1, 0.5f});
    // The reader takes only blocks stored uncompressed, so an ordinary PNG is left to the full
    // decoder.
    EXPECT_FALSE(readUnpackedPng(small.encodePng())) << "packed rows";

    // The data begins at byte 41 with 2 bytes of zlib header. The first block's head follows at
    // 43: 1 byte of type, 2 of length and 2 of the length's inverse. So the first row starts at
    // 48, with its filter byte.
    constexpr std::size_t colorTypeAt = 25, firstBlockAt = 43, firstRowAt = 48;
    const auto changed = [&](std::size_t at, char to) {
        std::string bytes = drawn;
        bytes[at] = to;
        return bytes;
    };
    // Each entry spoils one thing in a PNG that is otherwise accepted. The last 12 bytes are the
    // closing chunk, and a block head of 2 marks compressed data.
    const std::pair<std::string, const char*> bad[] = {
        {drawn.substr(0, 7), "cut in the signature"},
        {drawn.substr(0, 30), "cut in the header"},
        {drawn.substr(0, drawn.size() / 2), "cut in the rows"},
        {drawn.substr(0, drawn.size() - 12), "without its end"},
        {changed(colorTypeAt, 2), "RGB"},
        {changed(firstBlockAt, 2), "a packed block"},
        {changed(firstBlockAt + 1, 0), "a block's length that its inverse denies"},
        {changed(firstRowAt, 1), "a filtered row"},
        {std::string(), "nothing"},
    };
    for (const auto& [bytes, what] : bad)
        EXPECT_FALSE(readUnpackedPng(bytes)) << what;
}

TEST_F(ResourcesTest, AnOwnMaterialIsCopiedOnceAndLeavesOthersAlone) {
    writeContent("materials/paint.json", R"({"color": "#ff0000", "floats": [{"name": "_Amount", "value": 0.5}]})");
    const auto first = make(R"({"components": {"MeshRenderer": {"materials": ["paint"]}}})")->get<Renderer>();
    const Asset<Material> own = first->ownMaterial();
    own->setColor("_Color", Color::green);
    // Asking again must give the same copy, or the green set on it would be lost.
    EXPECT_EQ(first->ownMaterial(), own);
    EXPECT_EQ(own->getFloat("_Amount"), 0.5f);
    EXPECT_TRUE(Asset<Material>::load("paint")->color == Color::red);

    // A clone needs its own copy too: painting it blue must leave the first object green.
    clone(first->object)->get<Renderer>()->ownMaterial()->color = Color::blue;
    EXPECT_TRUE(first->materialAt(0).color == Color::green);
}

TEST_F(ResourcesTest, BuiltInMeshesFaceOutward) {
    for (const char* name : {"cube", "sphere", "capsule", "cylinder", "quad", "plane"}) {
        const Mesh& authored = *Asset<Mesh>::load(name);
        Mesh wound = authored;
        // Works the normals out again from the order of the triangles' corners. A dot product over
        // 0.9 means they are within about 26 degrees of the authored ones; triangles wound inward
        // would give a negative one.
        wound.computeNormals();
        const std::size_t middle = authored.normals.size() / 2;
        EXPECT_GT(dot(wound.normals[middle], authored.normals[middle]), 0.9f) << name;
    }
}

TEST_F(ResourcesTest, AMeshWithAStrayIndexIsRefused) {
    Mesh mesh = *Asset<Mesh>::load("quad");
    // The quad has four vertices, so 4 is the first index past the end.
    mesh.indices[2] = 4;
    EXPECT_THROW(mesh.changed(), Fault);
    // A refused change must not count as a new revision.
    EXPECT_EQ(mesh.revision(), 0u);
}

} // namespace
} // namespace platform
