/*
 * Fires projectiles at dummies and other targets and checks damage, lifetime, piercing, homing,
 * explosions and sticking. A shot is a projectileInfo record: shot() builds a basic one, a test
 * alters its fields, and fire() clones the bullet template and hands the record over before any
 * frame runs. From there either the bullet flies into colliders as frames pass, or rayShot() gives
 * it a ray's hit directly. A bullet that has ended is destroyed, so tests see its end as a Ref
 * that turns false.
 */
#include "damage/health/armor_surface_system.h"
#include "damage/health/health.h"
#include "platform/physics/physics.h"
#include "powers/abilities/check_collision_type.h"
#include "support/game_test.h"
#include "weapons/firing/projectile_system.h"

namespace game {
namespace {

/// Dummies in a row along z and a bullet that flies or is resolved as a ray hit.
class Projectile : public GameTest {
protected:
    Projectile() {
        // Templates are written as content first because fire and shoot load them by name. With
        // gravity off, shots of speed 0 hang where they are put; the sphere is a trigger, so it
        // reports contacts without being pushed back.
        writeContent("templates/test/bullet.json", R"({"name": "Bullet", "components": {
            "RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.05, "trigger": true},
            "projectileSystem": {}}, "children": [{"name": "Flight"}, {"name": "Stuck"}]})");
        writeContent("templates/test/arrow.json", R"({"name": "Arrow", "components": {
            "RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.05, "trigger": true},
            "projectileSystem": {}}, "children": [{"name": "Flight"},
            {"name": "Stuck", "template": "yard/pillar", "scale": [0.02, 0.3, 0.02], "active": false}]})");
        // Its default box ends behind the origin, and the rays start at z = 1, so no shot meets
        // the shooter on its way out.
        shooter = make(R"({"name": "Shooter", "position": [0, 0, -2], "components": {"BoxCollider": {}}})");
    }

    /// Dummies of 100 hit points, 3 m apart from z = 3 on.
    List<Ref<health>> dummies(int count) {
        List<Ref<health>> row;
        for (int i = 0; i < count; i++) {
            const auto dummy = make(R"({"name": "Dummy", "components": {"health": {}, "BoxCollider": {}}})");
            dummy->setPosition({0, 0, 3.0f + 3 * i});
            row.add(dummy->get<health>());
        }
        step();
        return row;
    }

    /// A shot of 10 hit points along z from the origin, that hits everything.
    projectileInfo shot() const {
        projectileInfo info;
        info.projectileDamage = 10;
        info.projectileSpeed = 30;
        // The damage mask has to hold the target's layer, since a record left empty reacts to no
        // layer.
        info.targetToDamageLayer = LayerMask::all;
        info.targetForScorchLayer = LayerMask::all;
        info.owner = shooter;
        info.forwardDirection = Vec3::forward;
        return info;
    }

    Ref<projectileSystem> fire(const projectileInfo& info, Vec3 from = {}) {
        const auto bullet = clone(loadTemplate("test/bullet"), from, Quat::identity)->get<projectileSystem>();
        bullet->setProjectileInfo(info);
        return bullet;
    }

    /// Resolves a ray shot along z at the first thing the ray meets past the shooter.
    Ref<projectileSystem> rayShot(const projectileInfo& info) {
        const auto bullet = fire(info, {0, 0, 1});
        // A collider must already stand ahead of z = 1, since the ray's hit is handed on as it is;
        // the callers place their target first.
        const RayHit hit = Physics::castRay({0, 0, 1}, Vec3::forward);
        bullet->rayCastShoot(hit.collider, hit.point, Vec3::forward);
        return bullet;
    }

    static List<float> healthOf(const List<Ref<health>>& row) {
        List<float> amounts;
        for (const auto& dummy : row)
            amounts.add(dummy->healthAmount);
        return amounts;
    }

    Ref<SceneObject> shooter;
};

