/*
 * Checks the text interface that steers a running world: a command line goes in and a JSON answer
 * comes out. Commands set fields, call methods, find objects and step frames, and a component that
 * moves at random makes the effect of speed and seed visible.
 */
#include "support/play_test.h"

#include <sstream>

namespace platform {
namespace {

class Drifter : public Component {
public:
    float speed = 0;

    void setSpeed(float value) { speed = value; }
    void onFrame() override { object->moveBy(Random().onUnitSphere() * speed); }
};
// What is registered here is what the `set`, `find` and `call` commands can reach by name.
COMPONENT(Drifter, FIELDS(speed), METHODS(setSpeed));

class DriverTest : public PlayTest {
protected:
    DriverTest() { open(); }
    void open() {
        // Both objects share a name, so the second is addressed as "A b[1]", in quotes because of
        // the space.
        openObjects(R"([{"name": "A b"}, {"name": "A b", "tag": "Player", "components": {"Drifter": {}}}])");
    }
};

TEST_F(DriverTest, SetsCallsAndFinds) {
    drive("set \"A b[1]\" Drifter speed 0.1");
    const Json found = drive("find Drifter")["objects"][0];
    EXPECT_EQ(found["path"], "A b[1]");
    EXPECT_EQ(found["fields"]["speed"], 0.1);

    drive("call \"A b[1]\" Drifter setSpeed 2");
    drive("step 1");
    // A unit direction times 2 ends 2 m from the origin whichever way it points, so the check
    // needs no fixed seed.
    EXPECT_NEAR(findWithTag("Player")->position().length(), 2, 1e-4);
    EXPECT_EQ(drive("find tag:Player")["objects"].size(), 1u);
}

TEST_F(DriverTest, ABadLineIsRefusedAndTheRunGoesOn) {
    for (const char* line : {"", "dance", "step", "step many", "step -1", "step 1 2", "quit now", "find Nonesuch",
                             "set \"A b", "set X Y z 1", "set \"A b\" Drifter speed 1",
                             "set \"A b[1]\" Drifter speed {", "\xff\xfe", "call \"A b[1]\" Drifter setSpeed"}) {
        // The `stats` line after the bad one proves that serving went on, and its frame 0 that
        // nothing was stepped.
        std::istringstream commands(std::string(line) + "\nstats\n");
        std::stringstream answers;
        Driver(*world).serve(commands, answers);
        Json first, second;
        answers >> first >> second;
        EXPECT_EQ(first["ok"], false) << line;
        EXPECT_EQ(second["frame"], 0) << line;
    }
}

TEST_F(DriverTest, TheSameSeedGivesTheSameRun) {
    const auto hashWithSeed = [&](int seed) {
        settings.seed = seed;
        // The seed is set before the relaunch, and the new world needs its objects opened again.
        relaunch();
        open();
        drive("set \"A b[1]\" Drifter speed 1");
        drive("step 30");
        return drive("stats")["hash"];
    };
    EXPECT_EQ(hashWithSeed(1), hashWithSeed(1));
    EXPECT_NE(hashWithSeed(1), hashWithSeed(2));
}

} // namespace
} // namespace platform
