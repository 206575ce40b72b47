#pragma once

// A plain Bullet world, for the figures that set ours beside Bullet's own.

#include <btBulletDynamicsCommon.h>

namespace bench {

/// What a Bullet world is made of. Keep it after the bodies and shapes that it holds, so that it goes first.
struct BareBulletWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

} // namespace bench
