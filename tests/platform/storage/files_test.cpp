/*
 * Tests that a write leaves either the old file or the new one when space runs out or the process
 * is killed, and what happens to leftovers and damaged files. The failures are real ones: a limit
 * on file size, and forked writers that are killed in the middle of their work. Listing by age and
 * local time are covered too.
 */
#include "full_disk.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

class SafeFiles : public GameTest {
protected:
    const std::string folder = Files::dataFolder() + "/Save";
    const std::string path = folder + "/state.txt";
};

TEST_F(SafeFiles, AFullDiskIsReportedAndLeavesTheOldFile) {
    ASSERT_TRUE(Files::write(path, "old"));
    {
        // The append has room for 97 bytes after the 3 of "old", so reading the file later also
        // shows that no such tail remains. The inner scope lifts the limit before the checks.
        const FullDisk disk(100);
        EXPECT_FALSE(Files::write(path, std::string(200, 'n')));
        EXPECT_FALSE(Files::append(path, std::string(200, 'n')));
    }
    EXPECT_TRUE(warned("Cannot write " + path));
    EXPECT_EQ(Files::read(path), "old");
    // Nor may a temporary file be left beside it.
    EXPECT_EQ(Files::list(folder), List<std::string>{path});
}

TEST_F(SafeFiles, ADeviceIsWrittenToAndNotReplaced) {
    ASSERT_TRUE(Files::makeFolder(folder));
    // Renaming a new file into place would turn this link into a regular file. The check below
    // follows the link, so it holds only while the link still leads to the device.
    std::filesystem::create_symlink("/dev/null", path);
    EXPECT_TRUE(Files::write(path, "gone"));
    EXPECT_TRUE(std::filesystem::is_character_file(path));
}

TEST_F(SafeFiles, AKillLeavesTheOldFileOrTheNewOne) {
    // The two differ in both letter and length, so a mixture or a shortened copy equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    ASSERT_TRUE(Files::write(path, versions[0]));
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // In the child the condition stays true, so it writes until it is killed; in the parent
        // the body doesn't run.
        for (int i = 1; writer == 0; ++i)
            Files::write(path, versions[i % 2]);
        // The delay grows from 0 to 11.6 milliseconds over the rounds, so the kills land at
        // different moments of a write.
        usleep(round * 400);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto bytes = Files::read(path);
        ASSERT_TRUE(bytes == versions[0] || bytes == versions[1]) << round;
    }
}

TEST_F(SafeFiles, AFolderIsListedOldestFirstInLocalTimeAndFilesAreDeleted) {
    // Whole seconds are compared, so small differences between the clock and the file system's
    // times don't matter.
    const auto second = [](DateTime time) { return time.ticks / DateTime::ticksPerSecond; };
    const DateTime before = DateTime::nowLocal();
    for (const char* name : {"c.png", "a.png", "b.png", "notes.txt"}) {
        ASSERT_TRUE(Files::write(folder + "/" + name, name));
        // The pause sets the files' ages apart. Sorted by name, "a.png" would come before "c.png",
        // so the expected order can only come from age.
        usleep(20'000);
    }
    const DateTime after = DateTime::nowLocal();
    ASSERT_TRUE(Files::remove(folder + "/b.png"));

    std::vector<std::string> names;
    for (const FileEntry& entry : Files::listByAge(folder, ".png")) {
        names.push_back(std::filesystem::path(entry.path).filename());
        EXPECT_EQ(entry.created.zone, DateTime::Zone::local);
        EXPECT_GE(second(entry.created), second(before));
        EXPECT_LE(second(entry.created), second(after));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"c.png", "a.png"}));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(Files::remove(folder + "/b.png"));
}

TEST(LocalDate, IsTheUniversalOneMovedByTheZonesOffset) {
    const char* const zone = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer. The pointer itself still tells an
    // unset variable from an empty one.
    const std::string formerZone = zone ? zone : "";
    // The sign in TZ counts hours west, so a zone to the east has a minus.
    setenv("TZ", "XYZ-5:30", 1); // Five and a half hours east.
    tzset();
    const DateTime local = DateTime::nowLocal();
    const DateTime universal = DateTime::nowUniversal();
    zone ? setenv("TZ", formerZone.c_str(), 1) : unsetenv("TZ");
    tzset();
    EXPECT_EQ(local.zone, DateTime::Zone::local);
    // The offset is 19800 seconds; the second of tolerance covers the time between the two
    // readings.
    EXPECT_NEAR(double(local.ticks - universal.ticks) / DateTime::ticksPerSecond, 5.5 * 3600, 1);
    EXPECT_EQ(DateTime::fromUnixTime(0, DateTime::Zone::universal), DateTime::from({1970, 1, 1}));
}

TEST_F(SafeFiles, TheStartSweepsTheTemporariesOfWritesThatWereCutShort) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    while (writer == 0)
        Files::write(path, std::string(300'000, 'a'));
    usleep(20'000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const std::string nested = Files::dataFolder() + "/Input/bindings.txt";
    // The first three only resemble temporaries: 5 or 7 characters after ".new-" instead of 6, or
    // no file name before it. The sweep has to leave them alone.
    const List<std::string> kept = {nested + ".new-12345", nested + ".new-1234567", folder + "/.new-abcdef", path};
    for (const std::string& name : {nested + ".new-Ab3xQ9", folder + "/preferences.json.new-zzzzzz"})
        ASSERT_TRUE(Files::write(name, "left by a kill"));
    for (const std::string& name : kept)
        ASSERT_TRUE(Files::write(name, "ours"));
    relaunch();
    EXPECT_EQ(Files::list(folder), List<std::string>({folder + "/.new-abcdef", path}));
    EXPECT_EQ(Files::list(Files::dataFolder() + "/Input"), List<std::string>({kept[0], kept[1]}));
}

TEST_F(SafeFiles, NoDamagedFileReplacesAnEarlierOne) {
    for (const char* bytes : {"first", "second"}) {
        Files::write(path, bytes);
        // A reader that throws makes the load fail and the file move aside. The second finds the
        // name ".damaged" taken and gets a number.
        EXPECT_FALSE(Files::load(path, [](std::string_view) { throw std::runtime_error("nonsense"); }));
    }
    EXPECT_EQ(Files::read(path + ".damaged"), "first");
    EXPECT_EQ(Files::read(path + ".damaged-2"), "second");
    EXPECT_TRUE(warned("(nonsense). It was set aside"));
}

} // namespace
