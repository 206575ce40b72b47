/*
 * Runs a weapon's laser frame by frame and checks its line points, the damage it burns, its smoke
 * and sparks, and how it hands its beam to puzzle devices. Laser arms the gun, places a target and
 * gives the beam a camera transform to aim by; CarriedBeam adds an emitter with a hidden connector
 * and a cube on that target. Tests set the beam's fields, switch it on and then step, because the
 * line and the damage come from the frames that follow.
 */
#include "damage/health/health.h"
#include "platform/render/line_renderer.h"
#include "powers/lasers/beam_puzzle.h"
#include "weapons/beams/armed_character.h"
#include "weapons/beams/weapon_laser.h"

namespace game {
namespace {

/// A red laser aimed from the origin along +z, at a target 10 m ahead with a great deal of health.
class Laser : public ArmedCharacter {
protected:
    Laser() {
        arm(R"("LineRenderer": {"materials": [{"colors": [{"name": "_TintColor", "value": [1, 0, 0, 1]}]}]},
            "weaponLaser": {"layer": ["Default"], "laserDamage": 1})");
        // Centred at z = 10 and 1 m thick, so the beam ends on its near face at z = 9.5. The 10000
        // hit points outlast the burns, the longest of which takes about 64.
        target = make(R"({"name": "Target", "position": [0, 0, 10], "components": {
            "health": {"healthAmount": 10000}, "BoxCollider": {"size": [4, 4, 1]}}})");
        eye = make(R"({"name": "Eye"})");
        beam = gun->object->get<weaponLaser>();
        beam->mainCameraTransform = eye;
    }

    float burnt() const { return 10000 - target->get<health>()->healthAmount; }
    const List<Vec3>& line() const { return beam->object->get<LineRenderer>()->points; }

    Ref<SceneObject> target;
    Ref<SceneObject> eye;
    Ref<weaponLaser> beam;
};

TEST_F(Laser, TheStraightBeamRunsFromTheWeaponToWhatTheCameraAimsAtAndBurnsIt) {
    beam->enableWeaponLaser();
    step(3);
    ASSERT_EQ(line().size(), 2);
    EXPECT_TRUE(isNear(line()[1], {0, 0, 9.5f}));
    EXPECT_FLOAT_EQ(beam->laserDistance, 9.5f);
    EXPECT_EQ(burnt(), 3) << "without a rate it burns every frame";
    beam->disableWeaponLaser();
    EXPECT_EQ(line().size(), 0);
}

TEST_F(Laser, ItsSmokeStaysInTheWorldWhereItBurnsAndComesBackWhenItStops) {
    // Both start inactive, so finding them active after one frame shows that the beam switched
    // them on.
    const auto smoke = make(R"({"name": "Smoke", "active": false})");
    const auto sparks = make(R"({"name": "Sparks", "active": false})");
    smoke->setParent(beam->object);
    sparks->setParent(beam->object);
    beam->hitSmoke = smoke;
    beam->hitSparks = sparks;
    beam->enableWeaponLaser();
    step();
    EXPECT_FALSE(smoke->parent());
    EXPECT_TRUE(smoke->isActive() && sparks->isActive());
    EXPECT_NEAR(smoke->position().z, 9.5f - 0.02f * beam->object->forward().z, 1e-3f) << "just before the surface";
    EXPECT_TRUE(isNear(sparks->forward(), {0, 0, -1})) << "along the surface's normal";

    beam->disableWeaponLaser();
    EXPECT_EQ(smoke->parent(), beam->object);
    EXPECT_FALSE(smoke->isActive() || sparks->isActive());
}

TEST_F(Laser, AfterItsFirstWhileTheBeamBurnsAtTheRate) {
    beam->useMinTimeToUseLaserDamageRate = true;
    beam->minTimeToUseLaserDamageRate = 1;
    beam->laserDamageRate = 0.5f;
    beam->enableWeaponLaser();
    // A second holds about 60 frames at 1 damage each; after it the 0.5 s rate gives 2 / 0.5 = 4
    // burns in the next two seconds. Both checks allow one burn more or less at the boundary.
    stepSeconds(1);
    const float firstWhile = burnt();
    EXPECT_NEAR(firstWhile, 60, 1) << "every frame of the first second";
    stepSeconds(2);
    EXPECT_NEAR(burnt() - firstWhile, 4, 1) << "then one in each half second";
}

TEST_F(Laser, NeitherFormEverBurnsItsOwner) {
    // The target stands in the beam as the owner, so it would lose health in the five frames of
    // either form that failed to skip its player.
    beam->player = target;
    for (const auto type : {laserDevice::laserType::simple, laserDevice::laserType::refraction}) {
        beam->lasertype = type;
        beam->enableWeaponLaser();
        step(5);
        beam->disableWeaponLaser();
    }
    EXPECT_EQ(burnt(), 0);
}

