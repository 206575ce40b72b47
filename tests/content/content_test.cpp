/*
 * Loads each listed template, then opens each listed scene and steps it, with a relaunch between
 * scenes.
 */
#include "support/game_test.h"

namespace platform {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateLoads) {
    for (const std::string& name : listContent("templates", ".json"))
        EXPECT_NO_THROW(loadTemplate(name)) << name;
}

TEST_F(ContentTest, EverySceneLoadsAndRunsWithoutAFault) {
    for (const std::string& name : listContent("scenes", ".json")) {
        // Adds the scene's name to failures, which otherwise would not tell which scene was open.
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(openScene(name));
        step(30);
        relaunch();
    }
}

} // namespace
} // namespace platform
