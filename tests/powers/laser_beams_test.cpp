/*
 * Exercises beams and what they meet: the character, a connector, mirrors, a puzzle cube and a
 * coloured receiver, and the slider that sets the number of bounces. The fixture places the
 * emitter and steps twice, so that its beam has already met the character when a test begins.
 * Whether a beam is held is kept on both sides, in the emitter and in the character's powers, and
 * the two must change together. Tests that need another beam build their own and wire it by hand.
 */
#include "damage/router/apply_damage.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "powers/lasers/beam_puzzle.h"
#include "powers_fixture.h"

namespace game {
namespace {

/// An emitter 5 m ahead of the character, facing it.
class LaserBeams : public PowersOnFloor {
protected:
    LaserBeams() {
        emitter = make(R"({"name": "Emitter", "position": [0, 1, 5], "rotation": [0, 180, 0],
            "components": {"LineRenderer": {}, "laserDevice": {"layer": ["Default", "Player"]}}})")
                      ->get<laserDevice>();
        step(2);
    }

    Ref<laserDevice> emitter;
};

TEST_F(LaserBeams, ABeamOnTheCharacterIsHeldUntilTheEmitterIsSwitchedOff) {
    ASSERT_TRUE(powers->laserActive && emitter->forceFieldEnabled)
        << emitter->hit.object->path() << " " << emitter->hit.object->tag() << " " << emitter->hittingSurface;
    EXPECT_EQ(powers->currentLaser, emitter->object);
    // Two ways to end a beam are tried, hiding the whole object and calling the emitter's own
    // switch. Each has to release the character within one step, and in between the beam has to
    // catch it again.
    emitter->object->setActive(false);
    step();
    EXPECT_FALSE(powers->laserActive) << "or no power could fire again";

    emitter->object->setActive(true);
    step(2);
    ASSERT_TRUE(powers->laserActive);
    emitter->disableLaser();
    step();
    EXPECT_FALSE(powers->laserActive);
}

TEST_F(LaserBeams, AConnectedBeamEndsAtTheCharacterWhereItMetItAndOnlyANearerBlockBreaksIt) {
    const auto connector = make(R"({"name": "Connector", "active": false, "components": {"LineRenderer": {},
        "laserConnector": {}}})");
    emitter->laserConnector = connector;
    // The connector is made inactive and told its source before it is switched on, so its first
    // update already has an emitter to start from.
    connector->get<laserConnector>()->setCurrentLaser(emitter->object);
    ASSERT_TRUE(emitter->forceFieldEnabled);
    emitter->assignLaser();
    connector->setActive(true);
    step(3);
    EXPECT_TRUE(emitter->assigned) << "the character has not moved";
    // The block stands 2 m from the emitter and the character 5 m, so the beam now stops short of
    // the place where it was connected. That ends the assignment and hides the connector again.
    make(R"({"name": "Block", "position": [0, 1, 3], "components": {"BoxCollider": {}}})");
    step(2);
    EXPECT_FALSE(emitter->assigned);
    EXPECT_FALSE(connector->isActiveSelf());
}

TEST_F(LaserBeams, ABeamThatMeetsNothingIsAThousandMetresLong) {
    // This replaces the half turn given at the start as well, so the beam now runs away from the
    // character and upwards, clear of the floor.
    emitter->object->setRotation(Quat::euler(-30, 0, 0));
    step(2);
    EXPECT_FALSE(emitter->hittingSurface);
    EXPECT_EQ(emitter->laserDistance, 1000);
    EXPECT_FALSE(powers->laserActive);
}

TEST_F(LaserBeams, OnlyTheCharacterIsHurtByAnEmitterThatDamagesThePlayer) {
    emitter->canDamagePlayer = true;
    emitter->damageAmount = 1;
    // The enemy stands at z = 3, between the emitter at 5 and the character, so the beam falls on
    // it for five steps without costing it health.
    const auto enemy = make(R"({"name": "Enemy", "position": [0, 1, 3], "components": {
        "BoxCollider": {"size": [1, 2, 1]}, "health": {"healthAmount": 50}}})");
    step(5);
    EXPECT_EQ(applyDamage::getCurrentHealthAmount(enemy), 50);
    destroy(enemy);
    // The step lets the removal take effect before the character's health is noted, so that the
    // loss measured next is the beam's work on the character.
    step();
    const float before = applyDamage::getCurrentHealthAmount(character);
    step(5);
    EXPECT_LT(applyDamage::getCurrentHealthAmount(character), before);
}

