/*
 * Moves objects under a gravity of its own, shared across the app, and measures gaps between
 * upright boxes in world x and y.
 */
#include "platform/physics/physics_2d.h"

#include "platform/data/listing.h"
#include "platform/scene/clock.h"

namespace platform {

COMPONENT(RigidBody2D, STATE(velocity));
COMPONENT(BoxCollider2D, FIELDS(center, size));

namespace {

struct Settings2D {
    Vec2 gravity{0, -9.81f};
};

} // namespace

Vec2 Physics2D::gravity() { return appWide<Settings2D>().gravity; }

void Physics2D::setGravity(Vec2 gravity) { appWide<Settings2D>().gravity = gravity; }

void RigidBody2D::onStep() {
    // Velocity changes before the move: from rest, a frame of 0.1 s gives -0.981 and moves by
    // -0.0981.
    velocity += Physics2D::gravity() * Clock::frameTime();
    if (velocity != Vec2::zero) object->moveBy(Vec3::from(velocity * Clock::frameTime()));
}

Rect BoxCollider2D::worldRect() const {
    const Vec2 middle = object->pointToWorld(Vec3::from(center)).xy();
    const Vec2 worldSize = scaled(size, object->worldScale().xy());
    const float width = std::abs(worldSize.x);
    const float height = std::abs(worldSize.y);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

float BoxCollider2D::distanceTo(Ref<BoxCollider2D> other) const {
    const Rect own = worldRect();
    const Rect theirs = other->worldRect();
    const Vec2 offset = theirs.center() - own.center();
    const Vec2 gap = Vec2{std::abs(offset.x), std::abs(offset.y)} - (own.size() + theirs.size()) / 2;
    // Gaps of (3, 4) give the corner distance 5, and (3, -1) gives 3. For (-2, -1) the result is
    // -1, the shallower overlap.
    return gap.x > 0 && gap.y > 0 ? gap.length() : std::max(gap.x, gap.y);
}

} // namespace platform
