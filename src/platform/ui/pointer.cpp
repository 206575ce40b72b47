#include "platform/ui/pointer.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/routing/hit_map.h"

namespace platform {

COMPONENT(PointerEvents, FIELDS(down, up, click, enter, exit, dragBegin, drag, dragEnd));
RECORD(PointerHit, STATE(object, widget, (distance, "m", 0)));

List<PointerHit> hitTest(Vec2 screenPoint) {
    List<PointerHit> hits = HitMap().hitsAt(screenPoint);
    if (const Ref<Camera> camera = Camera::main()) {
        const Ray ray = camera->screenToRay(screenPoint);
        // A trigger is not seen: a zone around a guard or a device must not come between a finger and what it touches.
        for (const RayHit& hit : Physics::castRayAll(ray.origin, ray.direction))
            if (!hit.collider->isTrigger()) hits.add({.object = hit.object, .distance = hit.distance});
    }
    hits.sortBy([](const PointerHit& hit) { return hit.distance; });
    return hits;
}

bool isOverWidget(Vec2 screenPoint) { return bool(HitMap().topAt(screenPoint)); }

} // namespace platform