TEST_F(LaserBeams, ABouncingBeamBurnsItsEndOnlyWhenEverySegmentMeetsAMirror) {
    // Two mirrors 2 m apart, high over the floor; the beam starts between them at 45 degrees, so each segment
    // goes 2 m further along them. Eleven segments need 21 m of mirror; 8 m give four hits and then a miss.
    struct Case {
        float mirrorLength;
        int points;
        bool burns;
    };
    // The first hit is 1 m along the mirrors and each later one 2 m further. With 30 m, eleven
    // segments give the start and eleven ends, 12 points, and the last end burns. With 8 m the
    // hits fall at 1, 3, 5 and 7 m, the next would fall at 9 m, and the start and four hits make 5
    // points with nothing burned.
    for (const Case row : {Case{30, 12, true}, {8, 5, false}}) {
        const auto room = make(R"({"name": "Mirrors", "position": [0, 20, 0], "children": [
            {"name": "Left", "position": [1.05, 0, 0], "components": {"BoxCollider": {}, "health": {"healthAmount": 50}}},
            {"name": "Right", "position": [-1.05, 0, 0], "components": {"BoxCollider": {}, "health": {"healthAmount": 50}}},
            {"name": "Beam", "components": {"LineRenderer": {}, "laserPlayer": {"enabled": false, "layer": ["Default"],
             "lasertype": "refraction"}}}]})");
        for (const char* side : {"Left", "Right"}) {
            room->find(side)->get<BoxCollider>()->setSize({0.1f, 4, row.mirrorLength});
            // Half of the 0.1 m thickness puts the inner faces at x = 1 and x = -1. Centring each
            // mirror at half its length makes it begin level with the beam's start.
            room->find(side)->setLocalPosition({side[0] == 'L' ? 1.05f : -1.05f, 0, row.mirrorLength / 2});
        }
        const auto beam = room->find("Beam")->get<laserPlayer>();
        beam->player = character;
        // The beam is built disabled and switched on here, once it has a player to work with.
        beam->setEnabled(true);
        step();
        EXPECT_EQ(beam->reflactionLimit, 11) << "one more than set, from the start";
        beam->object->setRotation(Quat::euler(0, -45, 0));
        // The beam's own object serves as the camera, so the 45 degree turn is also its aim.
        beam->mainCameraTransform = beam->object;
        step(3);
        EXPECT_EQ(beam->lRenderer->points.size(), row.points) << row.mirrorLength;
        // Both healths are added up, 100 when unharmed, so the test need not know on which side
        // the last segment ends.
        const float left = applyDamage::getCurrentHealthAmount(room->find("Left")) +
                           applyDamage::getCurrentHealthAmount(room->find("Right"));
        EXPECT_EQ(left < 100, row.burns) << row.mirrorLength;
        destroyNow(room);
    }
}

// A cube shines through its first child, turned by its own emitter; one that has neither still takes the connection
// and holds it, shining nothing, where it once failed as it was lit.
TEST_F(LaserBeams, ACubeWithoutABeamOfItsOwnTakesTheConnectionAndShinesNothing) {
    const auto connector = make(R"({"name": "Connector", "active": false, "components": {"LineRenderer": {},
        "laserConnector": {"layer": ["Default"]}}})");
    emitter->laserConnector = connector;
    const auto cube = make(R"({"name": "Cube", "position": [3, 1, 0], "components": {"BoxCollider": {},
        "refractionCube": {}}})");
    const auto beam = make(R"({"name": "Beam"})");
    ASSERT_TRUE(connectToPuzzle(beam, Color::red, cube, emitter->object, {0, 1, 0}));
    step(3);
    EXPECT_TRUE(cube->get<refractionCube>()->isRefracting());
    EXPECT_TRUE(connector->isActiveSelf());
    // The connection runs from the emitter's connector to the cube. The onward beam stays empty,
    // because the cube has no child to shine through.
    EXPECT_EQ(connector->get<laserConnector>()->receiver, cube);
    EXPECT_FALSE(connector->get<laserConnector>()->laser2);
}

TEST_F(LaserBeams, AReceiverTakesOnlyItsColourAndSaysSoEachTime) {
    const auto receiver = make(R"({"components": {"laserReceiver": {"colorNeeded": "#ff0000ff"}}})")->get<laserReceiver>();
    // Any listed method with a flag will do as the message.
    receiver->objectToConnect = character;
    // The receiver calls this method by name on the connected object, with true when the right
    // colour arrives and false when it goes. The shield flag makes both calls visible.
    receiver->activeFunctionName = "setShieldEnabledState";
    receiver->laserConnected(Color::green);
    EXPECT_FALSE(receiver->connected);
    receiver->laserConnected(Color::red);
    EXPECT_TRUE(receiver->connected);
    EXPECT_TRUE(powers->settings.shieldEnabled);
    receiver->laserDisconnected();
    EXPECT_FALSE(receiver->connected || powers->settings.shieldEnabled);
}

TEST_F(LaserBeams, TheSliderSetsTheBouncesOfTheCharactersBeamOneMoreThanShown) {
    const auto beam = make(R"({"components": {"LineRenderer": {}, "laserPlayer": {"enabled": false}}})");
    powers->laserPlayerManager = beam->get<laserPlayer>();
    const auto setter = make(R"({"components": {"setLaserRefractions": {}, "Text": {}}})");
    const auto slider = make(R"({"components": {"Slider": {"maxValue": 10}}})")->get<Slider>();
    setter->get<setLaserRefractions>()->objectToChange = character;
    setter->get<setLaserRefractions>()->textValue = setter->get<Text>();
    // The text is rounded while the limit is cut to a whole number before one is added. So 2.5
    // shows 3 and gives 2 + 1 = 3 bounces, whereas 3 also shows 3 but gives 4. At 0.4 the rounded
    // value is zero, the text is blank and the limit is 1.
    for (const auto& [value, shown] : {std::pair{3.0f, "3"}, {2.5f, "3"}, {0.4f, ""}, {0.0f, ""}}) {
        slider->setValue(value);
        setter->get<setLaserRefractions>()->getSliderValue(slider);
        EXPECT_EQ(powers->laserPlayerManager->reflactionLimit, static_cast<int>(value) + 1);
        EXPECT_EQ(setter->get<Text>()->text, shown);
    }
}

} // namespace
} // namespace game
