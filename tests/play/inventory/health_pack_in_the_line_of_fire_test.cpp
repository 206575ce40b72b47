#include "damage/health/health.h"
#include "platform/physics/collider.h"
#include "support/range_player_test.h"

namespace game {
namespace {

/// The range's player where it starts, with the pistol drawn, a wall ahead and a health pack on the floor before it.
/// KEEP_HEALTH_PACK_PICTURES=FOLDER keeps a picture of each moment worth looking at.
class HealthPackInTheLineOfFire : public RangePlayerTest {
protected:
    void SetUp() override {
        openAtTheStart();
        wall = make(R"({"template": "yard/box", "name": "Wall", "scale": [6, 3, 0.4]})");
        wall->setPosition(hero->position() + Vec3{0, 1.5f, 10});
        pack = spawn("pickups/health", hero->position() + Vec3{0, 0, 6});
        stepSeconds(1);
    }

    /// The pack's reach, in the world.
    Ref<SphereCollider> reach() const { return pack->find("Trigger")->get<SphereCollider>(); }
    Vec3 reachCentre() const { return reach()->bounds().center(); }
    float reachRadius() const { return reach()->bounds().size().y / 2; }
    /// A point within the reach and above the pack's solid box: halfway from the box's top to the sphere's.
    Vec3 pastThePack() const {
        const float boxTop = pack->get<BoxCollider>()->bounds().max.y;
        return reachCentre().withY((boxTop + reachCentre().y + reachRadius()) / 2);
    }
    void hurt() {
        hero->get<health>()->takeHealth(20);
        step(60);
    }
    void keep(const std::string& name) {
        if (const char* folder = std::getenv("KEEP_HEALTH_PACK_PICTURES")) drive("shot {}/{}.png", folder, name);
    }

    Ref<SceneObject> wall;
    Ref<SceneObject> pack;
};

// The round passes through the pack's reach and strikes the wall behind it, where the cross-hair is; the pack
// still lies there for whoever walks over it.
TEST_F(HealthPackInTheLineOfFire, ARoundFiredThroughItsReachStrikesTheWallAndThePackIsStillTakenByWalkingOverIt) {
    drive(R"(call "Players/Player 1/Character" playerWeaponsManager enableWeaponByName "Pistol")");
    step(10);
    draw("Pistol");
    aim("Pistol");
    const Vec3 past = pastThePack();
    ASSERT_LT(distance(past, reachCentre()), reachRadius()) << "the round's way crosses the reach";
    ASSERT_TRUE(aimAt(past));
    const Ref<projectileSystem> round = fireUntilStruck();
    ASSERT_TRUE(round);
    keep("struck");
    const Vec3 at = round->object->position();
    const Ref<Collider> solid = wall->get<BoxCollider>();
    EXPECT_LT(distance(solid->closestPoint(at), at), 0.05f) << "it stopped at " << testing::PrintToString(at);
    EXPECT_EQ(round->getObjectToDamage(), wall);
    ASSERT_TRUE(pack);

    drive("key Mouse1 up");
    hurt();
    const auto life = hero->get<health>();
    ASSERT_LT(life->healthAmount, life->maxhealthAmount);
    drive("key W down");
    EXPECT_TRUE(stepUntil([&] { return !pack; }, 3)) << "walking over it no longer takes it";
    drive("key W up");
    EXPECT_EQ(life->healthAmount, life->maxhealthAmount);
}

// A pack taken by hand has its "Take" device within the same reach: E at its side heals what the player lacks.
TEST_F(HealthPackInTheLineOfFire, APackTakenByHandIsTakenByItsTakeDevice) {
    destroyNow(pack);
    pack = spawn("pickups/by_hand/health", hero->position() + Vec3{0, 0, 1});
    step(10);
    hurt();
    const auto life = hero->get<health>();
    ASSERT_LT(life->healthAmount, life->maxhealthAmount);
    press("E");
    EXPECT_TRUE(stepUntil([&] { return life->healthAmount == life->maxhealthAmount; }, 2)) << "E no longer takes it";
}

} // namespace
} // namespace game
