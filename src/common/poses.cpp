/*
 * Copies poses between transforms, in world or local space, and eases a local pose over time.
 */
#include "common/poses.h"

namespace game {

void copyPose(Ref<Transform> to, Ref<Transform> from) { to->setPose(from->position(), from->rotation()); }

void copyLocalPose(Ref<Transform> to, Ref<Transform> from) {
    to->setLocalPose(from->localPosition(), from->localRotation());
}

Sequence easeLocalPose(Ref<Transform> moved, Vec3 position, Quat rotation, float speed) {
    // The start is read once: blending from the current pose at each step would compound the
    // shares and spoil the even glide.
    const Vec3 fromPosition = moved->localPosition();
    const Quat fromRotation = moved->localRotation();
    co_await ease(
        speed, [&](float t) { moved->setLocalPose(lerp(fromPosition, position, t), lerp(fromRotation, rotation, t)); });
}

} // namespace game
