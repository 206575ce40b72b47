/*
 * Checks which object applyDamage acts on when the one it is given is only a part: a limb, a
 * vehicle's wheel or a shield. Each test builds a small hierarchy, calls the static functions on a
 * part or on the root, and reads the effect on the body, the reserved amounts or the stored
 * projectiles. Steps after building let the components start before the calls.
 */
#include "damage/health/armor_surface_system.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/weapons/vehicle_weapon_system.h"
#include "weapons/firing/projectile_system.h"

namespace game {
namespace {

class RouterTest : public GameTest {
protected:
    /// Two wheels on one body, at z = 2.
    Ref<vehicleHUDManager> makeVehicle() {
        // The `each` entry makes the wheel twice, and both copies name their parent as vehicle and
        // hud manager. A blast therefore meets the same vehicle through two colliders.
        const auto vehicle = make(R"({"position": [0, 0, 2],
            "components": {"vehicleHUDManager": {}, "RigidBody": {"mass": 500, "useGravity": false}},
            "children": [{"name": "Wheel", "each": {"n": [1, 2]}, "components": {
                "SphereCollider": {}, "vehicleDamageReceiver": {"vehicle": "..", "hudManager": ".."}}}]})");
        step();
        return vehicle->get<vehicleHUDManager>();
    }
};

TEST_F(RouterTest, WhichBodyAHitPushes) {
    struct Case {
        std::string tag;
        bool dead, plainForce;
        std::string pushed;
    };
    // Living characters are not pushed at all. A dead enemy is pushed at the limb that was hit,
    // and an object without a character's tag at the body of its root.
    for (const Case& row : std::vector<Case>{{"Player", false, false, ""},
                                             {"enemy", false, false, ""},
                                             {"friend", false, false, ""},
                                             {"enemy", true, false, "Limb"},
                                             {"Untagged", false, true, "Trunk"}}) {
        const auto trunk = make(R"({"name": "Trunk", "components": {"health": {}, "RigidBody": {}},
            "children": [{"name": "Limb", "components": {"characterDamageReceiver": {}, "RigidBody": {}}}]})");
        trunk->setTag(row.tag);
        step();
        // The kill comes after the step, so the trunk's components have already started.
        if (row.dead) trunk->get<health>()->killByButton();
        const auto body = applyDamage::applyForce(trunk->find("Limb"));
        // The empty name stands for no body found.
        EXPECT_EQ(body ? body->object->name() : "", row.pushed) << row.tag;
        // True just for the untagged trunk. A dead enemy's limb gives false here although
        // applyForce does return its body.
        EXPECT_EQ(applyDamage::canApplyForce(trunk->find("Limb")), row.plainForce) << row.tag;
    }
}

TEST_F(RouterTest, AVehicleIsPushedOnceForAllItsParts) {
    const auto vehicle = makeVehicle();
    applyDamage::setExplosion({.explosionRadius = 5,
                               .projectileSceneObject = createObject("Bomb"),
                               .isImplosive = true,
                               .applyExplosionForceToVehicles = true,
                               .explosionForceToVehiclesMultiplier = 0.2f,
                               .explosionForce = 10,
                               .forceMode = ForceMode::impulse});
    step(2);
    // 10 x 0.2 = 2 toward the bomb. Counting both wheels would give 4, and dividing by the mass of
    // 500 would give 0.02, so the push is made once and as a change of speed.
    EXPECT_TRUE(isNear(vehicle->object->get<RigidBody>()->velocity(), {0, 0, -2}));
}

TEST_F(RouterTest, AVehiclesPickupsReserveTheirRoom) {
    const auto vehicle = makeVehicle();
    const auto body = vehicle->object;
    vehicle->maxhealthAmount = 30;
    vehicle->maxBoostAmount = 40;
    vehicle->maxFuelAmount = 45;
    // The three functions share one signature, so one loop serves them. For health with a maximum
    // of 30 the calls return 25, then the remaining 5, then 0, although nothing has been added to
    // the vehicle.
    for (const auto& [pick, room] : {std::pair{&applyDamage::getHealthAmountToPick, 30},
                                     {&applyDamage::getEnergyAmountToPick, 40},
                                     {&applyDamage::getFuelAmountToPick, 45}}) {
        EXPECT_EQ(pick(body, 25), 25);
        EXPECT_EQ(pick(body, 25), room - 25);
        EXPECT_EQ(pick(body, 25), 0);
    }
    // The picks only reserved room, so the vehicle itself still counts as dead.
    EXPECT_TRUE(applyDamage::checkIfDead(body));
    EXPECT_FALSE(applyDamage::checkIfDead(body->find("Wheel"))) << "a part counts the reserved health";
}

TEST_F(RouterTest, AmmunitionGoesToTheLastOwnedWeaponOfItsName) {
    const auto guns = createObject("Guns")->add<vehicleWeaponSystem>();
    // The two owned cannons have limits 5 and 8, and the last is not owned. A result of 8
    // therefore rules out both the first match (5) and the weapon that is not owned, whose limit
    // of 50 would allow the full 10.
    for (const auto& [limit, owned] : {std::pair{5, true}, {8, true}, {50, false}}) {
        const auto cannon = Shared<vehicleWeaponSystem::vehicleWeapons>::make();
        cannon->Name = "Cannon";
        cannon->enabled = owned;
        cannon->ammoLimit = limit;
        guns->weapons.add(cannon);
    }
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(guns, "Laser", 10), 0);
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(guns, "Cannon", 10), 8);
    // The first call already reserved all the room up to the limit.
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(guns, "Cannon", 10), 0);
}

TEST_F(RouterTest, ArmourTakesNoDamageAndKeepsEachProjectileOnce) {
    const auto armour = spawn("damage/shield")->getInChildren<armorSurfaceSystem>();
    const auto shot =
        make(R"({"name": "Shot", "components": {"RigidBody": {"useGravity": false}, "projectileSystem": {}}})")
            ->get<projectileSystem>();
    // A second projectile, to be destroyed while the armour still holds it.
    const auto spent = createObject("Spent")->add<projectileSystem>();
    spent->object->add<RigidBody>();
    step();
    EXPECT_FALSE(applyDamage::checkCanBeDamage(shot->object, armour->object, 10, {}, {}, nullptr, false, false));
    // The shot is added twice and must be stored once.
    for (const auto& projectile : {spent, shot, shot})
        armour->addProjectile(projectile);
    // Leaves a dead reference in the list, which the throw must pass over and still reach the shot
    // behind it.
    destroyNow(spent->object);
    armour->throwProjectilesStored(Vec3::forward);
    EXPECT_TRUE(isNear(shot->mainRigidbody->velocity(), Vec3::forward * 15)) << "thrown toward the point";
    // The two are the shot and the entry of the destroyed projectile.
    EXPECT_EQ(armour->projectilesStored.size(), 2) << "a throw does not empty the list";
}

} // namespace
} // namespace game
