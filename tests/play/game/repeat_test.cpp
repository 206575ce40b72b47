#include "play/game/monkey.h"
#include "play/game/showcase_scenes.h"
#include "play/game/whole_game_test.h"

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

/// The address sanitizer keeps the heap itself. GCC ships no header for this.
extern "C" size_t __sanitizer_get_current_allocated_bytes();

namespace game {
namespace {

class Repeats : public WholeGameTest {
protected:
    /// The hashes of all poses through a run over the roofs, a fight and some random input.
    std::vector<std::string> play(std::uint64_t seed) {
        Preferences::clear();
        settings.seed = seed;
        launch(InputDevice::keyboardAndMouse);
        std::vector<std::string> hashes;
        const auto noteHash = [&] { hashes.push_back(drive("stats")["hash"]); };
        Preferences::setInt("levels_unlocked", 9);
        startLevel(9);
        EXPECT_TRUE(runToNextFight());
        noteHash();
        EXPECT_TRUE(winFight());
        noteHash();
        Monkey monkey(*world, 1);
        for (int frame = 1; frame <= 1200; ++frame) {
            monkey.step();
            if (frame % 60 == 0) noteHash();
        }
        return hashes;
    }
};

size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// Bytes of the process in memory now.
size_t residentBytes() {
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST_F(Repeats, TheSameSeedAndInputGiveTheSamePoses) {
    const auto first = play(7);
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

TEST_F(Repeats, FiftyLevelLoadsDoNotGrowMemory) {
    const auto loadLevels = [&](int count) {
        for (int load = 0; load < count; ++load) {
            startLevel(1 + load % 24);
            jumpToNextFight();
            stepSeconds(1);
            killOneEnemy();
        }
        openLevel(1);
    };
    loadLevels(24); // Assets stay loaded.
    const size_t before = heapBytes();
    const int objects = world->objectCount();
    loadLevels(50);
    fmt::print("Heap: {} KiB before, {} KiB after\n", before / 1024, heapBytes() / 1024);
    EXPECT_LT(heapBytes(), before + 256 * 1024);
    EXPECT_EQ(world->objectCount(), objects);
}

class ShowcaseRepeats : public WholeGameTest, public testing::WithParamInterface<std::string> {
protected:
    /// The hashes of all poses, once a second through 40 s of random input from a fresh start in the scene, or until
    /// the monkey quits the game by its menus.
    std::vector<std::string> play(std::uint64_t seed) {
        settings.seed = seed;
        settings.dataDir = std::filesystem::path(settings.dataDir).replace_filename(fmt::format("data{}", ++runs));
        launch(InputDevice::keyboardAndMouse);
        openScene(GetParam());
        std::vector<std::string> hashes;
        Monkey monkey(*world, seed);
        for (int frame = 1; frame <= 40 * 60 && !world->isQuitting(); ++frame) {
            monkey.step();
            if (frame % 60 == 0) hashes.push_back(drive("stats")["hash"]);
        }
        return hashes;
    }

    int runs = 0;
};

TEST_P(ShowcaseRepeats, TheSameSeedAndInputGiveTheSameHashes) {
    constexpr int fewestSeconds = 10; // For a comparison that means something.
    const auto first = play(7);
    const auto other = play(8);
    ASSERT_GE(first.size(), fewestSeconds);
    ASSERT_GE(other.size(), fewestSeconds);
    EXPECT_NE(std::vector(other.begin(), other.begin() + fewestSeconds),
              std::vector(first.begin(), first.begin() + fewestSeconds));
    EXPECT_EQ(play(7), first);
}

// The first loads fill the caches of assets and of the allocator; after them memory stays level.
TEST_P(ShowcaseRepeats, FiftyLoadsDoNotGrowMemory) {
    const auto load = [&](int times) {
        for (int count = 0; count < times; ++count) {
            openScene(GetParam());
            stepSeconds(1);
        }
    };
    load(5);
    const size_t heapBefore = heapBytes();
    const size_t residentBefore = residentBytes();
    load(45);
    fmt::print("{}: heap {} KiB after 5 loads, {} KiB after 50; resident {} and {} MiB\n", GetParam(),
               heapBefore / 1024, heapBytes() / 1024, residentBefore >> 20, residentBytes() >> 20);
    EXPECT_LT(heapBytes(), heapBefore + 256 * 1024);
    EXPECT_LT(residentBytes(), residentBefore + 4 * 1024 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Showcase, ShowcaseRepeats, testing::ValuesIn(showcaseScenes()),
                         [](const auto& scene) { return scene.param; });

} // namespace
} // namespace game
