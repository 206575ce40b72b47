/*
 * Fires three special projectiles along a range and checks what they do to the things they reach:
 * dissolving, pulling in and slowing down. Small JSON scenes supply the targets, and a spy
 * component on them records the calls that would stop or slow a character. The tests wait for a
 * state such as a hit or a hold, then let a measured time pass and look at the target and the
 * projectile. Many end by checking that a reference has become empty, which shows that its object
 * was removed.
 */
#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "weapons/projectiles/black_hole_projectile.h"
#include "weapons/projectiles/dissolve_projectile.h"
#include "weapons/projectiles/projectile_range.h"
#include "weapons/projectiles/slow_down_target.h"

namespace game {
namespace {

/// Hears the messages that a black hole and a slow-down send to a character's mind and legs.
class MindSpy : public Component {
public:
    // Counters and not flags, so a test can tell one pause from a repeated one.
    int paused = 0;
    int resumed = 0;
    float speed = 1;

    // One call raises exactly one counter: true adds to `paused` and false to `resumed`.
    void pauseAI(bool state) { ++(state ? paused : resumed); }
    void setReducedVelocity(float value) { speed = value; }
    void setNormalVelocity() { speed = 1; }
};
COMPONENT(MindSpy, METHODS(pauseAI, setReducedVelocity, setNormalVelocity));

class Effects : public ProjectileRange {
protected:
    /// A crate that can be pulled and dissolved, `z` metres out, a little above the line of fire.
    Ref<SceneObject> crateAt(float z) {
        // The tag matches the `tagToLocate` of the black hole, and 1000 health lets the crate
        // outlast its damage. Gravity is off, so the crate stays at its height until something
        // pulls it.
        const auto crate = make(R"({"name": "Crate", "tag": "box", "components": {"BoxCollider": {},
            "RigidBody": {"useGravity": false}, "MindSpy": {}, "health": {"healthAmount": 1000},
            "MeshRenderer": {"mesh": "cube", "materials": [{}]}}})");
        // At this height a shot passes below the crate. Tests that want a hit move it down to
        // zero.
        crate->setPosition({0, 1.5f, z});
        return crate;
    }
};

TEST_F(Effects, ADissolvedObjectFadesUnderTheShaderAndIsThenRemoved) {
    const auto crate = crateAt(4);
    crate->setPosition({0, 0, 4});
    const auto shot = fire<dissolveProjectile>(
        "dissolveProjectile", "",
        R"("layer": ["Default"], "shaderToApply": "dissolve", "currentFadeValue": 0, "dissolveSpeed": 2, )");
    ASSERT_TRUE(stepUntil([&] { return shot->objectToDissolveFound; }, 1));
    // The material belongs to the crate's renderer, so it must not be read once the crate is gone.
    const Material& material = crate->get<Renderer>()->materialAt(0);
    EXPECT_EQ(material.shader, Shader::dissolve);
    stepSeconds(0.2f);
    // At a speed of 2 a second from 0, the fade is 2 * 0.2 = 0.4 here; the tolerance covers a
    // frame more or less.
    EXPECT_NEAR(material.getFloat("_Amount"), 0.4f, 0.05f);
    // The fade passes 0.9 after 0.45 s, so the 0.5 s reached here are enough to remove the crate
    // and the shot.
    stepSeconds(0.3f);
    EXPECT_FALSE(crate) << "gone once the fade passes 0.9";
    EXPECT_FALSE(shot);
}

TEST_F(Effects, ADissolveOutsideItsLayersOnlyStops) {
    const auto crate = crateAt(4);
    crate->setPosition({0, 0, 4});
    const auto shot = fire<dissolveProjectile>("dissolveProjectile", "", R"("layer": ["Enemy"], )");
    ASSERT_TRUE(stepUntil([&] { return shot->projectileUsed; }, 1));
    // Half a second more gives a dissolve time to show, should one have started in spite of the
    // layers.
    step(30);
    EXPECT_TRUE(crate);
    EXPECT_FALSE(shot->objectToDissolveFound);
    EXPECT_TRUE(shot->mainRigidbody->isKinematic());
}

/// A black hole that opens at its start, fired at a wall 3 m out, and a crate it may pull.
class BlackHole : public Effects {
protected:
    // Fires the projectile from `from` and runs the frame in which it starts and opens. A test
    // that needs it to stop early must place the wall before calling this.
    Ref<blackHoleProjectile> open(Vec3 from = {}) {
        const auto hole = fire<blackHoleProjectile>(
            "blackHoleProjectile", R"("explosionForce": 10, "explosionRadius": 20, "forceMode": "impulse", )",
            R"("abilityFunctionNameAtStart": "activateProjectileAbility", "tagToLocate": ["box"],
               "getObjectsRadius": 10, "blackHoleAttractionForce": 5, "minDistanceToStopAttraction": 0.5, )",
            from);
        step();
        return hole;
    }
};

TEST_F(BlackHole, UnstoppedItHangsInTheAirASecondAfterOpening) {
    const auto hole = open();
    ASSERT_TRUE(hole->abilityActivated);
    // The two checks stand on either side of the one second: still flying after 0.9 s, held after
    // 1.1 s.
    stepSeconds(0.9f);
    EXPECT_FALSE(hole->mainRigidbody->isKinematic());
    stepSeconds(0.2f);
    EXPECT_TRUE(hole->mainRigidbody->isKinematic());
    const Vec3 hanging = hole->object->position();
    stepSeconds(1);
    EXPECT_TRUE(isNear(hole->object->position(), hanging));
}