TEST_F(Projectile, APiercingRayDamagesAsManyAsItMayOnceEach) {
    struct Case {
        bool infinite;
        List<float> left;
    };
    // Three impacts are used up on the first three dummies, so they lose 10 each and the last two
    // keep 100; with the infinite flag the limit of 3 is ignored and all five lose 10.
    for (const Case& row : {Case{false, {90, 90, 90, 100, 100}}, {true, {90, 90, 90, 90, 90}}}) {
        const auto targets = dummies(5);
        projectileInfo info = shot();
        info.breakThroughObjects = true;
        info.numberOfImpacts = 3;
        info.infiniteNumberOfImpacts = row.infinite;
        const auto bullet = rayShot(info);
        EXPECT_EQ(healthOf(targets), row.left) << row.infinite;
        // The row goes at once, or the next case's dummies would stand in the same places as the
        // old ones.
        for (const auto& dummy : targets)
            destroyNow(dummy->object);
        destroyNow(bullet->object);
    }
}

TEST_F(Projectile, AFlyingPiercerWithNoTimeAfterItsHitsFliesOn) {
    const auto targets = dummies(3);
    projectileInfo info = shot();
    info.breakThroughObjects = true;
    info.infiniteNumberOfImpacts = true;
    fire(info);
    // 0.6 s at 30 m/s is 18 m, well past the third dummy at z = 9. The bullet must outlast each
    // hit to reach the next.
    stepSeconds(0.6f);
    EXPECT_EQ(healthOf(targets), List<float>({90, 90, 90}));
}

TEST_F(Projectile, APiercingShotCountsACharacterOnceForAllItsParts) {
    const auto soldier = make(R"({"name": "Soldier", "position": [0, 0, 3], "components": {"health": {}},
        "children": [{"name": "Chest", "components": {"BoxCollider": {}, "characterDamageReceiver": {
            "character": "..", "healthManager": ".."}}}, {"name": "Back", "position": [0, 0, 1.5],
            "components": {"BoxCollider": {}, "characterDamageReceiver": {"character": "..", "healthManager": ".."}}}]})");
    step();
    projectileInfo info = shot();
    info.breakThroughObjects = true;
    info.infiniteNumberOfImpacts = true;
    // The ray crosses the chest at z = 3 and the back at z = 4.5, two colliders that name the same
    // character, so one impact and 10 damage are expected instead of two and 20.
    const auto bullet = rayShot(info);
    EXPECT_EQ(soldier->get<health>()->healthAmount, 90);
    EXPECT_EQ(bullet->currentNumberOfImpacts, 1);
}

TEST_F(Projectile, AFlyingShotHitsOnceThenWaitsItsTimeAfterTheImpact) {
    const auto targets = dummies(1);
    projectileInfo info = shot();
    // The timer has two lengths: 5 s while nothing is hit and 0.5 s from the hit on. The bullet is
    // therefore still there 0.4 s after the hit and gone at 0.6 s.
    info.useDisableTimer = true;
    info.noImpactDisableTimer = 5;
    info.impactDisableTimer = 0.5f;
    const auto bullet = fire(info);
    ASSERT_TRUE(stepUntil([&] { return bullet->isProjectileUsed(); }, 1));
    EXPECT_EQ(targets[0]->healthAmount, 90);
    EXPECT_TRUE(bullet->mainRigidbody->isKinematic());
    EXPECT_FALSE(bullet->bulletMesh->isActiveSelf());
    stepSeconds(0.4f);
    EXPECT_TRUE(bullet);
    stepSeconds(0.2f);
    EXPECT_FALSE(bullet) << "0.5 s after the hit";
}

TEST_F(Projectile, ARayHitTellsTheCollisionRelayOfWhatItHit) {
    // No trigger of its own ever touches the switch: only the projectile's report can reach the relay.
    const auto relay = make(R"({"name": "Switch", "position": [0, 0, 3], "components": {"BoxCollider": {},
        "checkCollisionType": {"onTriggerEnter": true}}})")
                           ->get<checkCollisionType>();
    step();
    rayShot(shot());
    EXPECT_TRUE(relay->active);
}

