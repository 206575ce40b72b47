/*
 * Runs the bake tool on small recipes and checks the model, the dependency file and the error text
 * that it leaves behind. Each call to bake writes a fresh recipe and a base file that it includes,
 * then runs the tool through the shell with all its paths in the data directory. A test reads
 * those files afterwards, and one loads the baked model back into the game.
 */
#include "platform/animation/model.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

using testing::HasSubstr;

/// Runs the tool as the build does.
class Bake : public GameTest {
protected:
    std::string path(const std::string& file) const { return settings.dataDir + "/" + file; }

    void write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories(settings.dataDir);
        std::ofstream(path(file)) << text;
    }

    // A file that is missing reads as an empty string.
    std::string read(const std::string& file) const {
        std::ifstream stream(path(file));
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    bool bake(const std::string& models) const {
        // The library's "loop" is made of itself, which does no harm until a model uses it, as one
        // of the error cases does.
        write("base.json", R"({"kind": "model", "materials": {"plain": {}}, "library": {"loop": ["loop"]}})");
        // The text is pasted in as it is, so a test can also pass JSON that is cut short.
        write("recipe.json", fmt::format(R"({{"include": "base.json", "models": {}}})", models));
        const std::string command = fmt::format("'{}/../tools/bake/bake' '{}' '{}' '{}' 2>'{}'", settings.bakedDir,
                                                path("recipe.json"), path("out"), path("stamp"), path("errors"));
        return std::system(command.c_str()) == 0;
    }
};

TEST_F(Bake, TellsTheBuildWhichFilesARecipeRead) {
    ASSERT_TRUE(bake(R"({"cube": {"box": 1}})")) << read("errors");
    EXPECT_THAT(read("out/models/cube.glb"), testing::StartsWith("glTF"));
    EXPECT_THAT(read("stamp.d"), HasSubstr(path("base.json")));
}

// A weapon's muzzles and grips are such marks: the game finds them by name and fires along their z.
TEST_F(Bake, AMarkBecomesAnEmptyNodeAtItsPlaceAndCopiesLikeAnyPart) {
    ASSERT_TRUE(bake(R"({"marked": [{"box": 1},
        {"mark": "Muzzle", "at": [0.1, 0.2, 0.5], "turn": [0, 90, 0], "mirror": "x"}]})"))
        << read("errors");
    writeContent("models/marked.glb", read("out/models/marked.glb"));
    const auto& nodes = Asset<Model>::load("marked")->nodes;
    // One box, the mark and its mirrored copy make three nodes, in that order.
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_TRUE(nodes[0].mesh);
    for (int copy : {1, 2}) {
        // The first mark stays at x 0.1 and its mirrored copy goes to x -0.1.
        const float side = copy == 1 ? 1 : -1;
        EXPECT_EQ(nodes[copy].name, "Muzzle");
        EXPECT_FALSE(nodes[copy].mesh);
        EXPECT_TRUE(isNear(nodes[copy].position, {0.1f * side, 0.2f, 0.5f}));
        // A quarter turn about y takes forward from z to x, and the copy must face the opposite
        // way. Up stays up in both, so the copy is turned and not upside down.
        EXPECT_TRUE(isNear(nodes[copy].rotation * Vec3::forward, {side, 0, 0}));
        EXPECT_TRUE(isNear(nodes[copy].rotation * Vec3::up, Vec3::up));
    }
}

TEST_F(Bake, AnErrorNamesItsPlaceAndLeavesNoStamp) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": [{"box": 1}, {"box": [1, 2]}]})", "models.a[1].box: expected a list of 3 numbers"},
        {R"({"a": {"box": 1, "color": "#ffffff"}})", "models.a.color: unknown key"},
        {R"({"a": {"box": 1, "colour": "mauve"}})", R"(models.a.colour: "mauve" is not in "palette")"},
        {R"({"a": {"box": 1, "colour": "#ffgg00"}})", "is not a colour"},
        {R"({"a": "loop"})", "uses itself"},
        {R"({"a": )", "line 1"},
    };
    // Each run replaces the errors file, so the message found belongs to its own case.
    for (const auto& [models, message] : cases) {
        EXPECT_FALSE(bake(models)) << models;
        EXPECT_THAT(read("errors"), HasSubstr(message));
        EXPECT_FALSE(std::filesystem::exists(path("stamp")));
    }
}

} // namespace
} // namespace platform
