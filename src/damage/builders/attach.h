#pragma once

#include "game.h"

namespace game {

/// Puts `part` on `bone`, at its origin and along its axes.
inline void attach(Ref<SceneObject> part, Ref<Transform> bone) {
    part->setParent(bone);
    part->setLocalPose(Vec3::zero, Quat::identity);
}

/// The same with a copy that keeps the original's name.
inline Ref<SceneObject> attachCopy(Ref<SceneObject> original, Ref<Transform> bone) {
    const Ref<SceneObject> copy = clone(original, bone);
    copy->setName(original->name());
    copy->setLocalPose(Vec3::zero, Quat::identity);
    return copy;
}

} // namespace game
