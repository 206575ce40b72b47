/*
 * Chooses an iteration count for each group of bodies, then leaves the solving to Bullet's
 * sequential impulse solver.
 */
#include "platform/physics/simulation/island_solver.h"

namespace platform::simulation {

btScalar IslandSolver::solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                  int manifoldCount, btTypedConstraint** joints, int jointCount,
                                  const btContactSolverInfo& settings, btIDebugDraw* drawer, btDispatcher* dispatcher) {
    btContactSolverInfo own = settings;
    // A single joint raises the count to 30 for the whole group, its loose contacts included.
    own.m_numIterations = jointCount > 0 ? jointIterations : contactIterations;
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, joints,
                                                           jointCount, own, drawer, dispatcher);
}

} // namespace platform::simulation
