#include "platform/physics/collider.h"
#include "support/range_player_test.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {
namespace {

/// The range's player where it starts, with the pistol drawn, and a car parked broadside 8 m ahead: the sphere in
/// which the car is boarded reaches 3 m out from its middle, well before its side.
/// KEEP_PARKED_CAR_PICTURES=FOLDER keeps a picture of each moment worth looking at.
class ParkedCar : public RangePlayerTest {
protected:
    void SetUp() override {
        openAtTheStart();
        car = make(R"({"template": "vehicles/car", "name": "Parked Car", "rotation": [0, 90, 0]})");
        car->setPosition(hero->position() + Vec3{0, 0, carDistance});
        core = car->find("Body")->get<vehicleHUDManager>();
        stepSeconds(1);
    }
    void arm(const std::string& name) {
        drive(R"(call "Players/Player 1/Character" playerWeaponsManager enableWeaponByName "{}")", name);
        step(10);
        draw(name);
        aim(name);
    }
    /// Aims at the middle of the car's side.
    void aimAtTheSide() { EXPECT_TRUE(aimAt(hull()->bounds().center())); }

    void keep(const std::string& name) {
        if (const char* folder = std::getenv("KEEP_PARKED_CAR_PICTURES")) drive("shot {}/{}.png", folder, name);
    }
    /// The car's solid hull, the box of its body that is no trigger.
    Ref<Collider> hull() const {
        return car->find("Body")->getAll<Collider>().find([](Ref<Collider> each) { return !each->isTrigger(); });
    }
    /// Within a few centimetres of the hull's surface.
    void expectOnTheHull(Vec3 point, const char* what) const {
        EXPECT_LT(distance(hull()->closestPoint(point), point), 0.05f)
            << what << " stopped short of the car, at " << testing::PrintToString(point);
    }
    bool seated() const { return core->getIKDrivingSystem()->getPassengerSceneObjectList().contains(hero); }

    static constexpr float carDistance = 8;
    Ref<SceneObject> car;
    Ref<vehicleHUDManager> core;
};

// The round strikes the car's side, not the air where the boarding sphere begins, and takes the pistol's damage off
// the car's health; the same sphere still lets the player walk up and get in with the use key.
TEST_F(ParkedCar, APistolRoundStrikesTheBodyAndTheCarIsStillBoardedByTheUseKey) {
    arm("Pistol");
    const float before = core->healthAmount;
    const float damage = firing("Pistol")->weaponSettings.projectileDamage;
    aimAtTheSide();
    const Ref<projectileSystem> round = fireUntilStruck();
    ASSERT_TRUE(round);
    keep("struck");
    expectOnTheHull(round->object->position(), "the round");
    EXPECT_EQ(round->getObjectToDamage(), core->object);
    EXPECT_FLOAT_EQ(before - core->healthAmount, damage);

    drive("key Mouse1 up");
    drive("key W down");
    EXPECT_TRUE(stepUntil([&] { return distance(hero->position(), core->object->position()) < 2.6f; }, 5));
    drive("key W up");
    step(10);
    press("E");
    EXPECT_TRUE(stepUntil([&] { return seated(); }, 2)) << "the use key no longer finds the car";
    keep("seated");
}

// The turret's base, a solid box on its body about which the same boarding sphere lies, is struck as the car's side
// is, and the round takes the pistol's damage off the turret's health.
TEST_F(ParkedCar, APistolRoundStrikesATurretsBase) {
    const Ref<SceneObject> turret = make(R"({"template": "vehicles/turret", "name": "Parked Turret"})");
    turret->setPosition(hero->position() + Vec3{-5, 0, 5});
    step(10);
    const Ref<SceneObject> body = turret->find("Body");
    const auto turretCore = body->get<vehicleHUDManager>();
    const Ref<Collider> base = body->get<BoxCollider>();
    arm("Pistol");
    const float before = turretCore->healthAmount;
    ASSERT_TRUE(aimAt(base->bounds().center()));
    const Ref<projectileSystem> round = fireUntilStruck();
    ASSERT_TRUE(round);
    keep("turret");
    const Vec3 at = round->object->position();
    EXPECT_LT(distance(base->closestPoint(at), at), 0.05f) << "it stopped at " << testing::PrintToString(at);
    EXPECT_EQ(round->getObjectToDamage(), body);
    EXPECT_FLOAT_EQ(before - turretCore->healthAmount, firing("Pistol")->weaponSettings.projectileDamage);
}

// A flying arrow's swept ray passes the sphere as the round's does. Where it strikes, the ray that sticks it into the
// surface starts behind it and passes the arrow's own stuck body too, so that it lies on the car's side and rides
// with the car, not where it was one step before the side.
TEST_F(ParkedCar, AnArrowFliesThroughTheBoardingSphereAndSticksInTheBody) {
    arm("Bow");
    const float before = core->healthAmount;
    aimAtTheSide();
    const Ref<projectileSystem> arrow = fireUntilStruck();
    ASSERT_TRUE(arrow);
    keep("arrow");
    expectOnTheHull(arrow->object->position(), "the arrow");
    EXPECT_TRUE(arrow->projectileAttachedToSurface);
    EXPECT_EQ(arrow->object->parent(), core->object);
    EXPECT_FLOAT_EQ(before - core->healthAmount, firing("Bow")->weaponSettings.projectileDamage);
}

} // namespace
} // namespace game
