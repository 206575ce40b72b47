#include "projectiles.h"

#include "bare_world.h"
#include "fresh_app.h"
#include "platform/physics/rigid_body.h"
#include "stopwatch.h"
#include "weapons/firing/projectile_system.h"

#include <deque>

namespace bench {
namespace {

using namespace game;

constexpr int framesPerSecond = 60;
constexpr int stepsPerSecond = 50;
constexpr float speed = 20;        // Metres a second, as in the template.
constexpr float sweepExtra = 0.1f; // The sweep reaches this far past the way flown, as the projectile's does.
constexpr int roundGroup = 1 << 6;

Vec3 placeOf(int index) { return {float(index % 25), 2.0f + float(index / 25), 0}; }

btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }

class BareVolley {
public:
    /// Without bodies, the rays are cast along the rounds' ways all the same.
    BareVolley(int count, bool withBodies, bool casting) : casting(casting) {
        world.setGravity({0, 0, 0});
        addFloor();
        for (int i = 0; i < count; ++i)
            addRound(placeOf(i), withBodies);
    }

    /// Gives the number of rays that hit, which should be none.
    int step() {
        int hits = 0;
        for (std::size_t i = 0; casting && i < previous.size(); ++i) {
            const btVector3 now = rounds.empty() ? previous[i] + btVector3(0, 0, speed / stepsPerSecond)
                                                 : rounds[i]->getCenterOfMassPosition();
            const btVector3 movement = now - previous[i];
            const btVector3 to = previous[i] + movement * ((movement.length() + sweepExtra) / movement.length());
            btCollisionWorld::ClosestRayResultCallback hit(previous[i], to);
            hit.m_collisionFilterMask = ~roundGroup; // the rounds are on a layer that their rays leave out
            world.rayTest(previous[i], to, hit);
            hits += hit.hasHit();
            previous[i] = now;
        }
        world.stepSimulation(1.0f / stepsPerSecond, 0);
        return hits;
    }

private:
    void addFloor() {
        btRigidBody& floorBody = bodies.emplace_back(0, nullptr, &floor);
        floorBody.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -1, 0}));
        world.addRigidBody(&floorBody);
    }

    void addRound(Vec3 position, bool withBody) {
        // The first sweep covers one step, as the projectile's first does after its start.
        previous.push_back(toBullet(position) - btVector3(0, 0, speed / stepsPerSecond));
        if (!withBody) return;
        btRigidBody& round = bodies.emplace_back(1, nullptr, &sphere);
        round.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(position)));
        // A trigger, as the projectile's collider is: it reports overlaps and pushes nothing.
        round.setCollisionFlags(round.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        round.setLinearVelocity({0, 0, speed});
        round.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&round, roundGroup, btBroadphaseProxy::AllFilter);
        rounds.push_back(&round);
    }

    bool casting;
    btBoxShape floor{{200, 1, 200}};
    btSphereShape sphere{0.05f};
    std::deque<btRigidBody> bodies;
    std::vector<btRigidBody*> rounds;
    std::vector<btVector3> previous;
    BareBulletWorld bullet;
    btDiscreteDynamicsWorld& world = bullet.world;
};

} // namespace

double volleyCost(int count, bool sweeping) {
    FreshApp app;
    app.world->openScene("volley");
    for (int i = 0; i < count; ++i)
        clone(loadTemplate("bullet"), placeOf(i), Quat::identity);
    const List<Ref<projectileSystem>> volley = findAllComponents<projectileSystem>();
    for (const Ref<projectileSystem> round : volley)
        round->currentProjectileInfo.useRaycastCheckingOnRigidbody = sweeping;

    const double cost = cheapestSecond([&](int) {
        for (int frame = 0; frame < framesPerSecond; ++frame)
            app.step();
    });
    app.requireNoFault();
    for (const Ref<projectileSystem> round : volley)
        if (!round || round->isProjectileUsed() || round->mainRigidbody->velocity().length() < speed / 2)
            throw std::runtime_error("a round is not in flight");
    return cost;
}

double bareVolleyCost(int count, bool withBodies, bool casting) {
    BareVolley volley(count, withBodies, casting);
    return cheapestSecond([&](int) {
        for (int step = 0; step < stepsPerSecond; ++step)
            if (volley.step() != 0) throw std::runtime_error("a sweep hit something in the open");
    });
}

} // namespace bench
