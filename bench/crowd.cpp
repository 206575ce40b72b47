/*
 * Measures the same walking crowd in the game and in a bare Bullet world, so that the two costs
 * can be set side by side. Both place their bodies with placeOf and steer them with headingAt, and
 * both hand cheapestSecond a callback that plays one second: 60 frames of the game, or 50 steps of
 * Bullet. Both also check that the work was done, and throw when a character has stopped or a ray
 * has missed, rather than give a figure.
 */
#include "crowd.h"

#include "bare_world.h"
#include "foundation/motor/player_controller.h"
#include "fresh_app.h"
#include "platform/physics/rigid_body.h"
#include "stopwatch.h"

#include <deque>

namespace bench {
namespace {

using namespace game;

constexpr int framesPerSecond = 60;
constexpr int stepsPerSecond = 50;
constexpr int raysPerCapsule = 8;
constexpr float walkingSpeed = 2.5f; // Metres a second, about that of the walkers' clips.

// Fills a square row by row, 3 m between neighbours: for 50 bodies the side is 8, so index 10
// lands in column 2 of row 1, at (6, 0, 3).
Vec3 placeOf(int index, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    return Vec3(index % side, 0, index / side) * 3;
}

Vec3 headingAt(float seconds) { return {std::sin(seconds), 0, std::cos(seconds)}; }

btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }

class BareWorld {
public:
    explicit BareWorld(int count) {
        add(floor, 0, Vec3::down);
        // A capsule with 1.1 m between the centres of its caps and a radius of 0.35 m is 1.8 m
        // high, so a centre at 0.9 m stands it on the floor's top at height 0.
        for (int i = 0; i < count; ++i)
            capsules.push_back(&add(capsule, 1, placeOf(i, count) + Vec3::up * 0.9f));
    }

    /// Gives the number of rays that hit.
    int step(Vec3 heading) {
        int hits = 0;
        for (btRigidBody* body : capsules) {
            body->setLinearVelocity(toBullet(heading * walkingSpeed));
            for (int ray = 0; ray < raysPerCapsule; ++ray)
                hits += hitsFloor(body->getCenterOfMassPosition() + toBullet(heading * (0.1f * ray)));
        }
        // With no substeps allowed, Bullet advances by exactly the time given, one step a call.
        world.stepSimulation(1.0f / stepsPerSecond, 0);
        return hits;
    }

private:
    btRigidBody& add(btCollisionShape& shape, float mass, Vec3 position) {
        // A deque does not move its elements as it grows at the end, and the world and capsules
        // keep pointers to them.
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape);
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(position)));
        body.setAngularFactor(0);
        world.addRigidBody(&body);
        return body;
    }

    bool hitsFloor(const btVector3& from) const {
        const btVector3 to = from - btVector3(0, 1.35f, 0);
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        hit.m_collisionFilterMask = btBroadphaseProxy::StaticFilter; // As the motor's rays pass through characters.
        world.rayTest(from, to, hit);
        return hit.hasHit();
    }

    btBoxShape floor{{200, 1, 200}};
    btCapsuleShape capsule{0.35f, 1.1f};
    std::deque<btRigidBody> bodies;
    std::vector<btRigidBody*> capsules;
    BareBulletWorld bullet;
    btDiscreteDynamicsWorld& world = bullet.world;
};

} // namespace

double walkerCost(int count) {
    FreshApp app;
    app.world->openScene("crowd");
    for (int i = 0; i < count; ++i)
        clone(loadTemplate("walker"), placeOf(i, count), Quat::identity);
    const List<Ref<playerController>> motors = findAllComponents<playerController>();

    const double cost = cheapestSecond([&](int) {
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            const AINavMeshMoveInfo order{.moveInput = headingAt(Clock::now())};
            for (const Ref<playerController> motor : motors)
                motor->Move(order);
            app.step();
        }
    });
    app.requireNoFault();
    for (const Ref<playerController> motor : motors)
        if (!motor->isPlayerOnGround() || motor->mainRigidbody->velocity().length() < walkingSpeed / 2)
            throw std::runtime_error("a character is not walking");
    return cost;
}

double bareBulletCost(int count) {
    BareWorld world(count);
    return cheapestSecond([&](int second) {
        for (int step = 0; step < stepsPerSecond; ++step)
            if (world.step(headingAt(second + float(step) / stepsPerSecond)) != count * raysPerCapsule)
                throw std::runtime_error("a ray missed the floor");
    });
}

} // namespace bench