TEST_F(Projectile, ItsOwnerIsNotHitUntilArmourThrowsItBack) {
    projectileInfo info = shot();
    info.owner = dummies(1)[0]->object;
    const auto bullet = fire(info);
    stepSeconds(0.3f);
    EXPECT_FALSE(bullet->isProjectileUsed()) << "it flew through its owner";

    // After 0.3 s at 30 m/s the bullet is near z = 9, so the shield put at z = 12 is still ahead
    // of it.
    const auto shield = make(R"({"name": "Shield", "position": [0, 0, 12], "layer": "Armor Surface",
        "components": {"BoxCollider": {"size": [3, 3, 0.2]}, "armorSurfaceSystem": {}}})");
    step();
    ASSERT_TRUE(stepUntil([&] { return !bullet || bullet->projectileCaptured; }, 1));
    ASSERT_TRUE(bullet);
    EXPECT_TRUE(bullet->projectilePaused);
    const Vec3 caughtAt = bullet->object->position();
    stepSeconds(0.2f);
    EXPECT_TRUE(isNear(bullet->object->position(), caughtAt)) << "it hangs in the armour";

    bullet->returnBullet(Vec3::back, shield);
    // 15 m/s is half the speed it was fired at. From about z = 12 the owner's far face at z = 3.5
    // is some 8.5 m away, which takes under 0.6 s of the 2 s allowed.
    EXPECT_TRUE(isNear(bullet->mainRigidbody->velocity(), Vec3::back * 15));
    ASSERT_TRUE(stepUntil([&] { return !bullet; }, 2));
    EXPECT_EQ(info.owner->get<health>()->healthAmount, 90) << "thrown back, it hits its first owner";
}

TEST_F(Projectile, AnExplosiveThatHitsNothingExplodesOnceAtTheEndOfItsLife) {
    const auto crate = make(R"({"name": "Crate", "position": [0, 20, 0], "components": {"health": {},
        "BoxCollider": {}}})");
    step();
    projectileInfo info = shot();
    info.projectileSpeed = 0;
    info.isExplosive = true;
    info.explosionRadius = 30;
    info.explosionDamage = 25;
    info.useDisableTimer = true;
    info.noImpactDisableTimer = 0.5f;
    info.impactDisableTimer = 1;
    // The crate is 10 m above, inside the 30 m radius. The bomb stands still and its 0.5 s life
    // runs out between the checks at 0.45 s and 0.55 s; the 1 s for the time after an impact then
    // keeps it there at 1.05 s.
    const auto bomb = fire(info, {0, 10, 0});
    stepSeconds(0.45f);
    EXPECT_EQ(crate->get<health>()->healthAmount, 100);
    stepSeconds(0.1f);
    EXPECT_EQ(crate->get<health>()->healthAmount, 75);
    stepSeconds(0.5f);
    EXPECT_EQ(crate->get<health>()->healthAmount, 75) << "once";
    EXPECT_TRUE(bomb);
}

TEST_F(Projectile, ADelayedExplosionOutlivesItsDelay) {
    const auto targets = dummies(1);
    projectileInfo info = shot();
    info.projectileDamage = 0;
    info.isExplosive = true;
    info.explosionRadius = 30; // it flies on through the dummy while it waits
    info.explosionDamage = 25;
    info.useExplosionDelay = true;
    info.explosionDelay = 0.5f;
    info.useDisableTimer = true;
    info.noImpactDisableTimer = 5;
    // The 0.5 s delay carries it about 15 m past the dummy at 30 m/s, which the 30 m radius still
    // covers.
    const auto grenade = fire(info);
    ASSERT_TRUE(stepUntil([&] { return grenade->isProjectileUsed(); }, 1));
    stepSeconds(0.45f);
    EXPECT_EQ(targets[0]->healthAmount, 100);
    stepSeconds(0.1f);
    EXPECT_EQ(targets[0]->healthAmount, 75);
}

TEST_F(Projectile, ALifetimeThatLandsOnZeroEndsThere) {
    // The mend: a countdown that reaches exactly 0 ends; one that starts at 0 is no limit.
    step();
    projectileInfo info = shot();
    info.projectileSpeed = 0;
    info.useDisableTimer = true;
    info.noImpactDisableTimer = Clock::frameTime(); // one frame, exactly
    const auto bullet = fire(info);
    info.noImpactDisableTimer = 0;
    const auto unlimited = fire(info, {0, 5, 0});
    step(2); // the start, then one frame of countdown
    EXPECT_FALSE(bullet);
    stepSeconds(1);
    EXPECT_TRUE(unlimited);
}

