#include "play/game/monkey.h"
#include "play/game/whole_game_test.h"

#include <malloc.h>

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
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST_F(Repeats, TheSameSeedAndInputGiveTheSamePoses) {
    const auto first = play(7);
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

TEST_F(Repeats, FiftyLevelLoadsDoNotGrowMemory) {
    if (heapBytes() == 0) GTEST_SKIP() << "The sanitizers keep the heap themselves, and report leaks at the end.";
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

} // namespace
} // namespace game
