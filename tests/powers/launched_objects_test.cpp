/*
 * Follows a thrown object to the end of its flight. A contact with a body part deals damage and
 * ends the throw, a harmless one starts a countdown of a second, and the end gives the thrower
 * back its collisions with the object if its collider was handed over. Two tests pass contacts in
 * by hand, so speed and time are exact, while the last lets the crate really fly.
 */
#include "damage/health/health.h"
#include "platform/physics/physics.h"
#include "powers/grab/launched_objects.h"
#include "support/game_test.h"

namespace game {
namespace {

class LaunchedObjects : public GameTest {
protected:
    /// A crate in flight at `speed` along +z, thrown by `thrower`, whose collider it ignores.
    Ref<launchedObjects> throwCrate(float speed, bool withCollider = true) {
        crate = make(R"({"name": "Crate", "components": {"BoxCollider": {}, "RigidBody": {"useGravity": false}}})");
        crate->get<RigidBody>()->setVelocity({0, 0, speed});
        // The ignored pair is set up here and not by the component, which can undo it only if it
        // is told the collider as well as the thrower.
        crate->get<Collider>()->ignore(throwerCollider);
        const auto launched = crate->add<launchedObjects>();
        if (withCollider)
            launched->setCurrentPlayerAndCollider(thrower, throwerCollider);
        else
            launched->setCurrentPlayer(thrower);
        return launched;
    }
    /// What the crate's contact with `other` would report.
    Contact contactWith(Ref<SceneObject> other) const {
        // The relative velocity has a length of 3, which is the damage expected from a crate that
        // has no speed of its own.
        return {.collider = other->get<Collider>(),
                .object = other,
                .ownCollider = crate->get<Collider>(),
                .relativeVelocity = {0, 0, -3},
                .points = {{.point = other->position(), .normal = {0, 0, -1}}}};
    }
    // Health sits on the parent, the collider and the damage receiver on the child, so a hit on
    // the chest has to be passed up to count.
    Ref<health> makeEnemy() {
        const auto enemy = make(R"({"name": "Enemy", "position": [0, 0, 5], "components": {"health": {}},
            "children": [{"name": "Chest", "components": {"BoxCollider": {}, "characterDamageReceiver": {}}}]})");
        step();
        return enemy->get<health>();
    }
    Ref<SceneObject> thrower = make(R"({"name": "Thrower", "components": {"CapsuleCollider": {}}})");
    Ref<Collider> throwerCollider = thrower->get<Collider>();
    Ref<SceneObject> crate;
};

TEST_F(LaunchedObjects, AHitOnABodyPartDealsTheSpeedAndEndsTheThrow) {
    const auto enemy = makeEnemy();
    struct Case {
        float speed;
        float damage; // the crate's own speed, or the contact's when the crate lies still
    };
    // At 12 m/s the health goes from 100 to 88. At rest the contact's 3 m/s is used instead, which
    // leaves 97.
    for (const Case row : {Case{12, 12}, Case{0, 3}}) {
        enemy->healthAmount = 100;
        const auto launched = throwCrate(row.speed);
        launched->onContactEnter(contactWith(enemy->object->find("Chest")));
        EXPECT_EQ(enemy->healthAmount, 100 - row.damage) << row.speed;
        step();
        EXPECT_FALSE(crate->get<launchedObjects>()) << "removed at the hit";
        destroyNow(crate);
    }
}

TEST_F(LaunchedObjects, HarmlessContactsEndTheThrowASecondAfterTheLastOne) {
    const auto floor = make(R"({"name": "Floor", "position": [0, -1, 0], "components": {"BoxCollider": {}}})");
    const auto launched = throwCrate(4);
    launched->onContactEnter(contactWith(floor));
    EXPECT_EQ(launched->timer, 1);
    stepSeconds(0.5f);
    launched->onContactEnter(contactWith(floor));
    // This is 1.4 s after the first contact but 0.9 s after the second, so the throw still stands.
    // The next 0.2 s bring it to 1.1 s and end it.
    stepSeconds(0.9f);
    EXPECT_TRUE(crate->get<launchedObjects>()) << "the second contact restarted the grace";
    stepSeconds(0.2f);
    EXPECT_FALSE(crate->get<launchedObjects>());
}

TEST_F(LaunchedObjects, TheEndGivesTheThrowerBackItsContactsWithTheObject) {
    const auto enemy = makeEnemy();
    for (const bool withCollider : {true, false}) {
        throwCrate(12, withCollider);
        crate->setPosition({0, 0, 3});
        ASSERT_TRUE(stepUntil([&] { return !crate->get<launchedObjects>(); }, 2)) << "a real flight into the chest";
        EXPECT_LT(enemy->healthAmount, 100);
        // The thrower stands in the crate's way back: it meets the crate only when its collider was restored.
        thrower->setPosition(crate->position() + Vec3{0, 0, -1.5f});
        crate->get<RigidBody>()->setVelocity({0, 0, -6});
        // Thirty steps are half a second, in which the crate would cover 3 m at 6 m/s. The thrower
        // is 1.5 m away, so the crate ends up beyond it unless the two collide.
        step(30);
        EXPECT_EQ(crate->position().z > thrower->position().z, withCollider) << withCollider;
        destroyNow(crate);
        enemy->healthAmount = 100;
    }
}

} // namespace
} // namespace game
