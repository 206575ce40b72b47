#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace game {

/// The nearest hit of a vehicle weapon's ray that is not on the vehicle itself: its body, its trigger, its parts or
/// whoever rides in it. The vehicle is never its own weapons' target, even when it shares a layer with their targets.
RayHit castPastOwnVehicle(Vec3 origin, Vec3 direction, float length, LayerMask mask, Ref<SceneObject> vehicle);

} // namespace game
