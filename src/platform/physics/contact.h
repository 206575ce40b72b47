#pragma once

#include "platform/data/list.h"
#include "platform/math/vector.h"
#include "platform/scene/ref.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vec3 point;
    Vec3 normal; ///< Toward the receiver.
};

/// Two solid colliders that touch, as one of them sees it.
struct Contact {
    Ref<Collider> collider;  ///< The other one.
    Ref<SceneObject> object; ///< The other collider's own object.
    Ref<RigidBody> body;     ///< Its body, which may be on an ancestor; empty when it is static.
    Ref<Collider> ownCollider;
    /// The other's velocity less the receiver's, before the step resolved the contact.
    Vec3 relativeVelocity;
    List<ContactPoint> points; ///< One to four; none on exit.
};

} // namespace platform
