#pragma once

// The little physics that menus use, in the world's x and y. Nothing here collides.

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace platform {

struct Physics2D {
    static Vec2 gravity();
    static void setGravity(Vec2 gravity);
};

/// Falls with the 2D gravity.
class RigidBody2D : public Component {
public:
    Vec2 velocity;

    void onStep() override;
};

/// A box that scales with its object, but does not turn with it.
class BoxCollider2D : public Component {
public:
    Vec2 center;
    Vec2 size = Vec2::one;

    Rect worldRect() const;
    /// The gap between the two boxes; negative when they overlap.
    float distanceTo(Ref<BoxCollider2D> other) const;
};

} // namespace platform
