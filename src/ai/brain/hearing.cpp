// Walking to a heard noise.

#include "ai/brain/find_objectives_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"

namespace game {

namespace {

/// Seconds after a fight in which noises go unheeded.
constexpr float deafAfterSpotted = 2;

} // namespace

void findObjectivesSystem::checkNoisePosition(Vec3 noisePosition) {
    if (onSpotted || partner || !canHearNoises || Clock::now() <= lastTimeSpotted + deafAfterSpotted) return;
    // The ground under the noise: a box that fell is passed over for the floor it lies on.
    List<RayHit> hits = Physics::castRayAll(noisePosition + Vec3::up, Vec3::down, raycastDistanceToCheckNoises,
                                            layerToCheckNoises);
    hits.sortBy([](const RayHit& hit) { return hit.distance; });
    const int ground = hits.indexWhere([](const RayHit& hit) { return !applyDamage::applyForce(hit.object); });
    if (ground < 0 || !AINavMeshManager) return;
    emptyTargetPositionTransform->setPosition(hits[ground].point + hits[ground].normal * 0.3f);
    AINavMeshManager->setTarget(emptyTargetPositionTransform);
    AINavMeshManager->setTargetType(false, true);
}

} // namespace game
