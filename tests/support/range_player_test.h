#pragma once

#include "support/yard_player_test.h"

namespace game {

/// The range's player at one of its stations. A test fails on any warning logged while it plays.
class RangePlayerTest : public YardPlayerTest {
protected:
    RangePlayerTest() { sceneName = "range"; }
    void TearDown() override { EXPECT_EQ(drive("stats")["warnings"], 0); }

    /// Walks forward until the player is at that z of the station.
    void walkTo(float z) {
        drive("key W down");
        EXPECT_TRUE(stepUntil([&] { return station->pointToLocal(hero->position()).z >= z; })) << z;
        drive("key W up");
        step(2);
    }
};

} // namespace game
