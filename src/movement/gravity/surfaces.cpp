#include "movement/gravity/surfaces.h"

#include "platform/physics/collider.h"

namespace game {

Quat standingOn(Quat rotation, Vec3 normal) {
    const Vec3 heading = cross(rotation * Vec3::right, normal).normalized();
    // A wall exactly to the side gives no heading; the present one already runs along it.
    return Quat::look(heading == Vec3::zero ? rotation * Vec3::forward : heading, normal);
}

bool isFixedSurface(const RayHit& hit) { return hit && !hit.collider->isTrigger() && !hit.body; }

Ref<Transform> nearestPoint(const List<Ref<Transform>>& points, Vec3 position) {
    Ref<Transform> nearest;
    float minDistance = infinity;
    for (const Ref<Transform>& point : points) {
        const float currentDistance = distance(point->position(), position);
        if (currentDistance >= minDistance) continue;
        minDistance = currentDistance;
        nearest = point;
    }
    return nearest;
}

} // namespace game