TEST_F(Projectile, AHitWithNoTimeAfterItAndNoSoundEndsAtOnce) {
    dummies(1);
    const auto bullet = fire(shot());
    ASSERT_TRUE(stepUntil([&] { return !bullet || bullet->isProjectileUsed(); }, 1));
    step();
    EXPECT_FALSE(bullet) << "it would stay hidden for ever";
}

TEST_F(Projectile, ARayHitWithADistanceDelayAtSpeedZeroLandsAtOnce) {
    const auto targets = dummies(1);
    projectileInfo info = shot();
    info.useRaycastShootDelay = true;
    info.getDelayWithDistance = true;
    // Distance over a speed of 0 gives no finite delay, so the hit has to land without one rather
    // than wait for ever.
    info.delayWithDistanceSpeed = 0;
    rayShot(info);
    step();
    EXPECT_EQ(targets[0]->healthAmount, 90);
}

TEST_F(Projectile, ARayHitWaitsTheDistanceOverItsSpeed) {
    const auto targets = dummies(1);
    projectileInfo info = shot();
    info.useRaycastShootDelay = true;
    info.getDelayWithDistance = true;
    info.delayWithDistanceSpeed = 4; // 1.5 m from the muzzle to the dummy's face: 0.375 s
    rayShot(info);
    stepSeconds(0.3f);
    EXPECT_EQ(targets[0]->healthAmount, 100);
    stepSeconds(0.15f);
    EXPECT_EQ(targets[0]->healthAmount, 90);
}

TEST_F(Projectile, HomingOnATargetItStandsOnTurnsWithoutFault) {
    // The mend: the turn rate adds 1 / distance, which at 0 is dropped.
    projectileInfo info = shot();
    info.isHommingProjectile = true;
    info.projectileSpeed = 0;
    info.target = createObject("Target");
    const auto missile = fire(info);
    step(3);
    // An infinite or undefined rate from 1 / 0 would fail this equality, so it holds only if the
    // extra term was left out.
    EXPECT_EQ(missile->currentRotationSpeed, missile->rotationSpeed);
}

TEST_F(Projectile, AHomingProjectileThatCirclesItsTargetTurnsFaster) {
    projectileInfo info = shot();
    info.isHommingProjectile = true;
    info.projectileSpeed = 20;
    info.target = createObject("Target");
    info.target->setPosition({30, 0, 0});
    const auto missile = fire(info);
    missile->rotationSpeed = 0.5f;
    // It starts square to the target and turns too slowly to face it in half a second.
    stepSeconds(0.6f);
    EXPECT_EQ(missile->rotationSpeed, 1);
}

TEST_F(Projectile, AShortSweepCastsNoRay) {
    const auto targets = dummies(1);
    projectileInfo info = shot();
    info.useRaycastCheckingOnRigidbody = true;
    info.projectileSpeed = 0;
    const auto bullet = fire(info, {0, 0, 2.4f});
    bullet->object->get<SphereCollider>()->setEnabled(false); // only the sweep may find the dummy
    step();
    bullet->object->setPosition({0, 0, 2.44f});
    step();
    EXPECT_EQ(targets[0]->healthAmount, 100) << "0.04 m is less than the 0.05 half-extent";
    // From 2.4 to 2.44 the move is too short for a ray; the move to 2.6 crosses the dummy's face
    // at z = 2.5, so this time the sweep finds it with the bullet's collider still off.
    bullet->object->setPosition({0, 0, 2.6f});
    step();
    EXPECT_EQ(targets[0]->healthAmount, 90);
}

TEST_F(Projectile, ASweepPassesOverTheProjectilesOwnCollider) {
    // Its mask holds its own layer, so the way it flew ends in its own trigger.
    projectileInfo info = shot();
    info.useRaycastCheckingOnRigidbody = true;
    const auto bullet = fire(info, {0, 5, 0});
    stepSeconds(0.5f);
    EXPECT_FALSE(bullet->isProjectileUsed());
}

/// An arrow that sticks into what it hits and stays there 10 s.
class Arrow : public Projectile {
protected:
    Ref<projectileSystem> shoot() {
        make(R"({"components": {"decalManager": {}}})");
        projectileInfo info = shot();
        // At 0 damage a crate with health survives the hit, and dies only when a test kills it.
        info.projectileDamage = 0;
        info.adhereToSurface = true;
        info.scorchRayCastDistance = 2;
        info.useDisableTimer = true;
        info.noImpactDisableTimer = info.impactDisableTimer = 10;
        const auto arrow = clone(loadTemplate("test/arrow"))->get<projectileSystem>();
        arrow->setProjectileInfo(info);
        EXPECT_TRUE(stepUntil([&] { return arrow->isProjectileUsed(); }, 1));
        return arrow;
    }
};

