#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace platform::simulation {

/// Bullet's solver, given as many iterations for each island as what it holds needs. Jointed limbs need many, or a
/// ragdoll sags and trembles. Bodies that only touch settle in a few; those that never settle, as a crowd pressed
/// together does, would take every iteration that a ragdoll is allowed.
class IslandSolver : public btSequentialImpulseConstraintSolver {
public:
    static constexpr int jointIterations = 30;
    static constexpr int contactIterations = 10;

    btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                        btTypedConstraint** joints, int jointCount, const btContactSolverInfo& settings,
                        btIDebugDraw* drawer, btDispatcher* dispatcher) override;
};

} // namespace platform::simulation
