/*
 * Checks that saved progress survives a game killed in the middle of a save and stored values that
 * make no sense. The first test runs the game as a child process on the test's own data folder,
 * wins a level, starts another win and kills the process as files are opened; the next process
 * must find at least the first win. The second overwrites each key that a played level leaves
 * behind and plays that level again.
 */
#include "play/game/whole_game_test.h"

#include <climits>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game {
namespace {

using namespace std::string_literals;

/// The game's own program, driven through its standard input. It is killed when this goes.
class GameProcess {
public:
    explicit GameProcess(const std::string& dataDir) {
        // Found from the test's own location, one folder up, so the working directory does not
        // matter.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../korvane";
        int ends[2];
        // Both ends close on exec, but the copies made by dup2 do not, so the game keeps just its
        // standard input and output.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0)
            throw std::system_error(errno, std::generic_category());
        if (id == 0) {
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            execl(program.c_str(), "korvane", "--headless", "--drive", "--scene", "1", "--data-dir", dataDir.c_str(),
                  nullptr);
            // Leaves the forked copy without running the test program's exit handlers or flushing
            // its buffers a second time.
            _exit(EXIT_FAILURE);
        }
        // While this copy stayed open, a dead game would not show as end of file, and ask would
        // wait for ever.
        close(ends[1]);
        line = ends[0];
    }
    GameProcess(const GameProcess&) = delete;
    ~GameProcess() {
        kill(id, SIGKILL);
        // Reaps the child and makes sure it is gone before the next one uses the same folder.
        waitpid(id, nullptr, 0);
        close(line);
    }

    // The flag makes a write to a dead game fail quietly instead of raising a signal that ends the
    // test. The reply stays unread, so an ask after a tell would get the wrong answer.
    void tell(const std::string& command) { send(line, (command + "\n").c_str(), command.size() + 1, MSG_NOSIGNAL); }

    Json ask(const std::string& command) {
        tell(command);
        std::string text;
        // Reading single bytes takes nothing beyond this reply's line. If the game dies, the text
        // is cut short and parsing it throws.
        for (char letter; read(line, &letter, 1) == 1 && letter != '\n';)
            text += letter;
        const Json answer = Json::parse(text);
        if (answer["ok"] != true) throw std::runtime_error(command + ": " + text);
        return answer;
    }

private:
    pid_t id = 0;
    int line = 0;
};

/// Runs `action`, and returns as soon as a file of that folder is opened. False when none is.
bool untilFileIsOpened(const std::string& folder, const std::function<void()>& action) {
    pollfd watch{inotify_init1(IN_CLOEXEC), POLLIN};
    // The watch is in place before the action runs, so even an immediate opening is seen.
    inotify_add_watch(watch.fd, folder.c_str(), IN_OPEN);
    action();
    const bool opened = poll(&watch, 1, 60'000) == 1;
    // Closing it takes longer than a save does.
    std::thread(close, watch.fd).detach();
    return opened;
}

using SavedProgress = WholeGameTest;

TEST_F(SavedProgress, KillingTheGameWhileItSavesLosesNothingEarlier) {
    const std::string win = "call Game IngameGui game_ended true";
    Preferences::setInt("characters_unlocked_2", 1);
    Preferences::setInt("total_coins", 500);
    Preferences::setInt("levels_unlocked", 3);
    Json earlier = drive("prefs")["prefs"];
    // The first process must find these values on disk.
    Preferences::save();

    RandomSource dice(1);
    int unfinishedSaves = 0;
    constexpr int kills = 8;
    for (int life = 0; life < kills; ++life) {
        GameProcess game(settings.dataDir);
        const Json found = game.ask("prefs")["prefs"];
        for (const char* key : {"total_coins", "levels_unlocked", "characters_unlocked_2"})
            ASSERT_GE(found.value(key, 0), earlier[key]) << key << " after kill " << life;
        // Unchanged coins mean that the win in progress at the last kill was lost. The first life
        // has no kill before it.
        unfinishedSaves += life > 0 && found["total_coins"] == earlier["total_coins"];

        const std::string data = game.ask("find game_data")["objects"][0]["path"];
        // Playing the highest unlocked level makes the win unlock another, which is asserted
        // below.
        game.ask(fmt::format("set \"{}\" game_data level_no {}", data, found["levels_unlocked"].get<int>()));
        for (const std::string& command : {"call Game IngameGui restart_btn_pressed"s, "step 90"s, win, "step 30"s})
            game.ask(command);
        // The mark the next life has to reach. The win that follows may be lost, but this one may
        // not.
        earlier = game.ask("prefs")["prefs"];
        ASSERT_GT(earlier["levels_unlocked"], found["levels_unlocked"]);

        game.ask(win);
        // Uses tell, since waiting for the reply would let the save finish.
        ASSERT_TRUE(untilFileIsOpened(settings.dataDir, [&] { game.tell("step 30"); }));
        // The inner draw of 0 to 12 sets a limit of 1 to 4096 microseconds, which favours short
        // delays: a 5 gives 0 to 31. The kill follows as the game goes out of scope.
        usleep(dice.index(0, 1 << dice.index(0, 13)));
    }
    // Nothing looks at the disk after the last kill, so it is not counted.
    fmt::print("{} of {} kills cut a save short\n", unfinishedSaves, kills - 1);
}

TEST_F(SavedProgress, StoredValuesOutOfRangeGiveAPlayableGame) {
    // Playing shows which keys there are.
    const auto playFirstLevel = [&] {
        openFirstScene();
        GameBot bot(*world, InputDevice::keyboardAndMouse);
        bot.passFrontEnd();
        bot.chooseLevel(1);
        EXPECT_TRUE(bot.finishLevel());
        bot.goOn();
    };
    playFirstLevel();
    const Json sound = drive("prefs")["prefs"];

    for (const int wrong : {99, -5, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(wrong);
        for (const auto& [key, value] : sound.items()) {
            // Each value keeps its number type, so that a float setting is tested for its range
            // and not for its type.
            if (value.is_number_float())
                Preferences::setFloat(key, wrong);
            else
                Preferences::setInt(key, wrong); // For a text, that is the wrong type too.
        }
        launch(InputDevice::keyboardAndMouse);
        // The bot throws when it is stuck, so a game that cannot be played fails here and the next
        // value still gets its turn.
        EXPECT_NO_THROW(playFirstLevel());
    }
}

} // namespace
} // namespace game
