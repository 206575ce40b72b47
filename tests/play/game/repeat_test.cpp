#include "play/game/monkey.h"
#include "play/game/whole_game_test.h"

#include <malloc.h>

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

} // namespace
} // namespace game
