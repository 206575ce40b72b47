#include "vehicles/weapons/past_own_vehicle.h"

#include "platform/physics/physics.h"

namespace game {

List<RayHit> castSolidAll(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    List<RayHit> hits = Physics::castRayAll(origin, direction, length, mask);
    hits.removeWhere([](const RayHit& each) { return each.collider->isTrigger(); });
    hits.sortBy([](const RayHit& each) { return each.distance; });
    return hits;
}

RayHit castSolid(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    const List<RayHit> hits = castSolidAll(origin, direction, length, mask);
    return hits.empty() ? RayHit{} : hits[0];
}

RayHit castPastOwnVehicle(Vec3 origin, Vec3 direction, float length, LayerMask mask, Ref<SceneObject> vehicle) {
    for (const RayHit& each : castSolidAll(origin, direction, length, mask))
        if (!each.object->isInside(vehicle)) return each;
    return {};
}

} // namespace game
