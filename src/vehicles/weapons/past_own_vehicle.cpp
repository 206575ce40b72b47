/*
 * Collects the ray's hits with no order assumed, sorts them by distance and returns the first
 * outside the vehicle, or an empty hit.
 */
#include "vehicles/weapons/past_own_vehicle.h"

#include "platform/physics/physics.h"

namespace game {

RayHit castPastOwnVehicle(Vec3 origin, Vec3 direction, float length, LayerMask mask, Ref<SceneObject> vehicle) {
    List<RayHit> hits = Physics::castRayAll(origin, direction, length, mask);
    hits.sortBy([](const RayHit& each) { return each.distance; });
    for (const RayHit& each : hits)
        if (!each.object->isInside(vehicle)) return each;
    return {};
}

} // namespace game