TEST_F(BlackHole, StoppedOnAWallItPullsItsPreyInHurtsItAndThrowsItOutBeforeItGoes) {
    wallAt(3);
    // The crate is 5 m behind the wall, out of the shot's way but within the 10 m in which the
    // hole looks for objects.
    const auto crate = crateAt(8);
    const auto hole = open();
    ASSERT_TRUE(stepUntil([&] { return hole->mainRigidbody->isKinematic(); }, 0.5f)) << "it stops on the wall at once";
    step(2);
    EXPECT_EQ(crate->get<MindSpy>()->paused, 1);
    const float before = distance(crate->position(), hole->object->position());
    stepSeconds(1);
    EXPECT_LT(distance(crate->position(), hole->object->position()), before);
    EXPECT_LT(crate->get<health>()->healthAmount, 1000);

    ASSERT_TRUE(stepUntil([&] { return !hole; }, 9.5f)) << "gone 10 s after it opened";
    // At least one release is asked for, not exactly one, as the end may send it more than once.
    EXPECT_GE(crate->get<MindSpy>()->resumed, 1);
    EXPECT_TRUE(crate->get<RigidBody>()->usesGravity());
}

TEST_F(BlackHole, ItEndsWhenItsTimeLandsExactlyOnZero) {
    const auto hole = open();
    // Exactly one frame is left, so the countdown lands on zero and not below it. A check for less
    // than zero alone would miss that frame.
    hole->blackHoleTimer = Clock::frameTime();
    step(2);
    EXPECT_FALSE(hole);
}

TEST_F(BlackHole, ThePlainProjectilesLifetimeRunsBesideItsOwn) {
    const auto hole =
        fire<blackHoleProjectile>("blackHoleProjectile", R"("useDisableTimer": true, "noImpactDisableTimer": 0.5, )",
                                  R"("abilityFunctionNameAtStart": "activateProjectileAbility", )");
    // The general lifetime is 0.5 s: the hole must exist at 0.4 s and be gone at 0.6 s, long
    // before its own 10 s are over.
    stepSeconds(0.4f);
    ASSERT_TRUE(hole);
    EXPECT_LT(hole->blackHoleTimer, 10) << "its own countdown runs";
    stepSeconds(0.2f);
    EXPECT_FALSE(hole) << "and so does the lifetime of every projectile";
}

TEST_F(BlackHole, ItsDamagePassesComeAtItsRate) {
    wallAt(3);
    const auto crate = crateAt(8);
    const auto hole = open();
    ASSERT_TRUE(stepUntil([&] { return !hole->elementsToAbsorve.empty(); }, 1));
    step(2);
    // The starting value is taken once the crate is held, so damage dealt before that does not
    // count.
    const float start = crate->get<health>()->healthAmount;
    stepSeconds(2.05f);
    // In 2.05 s there are four half seconds, so about 40 health goes, or 4 passes of 10. One pass
    // either way is allowed, because the count depends on where in the half second the measuring
    // began.
    EXPECT_NEAR((start - crate->get<health>()->healthAmount) / 10, 4, 1) << "one pass of 10 in each half second";
}

TEST_F(BlackHole, ASecondOneLetsGoOfWhatTheFirstHeldAndRemovesIt) {
    wallAt(3);
    const auto crate = crateAt(8);
    const auto first = open();
    ASSERT_TRUE(stepUntil([&] { return first->elementsToAbsorve.size() == 1; }, 1));
    // The second hole opens 5 m higher; its reference is not needed, as only its effect on the
    // first one is tested.
    open({0, 5, 0});
    step();
    EXPECT_FALSE(first);
    // Exactly one release: the crate must not be let go twice while the holes change over.
    EXPECT_EQ(crate->get<MindSpy>()->resumed, 1) << "its prey is no longer frozen";
    EXPECT_TRUE(crate->get<RigidBody>()->usesGravity());
}

/// A character whose mind and legs sit on another object than the one marked as slowable.
class SlowShot : public Effects {};

TEST_F(SlowShot, ItSlowsTheCharacterOfAPartThroughTheObjectItsMarkNames) {
    const auto legs = make(R"({"name": "Legs", "components": {"MindSpy": {}}})");
    const auto character = make(R"({"name": "Runner", "position": [0, 0, 4], "components": {"slowObject": {},
        "health": {}}, "children": [{"name": "Arm", "components": {"BoxCollider": {}, "characterDamageReceiver": {
            "character": ".."}}}]})");
    // The shot hits the arm, whose damage receiver names the runner as its character. The runner's
    // mark then sends the slow-down to the legs, so the spy there must hear it.
    character->get<slowObject>()->objectToCallFunction = legs;
    const auto shot = fire<slowDownTarget>("slowDownTarget", R"("useDisableTimer": true, "impactDisableTimer": 0.5, )",
                                           R"("slowValue": 0.3, )");
    ASSERT_TRUE(stepUntil([&] { return shot->projectileUsed; }, 1));
    EXPECT_FLOAT_EQ(legs->get<MindSpy>()->speed, 0.3f);
    EXPECT_TRUE(legs->get<slowObjectsColor>());
    // The shot lasts 0.5 s after its impact, so it must be gone after 0.6 s.
    stepSeconds(0.6f);
    EXPECT_FALSE(shot) << "the shot ends after the slow-down starts";
}

TEST_F(SlowShot, ACharacterWithoutTheMarkIsNotSlowedAndTheShotStillEnds) {
    // The crate has a spy but no `slowObject`, so a speed other than 1 would mean that the mark
    // was not asked for.
    const auto crate = crateAt(4);
    crate->setPosition({0, 0, 4});
    const auto shot = fire<slowDownTarget>("slowDownTarget");
    ASSERT_TRUE(stepUntil([&] { return !shot; }, 1)) << "with no time after its impact it ends at once";
    EXPECT_FLOAT_EQ(crate->get<MindSpy>()->speed, 1);
    EXPECT_FALSE(crate->get<slowObjectsColor>());
}

} // namespace
} // namespace game
