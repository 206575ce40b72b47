#pragma once

#include "game.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {

/// A fresh app, headless and driven, with its own empty data folder. A fault that the test does not claim with
/// `expectFault` fails it. Content is looked for among the files of `writeContent`, then in the game's own.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Runs frames of 1/60 s.
    void step(int frames = 1);
    void stepSeconds(float length);
    /// Steps until `done`; false when that takes longer than `maxSeconds`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, float maxSeconds = 10);

    /// A scene's title card is sent away at once, as by the player's first press, which does nothing else: a test
    /// begins as after that press unless it sets `keepTitleCards`.
    void openScene(const std::string& name);
    /// The same for a scene that the game itself opened.
    static void sendTitleCardsAway();
    /// Opens a scene of these objects, written as in a scene file's "objects" list, brackets included.
    void openObjects(const std::string& objectsJson);
    /// Clones a template.
    static Ref<SceneObject> spawn(const std::string& templateName, Vec3 position = {});
    /// Adds one object, written as in a template file, to the scene.
    Ref<SceneObject> make(const std::string& objectJson);
    /// The object at that path, hidden or not; a fault when there is none.
    static Ref<SceneObject> at(const std::string& path);

    /// Adds a content file for this test: writeContent("templates/crate.json", R"({...})").
    void writeContent(const std::string& file, const std::string& bytes);

    /// Quits and starts again with the same data folder and no scene, taking changes to `settings` over.
    void relaunch();

    /// Checks that a fault containing `text` was logged, and excuses those that do.
    void expectFault(const std::string& text);
    bool warned(const std::string& text) const;

    AppSettings settings;
    std::optional<World> world;
    bool keepTitleCards = false;

private:
    void quit();

    std::string scratchDir;
    std::vector<std::string> excusedFaults;
    int madeCount = 0;
};

/// The path of a file kept under tests/.
std::string testFile(const std::string& name);

void PrintTo(Vec2 v, std::ostream* out);
void PrintTo(Vec3 v, std::ostream* out);
void PrintTo(Quat q, std::ostream* out);
/// EXPECT_TRUE(isNear(position, {0, 1, 0}, 0.05f))
testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

} // namespace platform
