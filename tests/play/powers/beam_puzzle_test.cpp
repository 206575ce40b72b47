// The beam puzzle at its station of the range: catching an emitter's beam, carrying it to a receiver that opens a
// door or to a cube that shines a beam of its own, and breaking the connection by stepping back into the beam.

#include "foundation/events/simple_event_system.h"
#include "platform/render/line_renderer.h"
#include "powers/controller/other_powers.h"
#include "powers/lasers/beam_puzzle.h"
#include "support/range_player_test.h"

namespace game {
namespace {

/// Played in the third-person view and again in the first.
class BeamPuzzle : public RangePlayerTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        openStation("Beam Puzzle", {0, 0, 0.5f});
        powers = hero->get<otherPowers>();
        press("M"); // from the weapons' mode to the powers', whose aim carries the beam on
        if (GetParam() == "first_person") {
            press("V");
            stepSeconds(1);
        }
        emitter = station->find("Emitter/Muzzle")->get<laserDevice>();
        receiver = station->find("Receiver")->get<laserReceiver>();
    }
    void shot(const std::string& name) { drive("shot {}{}_{}.png", testing::TempDir(), name, GetParam()); }
    bool doorOpen() const { return station->find("Door/Handle")->get<simpleEventSystem>()->activated; }

    Ref<otherPowers> powers;
    Ref<laserDevice> emitter;
    Ref<laserReceiver> receiver;
};

TEST_P(BeamPuzzle, TheCaughtBeamAimedAtTheReceiverOpensTheDoorAndABlockShutsIt) {
    ASSERT_TRUE(stepUntil([&] { return emitter->forceFieldEnabled; }, 1)) << "the beam falls on the player";
    EXPECT_TRUE(powers->laserActive);
    press("Mouse1");
    ASSERT_TRUE(aimAt(receiver->object->position()));
    shot("beam_caught");
    ASSERT_TRUE(stepUntil([&] { return receiver->connected; }, 1)) << "the player's beam carries it on";
    EXPECT_TRUE(emitter->assigned);
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(emitter->laserConnector->isActiveSelf()) << "the connector runs from the shield to the receiver";
    press("Mouse1");
    stepSeconds(1.5f);
    EXPECT_TRUE(receiver->connected) << "the connection stays once the aim is let go";
    shot("beam_connected");

    // Up the beam, nearer the emitter than where the shield met it.
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return !receiver->connected; }, 2)) << "blocked, the connection ends";
    drive("key W up");
    EXPECT_FALSE(emitter->assigned);
    EXPECT_FALSE(doorOpen());
    stepSeconds(1);
    shot("beam_blocked");
}

TEST_P(BeamPuzzle, TheCaughtBeamLightsTheCubeWhichShinesItsOwnColour) {
    const auto cube = station->find("Cube")->get<refractionCube>();
    const Ref<SceneObject> shine = station->find("Cube/Beam");
    ASSERT_TRUE(stepUntil([&] { return emitter->forceFieldEnabled; }, 1));
    press("Mouse1");
    ASSERT_TRUE(aimAt(cube->object->position()));
    ASSERT_TRUE(stepUntil([&] { return cube->isRefracting(); }, 1));
    step(3);
    EXPECT_TRUE(shine->isActiveSelf()) << "the connector that reached the cube shows its beam";
    EXPECT_EQ(shine->get<LineRenderer>()->materialAt(0).getColor("_TintColor"),
              cube->object->get<Renderer>()->materialAt(0).getColor("_Color"));
    EXPECT_FALSE(receiver->connected);
    stepSeconds(1);
    shot("beam_cube");
}

INSTANTIATE_TEST_SUITE_P(Views, BeamPuzzle, testing::Values("third_person", "first_person"),
                         [](const auto& view) { return view.param; });

} // namespace
} // namespace game