TEST_F(Laser, TheRefractedBeamBouncesBetweenMirrorsUpToItsLimit) {
    target->setActive(false);
    // A corridor of two mirrors 4 m apart, aimed into at 45 degrees: a bounce every 4 m along it.
    make(R"({"position": [2, 0, 50], "components": {"BoxCollider": {"size": [0.1, 4, 100]}}})");
    make(R"({"position": [-2, 0, 50], "components": {"BoxCollider": {"size": [0.1, 4, 100]}}})");
    eye->lookAt({1, 0, 1});
    beam->lasertype = laserDevice::laserType::refraction;
    beam->reflactionLimit = 4; // Rays, now that the start has added one to the setting.
    beam->enableWeaponLaser();
    step();
    ASSERT_EQ(line().size(), 5) << "the weapon, then the end of each ray";
    // The mirrors' inner faces are at x = 1.95 and -1.95. The first ray goes 1.95 m sideways and
    // so 1.95 m along z; each later one crosses 3.9 m, giving z = 1.95, 5.85, 9.75 and 13.65 with
    // the sides alternating.
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(isNear(line()[i], {i % 2 ? 1.95f : -1.95f, 0, 1.95f + 3.9f * (i - 1)}, 0.01f)) << i;
}

TEST_F(Laser, AReceiverOfItsColourIsToldEvenWithoutAnEmitterToRedirect) {
    const auto receiver = target->add<laserReceiver>();
    receiver->colorNeeded = Color::red;
    beam->enableWeaponLaser();
    step(2);
    EXPECT_TRUE(receiver->connected);
    EXPECT_TRUE(beam->object->isActive()) << "the weapon's beam stays, for there is no emitter's to show";

    // Cleared by hand, since the red match has already set it; it stays false only if the red beam
    // is refused for blue.
    receiver->connected = false;
    receiver->colorNeeded = Color::blue;
    step();
    EXPECT_FALSE(receiver->connected);
}

/// Carries the beam of an emitter whose connector waits, hidden, to continue it.
class CarriedBeam : public Laser {
protected:
    CarriedBeam() {
        device = make(R"({"name": "Emitter", "components": {"LineRenderer": {}, "laserDevice": {}}, "children": [
            {"name": "Connector", "active": false, "components": {"LineRenderer": {}, "laserConnector": {}}}]})");
        connector = device->find("Connector");
        device->get<laserDevice>()->laserConnector = connector;
        cube = target->add<refractionCube>();
        cube->cubeLaserDeviceSceneObject = make(R"({"name": "Cube Emitter"})");
        step();
        // The point given here is where the connector is expected once the beam reaches the cube.
        beam->setLaserInfo(laserDevice::laserType::simple, device, {0, 1, 0});
    }

    Ref<SceneObject> device;
    Ref<SceneObject> connector;
    Ref<refractionCube> cube;
};

TEST_F(CarriedBeam, ItLightsAFreeCubeThroughTheEmittersConnector) {
    beam->enableWeaponLaser();
    step();
    EXPECT_FALSE(beam->object->isActiveSelf()) << "the weapon's beam gives way to the emitter's";
    EXPECT_TRUE(connector->isActive());
    EXPECT_TRUE(isNear(connector->position(), {0, 1, 0}));
    EXPECT_TRUE(cube->isRefracting());
    EXPECT_TRUE(device->get<laserDevice>()->assigned);
    EXPECT_EQ(connector->get<laserConnector>()->currentLaser, device);
    EXPECT_EQ(connector->get<laserConnector>()->cubeRefractionLaser, target);
    EXPECT_FALSE(beam->currentLaser);
}

TEST_F(CarriedBeam, ACubeThatAlreadyShinesIsLeftAlone) {
    // Lit before the beam is switched on, the cube counts as taken: the emitter stays unassigned
    // and the weapon's beam stays active.
    cube->setRefractingLaserState(true);
    beam->enableWeaponLaser();
    step(2);
    EXPECT_TRUE(cube->isRefracting());
    EXPECT_TRUE(beam->object->isActive());
    EXPECT_FALSE(device->get<laserDevice>()->assigned);
}

TEST_F(Laser, AnEmptyClipStopsTheBeamUntilItIsSwitchedOnAgainWithRounds) {
    // One use asks for 3 rounds and the clip holds 2, so the clip must stop at 0 rather than go to
    // -1.
    beam->amountEnergyUsed = 3;
    beam->useEnergyRate = 0.1f;
    gun->weaponSettings.clipSize = 2;
    step();
    beam->enableWeaponLaser();
    ASSERT_TRUE(stepUntil([&] { return !beam->weaponLaserEnabled; }, 0.5f));
    EXPECT_EQ(clip(), 0) << "the 2 rounds that were left go";
    EXPECT_TRUE(beam->reloading);
    beam->enableWeaponLaser();
    EXPECT_FALSE(beam->weaponLaserEnabled) << "not while it waits for rounds";

    gun->weaponSettings.clipSize = 10;
    gun->carryingWeaponInThirdPerson = true; // The weapon is in hand again.
    // Refilling the clip ends the wait on the next frame but does not relight the beam; that takes
    // another enableWeaponLaser.
    step();
    EXPECT_FALSE(beam->reloading);
    EXPECT_FALSE(beam->weaponLaserEnabled);
    beam->enableWeaponLaser();
    step();
    EXPECT_TRUE(beam->weaponLaserEnabled);
}

} // namespace
} // namespace game