TEST_F(Arrow, ItSticksWithItsStuckBodyShownAndThatBodysColliderOff) {
    make(R"({"name": "Wall", "position": [0, 0, 5], "components": {"BoxCollider": {"size": [4, 4, 1]}}})");
    const auto arrow = shoot();
    // The wall has neither health nor a rigid body, and the arrow goes under the decals' parent;
    // the crate in the next test, which has both, becomes the parent itself.
    EXPECT_EQ(arrow->object->parent()->name(), "Decal Parent");
    EXPECT_TRUE(arrow->mainRigidbody->isKinematic());
    EXPECT_FALSE(arrow->mainRigidbody->usesGravity());
    EXPECT_TRUE(arrow->secondaryBulletMesh->isActiveSelf());
    // The projectile's behaviour holds over the impact table here: the stuck body's collider goes off, not its own.
    EXPECT_FALSE(arrow->secondaryBulletMeshCollider->isEnabled());
    EXPECT_TRUE(arrow->object->get<SphereCollider>()->isEnabled());
}

TEST_F(Arrow, ItFallsWhenWhatItStuckInDies) {
    const auto crate = make(R"({"name": "Crate", "position": [0, 0, 5], "components": {"health": {},
        "RigidBody": {"kinematic": true}, "BoxCollider": {"size": [2, 2, 1]}}})");
    const auto arrow = shoot();
    EXPECT_EQ(arrow->object->parent(), crate);
    crate->get<health>()->killByButton();
    // One frame after the death the sticking is undone: no parent, a body that physics moves
    // again, and the stuck body's collider back on.
    step();
    EXPECT_FALSE(arrow->object->parent());
    EXPECT_FALSE(arrow->mainRigidbody->isKinematic());
    EXPECT_TRUE(arrow->secondaryBulletMeshCollider->isEnabled());
}

TEST_F(Projectile, TheImpactEventStopsAfterAHundredPasses) {
    const auto targets = dummies(1);
    projectileInfo info = shot();
    info.breakThroughObjects = true;
    info.infiniteNumberOfImpacts = true;
    info.canDamageSameObjectMultipleTimes = true;
    const auto bullet = fire(info);
    step();
    int events = 0;
    bullet->useEventOnImpact = true;
    bullet->eventOnImpact.subscribe(bullet, [&] { events++; });
    const auto dummy = targets[0]->object->get<Collider>();
    // Each call is one pass over the same collider, allowed by canDamageSameObjectMultipleTimes.
    // No frame runs in the loop, so the flight adds no pass of its own: 101 calls raise bucle to
    // 101 but the event stops at 100.
    for (int pass = 0; pass < 101; pass++)
        bullet->checkSurface(dummy);
    EXPECT_EQ(events, 100);
    EXPECT_EQ(bullet->bucle, 101);
}

TEST_F(Projectile, ATemplateThatKeepsItsOwnRecordIgnoresTheShooters) {
    const auto bullet = fire({});
    // Set after fire has handed over an empty record; from here on setProjectileInfo must leave
    // the 7 alone although the shot brings 10.
    bullet->useCustomValues = true;
    bullet->currentProjectileInfo.projectileDamage = 7;
    bullet->setProjectileInfo(shot());
    EXPECT_EQ(bullet->currentProjectileInfo.projectileDamage, 7);
}

TEST_F(Projectile, AnEmptyRecordDealsNothingAndStaysPut) {
    const auto targets = dummies(1);
    // Placed at the dummy's centre, the trigger overlaps it for the whole second, so the missing
    // damage is due to the empty record and not to a miss.
    const auto bullet = fire({}, {0, 0, 3});
    stepSeconds(1);
    EXPECT_EQ(targets[0]->healthAmount, 100) << "it reacts to no layer";
    EXPECT_TRUE(isNear(bullet->object->position(), {0, 0, 3}));
}

} // namespace
} // namespace game
