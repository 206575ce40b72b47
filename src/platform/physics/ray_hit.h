#pragma once

#include "platform/math/vector.h"
#include "platform/scene/ref.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

/// What a cast met. After a miss it tests false and is all zero.
struct RayHit {
    Vec3 point;
    Vec3 normal;        ///< Out of the collider; exact on a flat face.
    float distance = 0; ///< How far the ray or shape travelled.
    Ref<Collider> collider;
    Ref<SceneObject> object; ///< The collider's own object.
    Ref<RigidBody> body;     ///< Its body, which may be on an ancestor; empty when it is static.

    explicit operator bool() const { return static_cast<bool>(collider); }
};

} // namespace platform
