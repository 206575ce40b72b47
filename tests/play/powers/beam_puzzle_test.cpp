// The beam puzzle at its station of the range: catching an emitter's beam, carrying it to a receiver that opens a
// door or to a cube that shines a beam of its own, and breaking the connection by stepping back into the beam.

#include "foundation/events/simple_event_system.h"
#include "platform/render/line_renderer.h"
#include "powers/controller/other_powers.h"
#include "powers/lasers/beam_puzzle.h"
#include "support/range_player_test.h"

namespace game {
namespace {

class BeamPuzzle : public RangePlayerTest {
protected:
    void SetUp() override {
        openStation("Beam Puzzle", {0, 0, 0.5f});
        powers = hero->get<otherPowers>();
        emitter = station->find("Emitter/Muzzle")->get<laserDevice>();
        receiver = station->find("Receiver")->get<laserReceiver>();
    }
    bool doorOpen() const { return station->find("Door/Handle")->get<simpleEventSystem>()->activated; }

    Ref<otherPowers> powers;
    Ref<laserDevice> emitter;
    Ref<laserReceiver> receiver;
};

TEST_F(BeamPuzzle, TheCaughtBeamAimedAtTheReceiverOpensTheDoorAndABlockShutsIt) {
    ASSERT_TRUE(stepUntil([&] { return emitter->forceFieldEnabled; }, 1)) << "the beam falls on the player";
    EXPECT_TRUE(powers->laserActive);
    press("Mouse1");
    ASSERT_TRUE(aimAt(receiver->object->position()));
    drive("shot beam_caught.png");
    ASSERT_TRUE(stepUntil([&] { return receiver->connected; }, 1)) << "the player's beam carries it on";
    EXPECT_TRUE(emitter->assigned);
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(emitter->laserConnector->isActiveSelf()) << "the connector runs from the shield to the receiver";
    press("Mouse1");
    stepSeconds(1.5f);
    EXPECT_TRUE(receiver->connected) << "the connection stays once the aim is let go";
    drive("shot beam_connected.png");

    // Up the beam, nearer the emitter than where the shield met it.
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return !receiver->connected; }, 2)) << "blocked, the connection ends";
    drive("key W up");
    EXPECT_FALSE(emitter->assigned);
    EXPECT_FALSE(doorOpen());
    stepSeconds(1);
    drive("shot beam_blocked.png");
}

TEST_F(BeamPuzzle, TheCaughtBeamLightsTheCubeWhichShinesItsOwnColour) {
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
    drive("shot beam_cube.png");
}

} // namespace
} // namespace game
