/*
 * Starts the built game as a child process through the shell and judges it from outside, by its
 * exit code, its answers and its log. Each run leaves both output streams as files in the data
 * directory and reads them back once the process has ended.
 */
#include "platform/storage/files.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace platform {
namespace {

class ExecutableTest : public GameTest {
protected:
    struct Run {
        int exitCode; ///< -1 after a crash.
        std::string answers;
        std::string log;
    };

    /// Runs the game itself, driven; `options` and `commands` go through the shell.
    Run run(const std::string& options, const std::string& commands = "") const {
        const std::string& dir = settings.dataDir;
        std::filesystem::create_directories(dir);
        // The commands are printf's format string, so a \n typed as two characters becomes a line
        // break there.
        const std::string line = fmt::format(
            "printf '{0}' | '{1}/../korvane' --headless --drive --data-dir '{2}' {3} >'{2}/out' 2>'{2}/log'", commands,
            settings.bakedDir, dir, options);
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *Files::read(dir + "/out"), *Files::read(dir + "/log")};
    }
};

TEST_F(ExecutableTest, ABadOptionOrSceneEndsWithOneLineAndAFailure) {
    // The last scene name holds a real line break, so a message that repeated it raw would count
    // as two lines.
    for (const char* options : {"--dance", "--size 0x0", "--seed many", "--scene", "--scene 'no\nsuch'"}) {
        const Run result = run(options);
        EXPECT_EQ(result.exitCode, 1) << options;
        EXPECT_EQ(std::ranges::count(result.log, '\n'), 1) << result.log;
    }
}

TEST_F(ExecutableTest, StandardOutputHoldsOnlyTheAnswersUpToQuit) {
    // Four commands give three answers: the bare step fails without ending the run, and nothing
    // after quit is answered.
    const Run result = run("--scene 1", R"(step 2\nstep\nquit\nstep 2\n)");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.answers, R"({"ok":true}
{"ok":false,"error":"an argument is missing"}
{"ok":true}
)");
}

} // namespace
} // namespace platform
