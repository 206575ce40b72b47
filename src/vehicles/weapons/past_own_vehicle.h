#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace game {

// The rays of a vehicle's weapons pass through triggers, such as the sphere in which a vehicle is boarded: a shot
// strikes what is solid, and so reaches the parts of a vehicle that stand inside its trigger.

/// The nearest hit on a collider that is not a trigger.
RayHit castSolid(Vec3 origin, Vec3 direction, float length, LayerMask mask);

/// Every hit on a collider that is not a trigger, nearest first.
List<RayHit> castSolidAll(Vec3 origin, Vec3 direction, float length, LayerMask mask);

/// The nearest solid hit of a vehicle weapon's ray that is not on the vehicle itself: its body, its parts or whoever
/// rides in it. The vehicle is never its own weapons' target, even when it shares a layer with their targets.
RayHit castPastOwnVehicle(Vec3 origin, Vec3 direction, float length, LayerMask mask, Ref<SceneObject> vehicle);

} // namespace game
